/*
 * Makes claimant database files for the tests and reads them back through SQLite directly, so that
 * results are not judged by the Database class under test. createStartFile runs the starting SQL,
 * and createFileAtStep upgrades such a file and keeps it as a template for later tests. The other
 * helpers change or query a file over a short-lived connection, or capture the journal or log
 * bytes that an interrupted writer would leave. Failing SQL is thrown as a runtime_error.
 */
#include "app/db/tests/ClaimantFiles.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/db/SchemaUpgrade.h"
#include "app/db/UpgradeSteps.h"
#include "common/tests/support/TempFolder.h"

namespace pc::claimantdb::testing {
namespace {

struct Connection {
  explicit Connection(const std::filesystem::path& file, int flags = SQLITE_OPEN_READWRITE) {
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open " + file.string());
  }
  ~Connection() { sqlite3_close(db); }
  sqlite3* db = nullptr;
};

}  // namespace

void createStartFile(const std::filesystem::path& file) {
  std::ifstream in(PC_CLAIMANT_START_SQL);
  std::ostringstream sql;
  sql << in.rdbuf();
  Connection c(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  char* message = nullptr;
  if (sqlite3_exec(c.db, sql.str().c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    // The message may be null and belongs to SQLite, so its text is copied before it is freed.
    const std::string reason = message ? message : "";
    sqlite3_free(message);
    throw std::runtime_error("start SQL failed: " + reason);
  }
}

void createFileAtStep(const std::filesystem::path& file, int16_t step) {
  // Each step's file is built once per test run and copied after that.
  static pc::testing::TempFolder templates;
  const auto made = templates / ("step" + std::to_string(step) + ".mdb");
  if (!std::filesystem::exists(made)) {
    createStartFile(made);
    // Closed at the end of this block, before the template is copied below.
    auto db = Database::open(made.string(), Database::Mode::Exclusive);
    const auto steps = upgradeSteps();
    size_t next = 0;
    // Relies on the question being asked once before each step, in order. For step 20 it agrees to
    // 1 to 12 and 14 to 20, then refuses at 25, which leaves the file at 20.
    runUpgradeSteps(*db, 0, [&] { return steps[next++].number <= step; });
  }
  // Throws if the target exists already, so a test calls this before it has made the file.
  std::filesystem::copy_file(made, file);
}

// Must not contain a BEGIN or COMMIT of its own. When a statement fails, the COMMIT is not reached
// and closing the connection rolls the changes back.
void runSql(const std::filesystem::path& file, const std::string& sql) {
  Connection c(file);
  char* message = nullptr;
  // One transaction: the fixture's statements are written in one go.
  if (sqlite3_exec(c.db, ("BEGIN; " + sql + "; COMMIT;").c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string reason = message ? message : "";
    sqlite3_free(message);
    throw std::runtime_error("fixture SQL failed: " + reason + " in " + sql);
  }
}

std::vector<std::string> columnTexts(const std::filesystem::path& file, const std::string& sql) {
  Connection c(file);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(c.db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string("fixture query failed: ") + sqlite3_errmsg(c.db));
  std::vector<std::string> values;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(statement, 0);
    values.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
  }
  // Finalized before the connection closes, since sqlite3_close refuses while a statement is still
  // open.
  sqlite3_finalize(statement);
  return values;
}

std::string scalar(const std::filesystem::path& file, const std::string& sql) {
  const auto values = columnTexts(file, sql);
  // An empty result reads "no row", which keeps it apart from a row holding Null; of several rows
  // the first counts.
  return values.empty() ? "no row" : values.front();
}

std::string scalarAsStored(const std::filesystem::path& file, const std::string& sql) {
  // With immutable=1 SQLite takes the file as unchangeable and so ignores a journal or log beside
  // it.
  Connection c("file:" + file.string() + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(c.db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string("fixture query failed: ") + sqlite3_errmsg(c.db));
  const bool row = sqlite3_step(statement) == SQLITE_ROW;
  const auto* text = row ? sqlite3_column_text(statement, 0) : nullptr;
  const std::string value = !row ? "no row" : text ? reinterpret_cast<const char*>(text) : "NULL";
  sqlite3_finalize(statement);
  return value;
}

namespace {

// Opens no transaction, unlike runSql, so the callers below decide when one starts and ends.
void execute(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string reason = message ? message : "";
    sqlite3_free(message);
    throw std::runtime_error("fixture SQL failed: " + reason + " in " + sql);
  }
}

}  // namespace

std::string hotJournalOf(const std::filesystem::path& file, const std::string& sql) {
  Connection c(file);
  // Unsynced, the journal is whole on disk from the first change on, as a
  // synced one is once the writer has begun writing the file.
  execute(c.db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = OFF; BEGIN; " + sql);
  // Read while the transaction is open, because the rollback restores the file and deletes the
  // journal. SQL that changes nothing would give an empty text here.
  std::string journal = fileBytes(file.string() + "-journal");
  execute(c.db, "ROLLBACK");
  return journal;
}

std::string logOf(const std::filesystem::path& file, const std::string& sql) {
  // A copy does the writing, because WAL mode is recorded in the database file itself and would
  // alter `file`.
  const std::filesystem::path writer = file.string() + ".writer";
  std::filesystem::copy_file(file, writer, std::filesystem::copy_options::overwrite_existing);
  std::string log;
  {
    Connection c(writer);
    execute(c.db, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; " + sql);
    // Read before the connection closes: closing the last one writes the log into the database and
    // deletes it. Automatic checkpoints are off for the same reason.
    log = fileBytes(writer.string() + "-wal");
  }
  std::filesystem::remove(writer);
  return log;
}

// Binary mode keeps the bytes as they are. A missing file gives an empty text, not an error, so
// two missing files compare equal.
std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace pc::claimantdb::testing
