#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pc::claimantdb {

// The SQLite file-system layer the claimant and test-results databases are
// opened through: SQLite's own, except that in a folder every user may
// write (common/core/SharedFolder.h) it refuses, as it opens them, a
// database another user left there and a journal, log ("-wal") or
// shared-memory ("-shm") file beside a database that belongs neither to the
// user, nor to the database's owner, nor to the folder's owner: such a file
// is never rolled back or read into the database. The file is looked at
// through the descriptor SQLite itself then uses, so nothing can be put in
// its place between the check and the use; a pipe there does not block the
// opening. Elsewhere nothing changes. Registered on first use (never as the
// default); its name, for sqlite3_open_v2.
const char* sharedFolderVfs();

// The file that layer last refused on this thread, when it is `database`
// (its full path, as SQLite names it) or a file beside it: what a failing
// SQLite call on that database ran into. Asking forgets it.
std::optional<std::string> takeRefusedFile(std::string_view database);

}  // namespace pc::claimantdb
