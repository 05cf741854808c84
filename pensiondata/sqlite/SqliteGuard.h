#pragma once
#include <string>
#include <vector>

struct sqlite3;

namespace pc::pensiondata {

// Shuts one connection off from everything outside its database: no
// extension loading through the C interface, and an authorizer that
// refuses every call of a function that loads code or touches files
// (OutsideFunctions.h), in the statement's own text or in a view it reads.
void guardSqliteConnection(sqlite3* db);

// Guards every SQLite connection this process opens from now on, the
// SQLite3 ODBC driver's included when it shares the process's SQLite
// library: the driver turns extension loading on by itself and gives no
// handle to turn it off. So SQLite is also kept from loading native code
// at all, whatever a connection allows: no connection can load an
// extension, the driver's own loading included. SQLite's memory is bounded
// for the whole process (SqliteLimits.h). Registered once; later calls do
// nothing.
void guardEverySqliteConnection();

// The connections guarded on the calling thread while this object lives:
// how the opener of an ODBC connection finds the SQLite connections its
// driver opened, whatever the driver is called. Meanwhile every database
// such a connection opens (or attaches) must be an existing regular file,
// and is opened read-only: a driver never creates one nor writes to it,
// whatever string it was given, and each connection gets the bounds of one
// that reads pension data (limitSqliteConnection). Objects may nest; the
// innermost one collects.
class GuardedOnThisThread {
 public:
  GuardedOnThisThread();
  ~GuardedOnThisThread();
  GuardedOnThisThread(const GuardedOnThisThread&) = delete;
  GuardedOnThisThread& operator=(const GuardedOnThisThread&) = delete;

  const std::vector<sqlite3*>& connections() const { return connections_; }
  const std::vector<std::string>& refusedFiles() const { return refusedFiles_; }

 private:
  friend void noteGuardedConnection(sqlite3* db);
  friend void noteRefusedFile(const char* name);

  std::vector<sqlite3*> connections_;     // opened and guarded on this thread, in order
  std::vector<std::string> refusedFiles_;  // databases asked for that are no regular file
  GuardedOnThisThread* outer_;            // the collector this one stands in for
};

}  // namespace pc::pensiondata
