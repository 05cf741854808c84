#include "app/db/SharedFolderVfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "app/db/DbErrors.h"
#include "common/core/Error.h"
#include "common/core/SharedFolder.h"

namespace pc::claimantdb {
namespace {

constexpr const char* kLayerName = "pc-shared-folder";

// How SQLite names the files it keeps beside a database: the database's
// name and one of these.
constexpr std::array<std::string_view, 3> kBesideDatabase = {"-journal", "-wal", "-shm"};

// What the layer has SQLite's own layer open on this thread, for as long
// as that opening lasts.
enum class Opening {
  Other,           // nothing of a database opened through the layer
  Database,        // the database itself
  BesideDatabase,  // its journal, log or shared-memory file
};
thread_local Opening opening = Opening::Other;
// The last file refused on this thread, until it is asked for.
thread_local std::string refusedFile;

class OpeningScope {
 public:
  explicit OpeningScope(Opening what) : outer_(std::exchange(opening, what)) {}
  ~OpeningScope() { opening = outer_; }
  OpeningScope(const OpeningScope&) = delete;
  OpeningScope& operator=(const OpeningScope&) = delete;

 private:
  Opening outer_;  // what was being opened before
};

// SQLite's own layer, which this one wraps, and the system call through
// which that layer opens every file (the shared-memory file included,
// which it opens by itself while mapping it).
// The call is read on every thread that opens a file through SQLite, the
// other components' included, so it is set before SQLite is given this one.
sqlite3_vfs* own = nullptr;
using OpenCall = int (*)(const char*, int, int);
std::atomic<OpenCall> systemOpen = nullptr;

// The database a file SQLite keeps beside it belongs to; "" for none.
std::string databaseOf(std::string_view file) {
  for (const std::string_view ending : kBesideDatabase)
    if (file.ends_with(ending)) return std::string(file.substr(0, file.size() - ending.size()));
  return {};
}

// The rule of SharedFolder.h for the file open on `fd`; a journal SQLite
// made as root belongs to the database's owner, so that owner's files are
// trusted beside the database as well. What cannot be looked at is refused.
bool leftThereByAnotherUser(const char* path, int fd) {
  const std::string folderPath = std::filesystem::path(path).parent_path().string();
  struct stat file {};
  struct stat folder {};
  if (::fstat(fd, &file) != 0 || ::stat(folderPath.empty() ? "." : folderPath.c_str(), &folder) != 0)
    return true;
  if (opening == Opening::Database) return leftByAnotherUser(file.st_uid, folder);
  const std::string databasePath = databaseOf(path);
  struct stat database {};
  const bool found = !databasePath.empty() && ::stat(databasePath.c_str(), &database) == 0;
  return leftByAnotherUser(file.st_uid, folder, found ? database.st_uid : folder.st_uid);
}

// Every file SQLite's own layer opens goes through here; while this layer
// opens a database's file, the file is looked at on the descriptor just
// opened and, when another user left it, closed unread.
int openChecked(const char* path, int flags, int mode) {
  if (opening == Opening::Other) return systemOpen.load()(path, flags, mode);
  // Without waiting: a pipe left under a journal's name would block here.
  const int fd = systemOpen.load()(path, flags | O_NONBLOCK, mode);
  if (fd < 0) return fd;
  if (!leftThereByAnotherUser(path, fd)) {
    if ((flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
  }
  ::close(fd);
  refusedFile = path;
  errno = EACCES;
  return -1;
}

// SQLite's own methods of an open database file, but for the mapping of
// its shared memory, which opens the "-shm" file through this layer.
struct CheckedMethods {
  sqlite3_io_methods methods;        // what SQLite calls
  const sqlite3_io_methods* inner;  // SQLite's own, which they call
};

int mapSharedMemory(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  const OpeningScope scope(Opening::BesideDatabase);
  return reinterpret_cast<const CheckedMethods*>(file->pMethods)->inner->xShmMap(file, region, size, extend, memory);
}

const sqlite3_io_methods* withCheckedSharedMemory(const sqlite3_io_methods* inner) {
  if (inner->iVersion < 2 || !inner->xShmMap) return inner;
  // One table for each of SQLite's own, kept for the life of the process.
  static std::mutex guard;
  static std::vector<std::unique_ptr<CheckedMethods>> tables;
  const std::lock_guard lock(guard);
  const auto found = std::find_if(tables.begin(), tables.end(), [&](const auto& t) { return t->inner == inner; });
  if (found != tables.end()) return &(*found)->methods;
  auto table = std::make_unique<CheckedMethods>(CheckedMethods{*inner, inner});
  table->methods.xShmMap = mapSharedMemory;
  tables.push_back(std::move(table));
  return &tables.back()->methods;
}

int openThroughLayer(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  const Opening what = (flags & SQLITE_OPEN_MAIN_DB)                              ? Opening::Database
                       : (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) ? Opening::BesideDatabase
                                                                                  : Opening::Other;
  int rc;
  {
    const OpeningScope scope(what);
    // Called as it stands now: a layer another part of the program put
    // over SQLite's own (SqliteGuard) still has its say.
    rc = own->xOpen(own, name, file, flags, outFlags);
  }
  if (rc == SQLITE_OK && what == Opening::Database && file->pMethods)
    file->pMethods = withCheckedSharedMemory(file->pMethods);
  return rc;
}

sqlite3_vfs layer;

}  // namespace

const char* sharedFolderVfs() {
  static const char* const name = [] {
    own = sqlite3_vfs_find("unix");
    if (!own || own->iVersion < 3 || !own->xGetSystemCall || !own->xSetSystemCall)
      raiseError(err::Internal, kDbSource, "SQLite has no file-system layer that opens databases safely");
    systemOpen = reinterpret_cast<OpenCall>(own->xGetSystemCall(own, "open"));
    if (!systemOpen.load() ||
        own->xSetSystemCall(own, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openChecked)) != SQLITE_OK)
      raiseError(err::Internal, kDbSource, "SQLite's file-system layer cannot be checked");
    layer = *own;
    layer.pNext = nullptr;
    layer.zName = kLayerName;
    layer.xOpen = openThroughLayer;
    if (sqlite3_vfs_register(&layer, 0) != SQLITE_OK)
      raiseError(err::Internal, kDbSource, "SQLite's file-system layer cannot be checked");
    return kLayerName;
  }();
  return name;
}

std::optional<std::string> takeRefusedFile(std::string_view database) {
  const std::string file = std::exchange(refusedFile, {});
  if (file.empty() || !file.starts_with(database)) return std::nullopt;
  const std::string_view rest = std::string_view(file).substr(database.size());
  if (!rest.empty() && std::find(kBesideDatabase.begin(), kBesideDatabase.end(), rest) == kBesideDatabase.end())
    return std::nullopt;
  return file;
}

}  // namespace pc::claimantdb
