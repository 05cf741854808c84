#pragma once
#include <string_view>

#include "common/core/Text.h"

namespace pc::pensiondata {

// SQL functions that reach outside the database: they load native code or
// read and write files. SQLite's own load_extension; readfile, writefile
// and edit of its shell's file extension; fts3_tokenizer, which takes a
// pointer; blob_import and blob_export, which the SQLite3 ODBC driver adds.
// Nothing that comes from a data file may call them, on any back end.
inline constexpr std::string_view kFunctionsReachingOutside[] = {
    "load_extension", "readfile", "writefile", "edit", "fts3_tokenizer", "blob_import", "blob_export",
};

// True when a function of that name (any case) is one of them.
inline bool reachesOutside(std::string_view functionName) {
  for (const std::string_view name : kFunctionsReachingOutside)
    if (text::equalsNoCase(functionName, name)) return true;
  return false;
}

}  // namespace pc::pensiondata
