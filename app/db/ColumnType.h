#pragma once
#include <string>
#include <string_view>

#include "pensiondata/query/ParameterDeclarations.h"

namespace pc::claimantdb {

// The kinds of column a claimant database declares. Each has its own
// declared type name, so the kind is read back from the table's layout.
enum class ColumnType {
  YesNo,     // YESNO: -1 yes, 0 no
  Integer,   // SMALLINT: 16-bit
  Long,      // INTEGER: 32-bit
  Single,    // SINGLE
  Double,    // DOUBLE
  Currency,  // CURRENCY: money as REAL
  Date,      // DATETIME: ISO text, a date or a date and time
  Text,      // VARCHAR(n): at most n characters
  Memo,      // TEXT, MEMO: text of any length
  Other,     // anything else: values as SQLite stores them
};

// A column's kind with the size of a Text column (0 for the others).
struct DeclaredType {
  ColumnType type = ColumnType::Other;
  int size = 0;
};

// The kind of a declared type such as "VARCHAR(20)" or "yesno"; a missing
// or unknown declaration is Other.
DeclaredType parseDeclaredType(std::string_view declared);

// The declaration of a kind: "YESNO", "VARCHAR(20)", ...
std::string declaredTypeName(ColumnType type, int size = 0);

// The parameter type a value of the kind binds as.
pensiondata::ParameterType parameterTypeOf(ColumnType type);

}  // namespace pc::claimantdb
