/*
 * Decides from a column's declared SQL type how values are stored in it, then applies that
 * decision to each value. The kind chosen by resultColumnOf tells columnValue whether to cut a
 * value, pass it on or leave the column unset. The type set beside it is for the later binding and
 * plays no part in columnValue.
 */
#include "app/testrun/ResultColumn.h"

#include <charconv>

#include "common/core/Error.h"
#include "common/core/Text.h"
#include "common/core/Utf8.h"

namespace pc::app {
namespace {

// The first `count` characters of UTF-8 text.
std::string firstCharacters(const std::string& text, int count) {
  size_t pos = 0;
  // Steps over whole characters, so the cut never splits one: three characters of "£1234" end at
  // byte 4, as the pound sign takes two bytes.
  for (int i = 0; i < count && pos < text.size(); ++i) utf8::next(text, pos);
  return text.substr(0, pos);
}

}  // namespace

ResultColumn resultColumnOf(const claimantdb::ColumnInfo& column) {
  ResultColumn result{column.name, ResultKind::Other, 0, column.type.type};
  const std::string_view declared = text::trim(column.declared);
  const size_t open = declared.find('(');
  // Without a bracket `open` is npos and the whole declaration is the type name.
  const std::string_view typeName = text::trim(declared.substr(0, open));
  const bool textual = text::equalsNoCase(typeName, "VARCHAR") || text::equalsNoCase(typeName, "TEXT");
  if (textual && open != std::string_view::npos) {
    // For "VARCHAR(10)" the bracket is at 7 and its partner at 10, which leaves the two characters
    // "10".
    const std::string_view digits = text::trim(declared.substr(open + 1, declared.find(')') - open - 1));
    int size = 0;
    // Digits that cannot be read leave the size at 0, which columnValue takes as no limit.
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
    result.kind = ResultKind::Text;
    result.size = size;
    result.type = claimantdb::ColumnType::Text;
  } else if (textual || text::equalsNoCase(typeName, "MEMO") || text::equalsNoCase(typeName, "LONGTEXT")) {
    result.kind = ResultKind::LongText;
    result.type = claimantdb::ColumnType::Memo;
  }
  return result;
}

std::optional<Variant> columnValue(const ResultColumn& column, const Variant& value) {
  switch (column.kind) {
    case ResultKind::Text: {
      if (value.isNull()) raiseError(err::InvalidUseOfNull, column.name);
      const std::string text = value.toString();
      return Variant(column.size > 0 ? firstCharacters(text, column.size) : text);
    }
    case ResultKind::LongText:
      return value;
    case ResultKind::Other:
      if (value.isNull()) return std::nullopt;
      if (const auto* text = value.get<std::string>(); text && *text == "na") return std::nullopt;
      return value;
  }
  return value;
}

}  // namespace pc::app
