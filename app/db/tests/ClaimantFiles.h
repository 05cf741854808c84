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

// The whole content of a file.
std::string fileBytes(const std::filesystem::path& file);

}  // namespace pc::claimantdb::testing
