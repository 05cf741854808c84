#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/db/Database.h"
#include "common/core/Variant.h"

namespace pc::claimantdb::testing {

// A claimant database as a new installation starts it (PARMS with VERSION 3,
// CLAIMANT), made from the SQL the build uses.
void createStartFile(const std::filesystem::path& file);

// A claimant database brought to schema step `step` by the program's steps.
void createFileAtStep(const std::filesystem::path& file, int16_t step);

// Runs SQL on a file through SQLite alone, as another program would.
void runSql(const std::filesystem::path& file, const std::string& sql);

// The first column of every row of a query on a file, through SQLite alone.
std::vector<std::string> columnTexts(const std::filesystem::path& file, const std::string& sql);
// The single value of a query, "NULL" for Null.
std::string scalar(const std::filesystem::path& file, const std::string& sql);

// The single value of a query on a file as it is stored, read without
// looking at a journal or log beside it (which an opener would roll back
// or read in).
std::string scalarAsStored(const std::filesystem::path& file, const std::string& sql);

// The journal ("-journal") a writer leaves beside `file` when it stops in
// the middle of a change by `sql`: it holds the pages as they were before,
// which the next opener writes back. `file` is left as it was.
std::string hotJournalOf(const std::filesystem::path& file, const std::string& sql);

// The log ("-wal") beside `file` once a change by `sql` is committed to it
// and not yet written into the file, which the next opener reads in. `file`
// is left as it was.
std::string logOf(const std::filesystem::path& file, const std::string& sql);

// The whole content of a file.
std::string fileBytes(const std::filesystem::path& file);

}  // namespace pc::claimantdb::testing
