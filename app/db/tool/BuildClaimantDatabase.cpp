// Builds the claimant database of a new installation: runs the starting SQL
// (PARMS with VERSION 3, CLAIMANT) into a temporary file, brings it to the
// current layout with the program's own upgrade, and renames it into place
// under each name given. Any failure stops with a message and leaves no file.
//
//   pc_claimantdb_build START.sql OUTPUT.MDB [COPY.MDB ...]
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/db/Database.h"
#include "app/db/SchemaUpgrade.h"
#include "app/db/SharedFolderVfs.h"
#include "common/core/AtomicFile.h"
#include "common/core/Error.h"

namespace {

namespace fs = std::filesystem;
using pc::claimantdb::Database;

constexpr std::string_view kSource = "pc_claimantdb_build";

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The starting file: a new SQLite file made from the SQL source.
void createFromSql(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // Made through the layer the program opens its databases through: never
  // over another user's file, nor beside their journal.
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 pc::claimantdb::sharedFolderVfs());
  char* message = nullptr;
  if (rc != SQLITE_OK || sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string reason = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    sqlite3_close(db);
    throw std::runtime_error("SQL error in the starting file: " + reason);
  }
  sqlite3_close(db);
}

void upgrade(const std::string& file) {
  auto db = Database::open(file, Database::Mode::Exclusive);
  const int16_t step = pc::claimantdb::readSchemaStep(*db);
  pc::claimantdb::checkLayoutVersion(*db);
  pc::claimantdb::runUpgradeSteps(*db, step, [] { return true; });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: " << argv[0] << " START.sql OUTPUT.MDB [COPY.MDB ...]\n";
    return 2;
  }
  const std::string partial = std::string(argv[2]) + ".partial";
  std::error_code ec;
  // The lock file the upgrade held goes too: it is no part of the result.
  const auto removePartial = [&] {
    fs::remove(partial, ec);
    fs::remove(pc::claimantdb::LockFile::pathFor(partial), ec);
  };
  try {
    removePartial();
    createFromSql(partial, readText(argv[1]));
    upgrade(partial);
    fs::remove(pc::claimantdb::LockFile::pathFor(partial), ec);
    // Each copy passes the saves' target check and replaces its file whole.
    for (int i = 3; i < argc; ++i) pc::copyFileAtomically(partial, argv[i], kSource, pc::ExistingFile::Replace);
    fs::rename(partial, argv[2]);
  } catch (const pc::Error& e) {
    std::cerr << argv[0] << ": error " << e.number() << " in " << e.source() << ": " << e.description() << "\n";
    removePartial();
    return 1;
  } catch (const std::exception& e) {
    std::cerr << argv[0] << ": " << e.what() << "\n";
    removePartial();
    return 1;
  }
  return 0;
}
