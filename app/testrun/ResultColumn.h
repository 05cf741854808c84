#pragma once
#include <optional>
#include <string>

#include "app/db/ColumnType.h"
#include "app/db/Database.h"
#include "common/core/Variant.h"

namespace pc::app {

// How a test-results column is filled, by its declared type.
enum class ResultKind {
  Text,      // VARCHAR(n), TEXT(n): text of at most n characters
  LongText,  // TEXT, MEMO, LONGTEXT: text of any length
  Other,     // numbers, currency, dates, Booleans
};

struct ResultColumn {
  std::string name;
  ResultKind kind = ResultKind::Other;
  int size = 0;  // of a Text column
  claimantdb::ColumnType type = claimantdb::ColumnType::Other;  // how a value binds
};

ResultColumn resultColumnOf(const claimantdb::ColumnInfo& column);

// A value as its column takes it; none leaves the column unset.
// Text: the value as text (Null is an invalid use of Null), cut to the
// column's size. Long text: unchanged. Other: unchanged, unless it is
// Null or the text "na" (a value that does not apply to the case).
std::optional<Variant> columnValue(const ResultColumn& column, const Variant& value);

}  // namespace pc::app
