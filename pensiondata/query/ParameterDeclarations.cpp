/*
 * Reads a stored query's parameter declarations, "name type" entries parted by commas, and turns
 * values into the form a back end binds. parseParameterDeclarations gives each name a
 * ParameterType, in the order written; bindValueOf takes such a type and converts a Variant to
 * match. One unreadable entry fails the whole declaration with an error naming the query and the
 * entry.
 */
#include "pensiondata/query/ParameterDeclarations.h"

#include <map>

#include "common/core/Text.h"
#include "pensiondata/query/DbErrors.h"

namespace pc::pensiondata {
namespace {

// Built once, at the first call. The comparator ignores case and must accept a string_view,
// because the parser looks names up without making a std::string.
const std::map<std::string, ParameterType, text::LessNoCase>& typeNames() {
  static const std::map<std::string, ParameterType, text::LessNoCase> names = {
      {"BIT", ParameterType::Boolean},        {"YESNO", ParameterType::Boolean},
      {"LOGICAL", ParameterType::Boolean},    {"BOOLEAN", ParameterType::Boolean},
      {"BYTE", ParameterType::Short},         {"SHORT", ParameterType::Short},
      {"SMALLINT", ParameterType::Short},     {"INTEGER2", ParameterType::Short},
      {"LONG", ParameterType::Long},          {"INT", ParameterType::Long},
      {"INTEGER", ParameterType::Long},       {"INTEGER4", ParameterType::Long},
      {"SINGLE", ParameterType::Double},      {"IEEESINGLE", ParameterType::Double},
      {"REAL", ParameterType::Double},        {"DOUBLE", ParameterType::Double},
      {"IEEEDOUBLE", ParameterType::Double},  {"FLOAT", ParameterType::Double},
      {"NUMBER", ParameterType::Double},      {"CURRENCY", ParameterType::Currency},
      {"MONEY", ParameterType::Currency},     {"DATETIME", ParameterType::Date},
      {"DATE", ParameterType::Date},          {"TEXT", ParameterType::Text},
      {"CHAR", ParameterType::Text},          {"VARCHAR", ParameterType::Text},
      {"STRING", ParameterType::Text},        {"MEMO", ParameterType::Text},
  };
  return names;
}

[[noreturn]] void badDeclaration(std::string_view queryName, std::string_view entry) {
  raiseEngineFailure("StoredQuery", "stored query " + std::string(queryName) +
                                        " declares a parameter that cannot be read: '" +
                                        std::string(entry) + "'");
}

}  // namespace

std::vector<ParameterDeclaration> parseParameterDeclarations(std::string_view text,
                                                             std::string_view queryName) {
  std::vector<ParameterDeclaration> result;
  // Blank text means no parameters; without this return the loop would refuse it as an empty
  // entry.
  if (text::trim(text).empty()) return result;
  size_t pos = 0;
  // "<=" lets a trailing comma yield one last empty entry, which is refused: "a LONG," fails
  // rather than passing as one parameter.
  while (pos <= text.size()) {
    size_t comma = text.find(',', pos);
    // A size in brackets, "TEXT (20)", may not hold a comma but may follow a blank.
    const std::string_view entry =
        text::trim(text.substr(pos, comma == std::string_view::npos ? text.npos : comma - pos));
    const size_t blank = entry.find_first_of(" \t");
    if (blank == std::string_view::npos) badDeclaration(queryName, entry);
    // The name ends at the first blank, so it cannot hold one itself: "my p LONG" leaves "p LONG"
    // as the type and is refused.
    const std::string_view name = entry.substr(0, blank);
    std::string_view type = text::trim(entry.substr(blank));
    // The size is checked only for its closing bracket and then dropped: "TEXT (20)" is looked up
    // as "TEXT".
    if (const size_t bracket = type.find('('); bracket != std::string_view::npos) {
      if (type.back() != ')') badDeclaration(queryName, entry);
      type = text::trim(type.substr(0, bracket));
    }
    const auto it = typeNames().find(type);
    if (it == typeNames().end()) badDeclaration(queryName, entry);
    result.push_back({std::string(name), it->second});
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  return result;
}

BindValue bindValueOf(ParameterType type, const Variant& value) {
  // Null is settled before the switch, so it binds as Null for every type and no conversion sees
  // it.
  if (value.isNull()) return std::monostate{};
  switch (type) {
    // True binds as -1, not 1, which matters to a query that compares the parameter with a number.
    case ParameterType::Boolean: return int64_t{value.toBool() ? -1 : 0};
    case ParameterType::Short: return int64_t{value.toInt16()};
    case ParameterType::Long: return int64_t{value.toInt32()};
    case ParameterType::Double: return value.toDouble();
    // BindValue has no currency or date form, so currency binds as a real and a date as its iso()
    // text.
    case ParameterType::Currency: return value.toCurrency().toDouble();
    case ParameterType::Date: return value.toDate().iso();
    case ParameterType::Text: return value.toString();
  }
  return std::monostate{};
}

}  // namespace pc::pensiondata
