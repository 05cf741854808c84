/*
 * Translates between the declared type texts of table columns, the ColumnType kinds and the
 * parameter types that values bind as. Parsing and declaring share the table kTypeNames, one
 * searching it by name and the other by kind. Parsing does not refuse an unknown name but gives
 * Other with size 0.
 */
#include "app/db/ColumnType.h"

#include <charconv>

#include "common/core/Text.h"

namespace pc::claimantdb {
namespace {

struct TypeName {
  std::string_view name;
  ColumnType type;
};

// The first name of each kind is the one it is declared with.
constexpr TypeName kTypeNames[] = {
    {"YESNO", ColumnType::YesNo},       {"SMALLINT", ColumnType::Integer},
    {"INTEGER", ColumnType::Long},      {"SINGLE", ColumnType::Single},
    {"DOUBLE", ColumnType::Double},     {"CURRENCY", ColumnType::Currency},
    {"DATETIME", ColumnType::Date},     {"VARCHAR", ColumnType::Text},
    {"TEXT", ColumnType::Memo},         {"MEMO", ColumnType::Memo},
    {"BOOLEAN", ColumnType::YesNo},     {"INT", ColumnType::Long},
    {"REAL", ColumnType::Double},       {"DATE", ColumnType::Date},
};

}  // namespace

DeclaredType parseDeclaredType(std::string_view declared) {
  declared = text::trim(declared);
  std::string_view name = declared;
  int size = 0;
  if (const size_t open = declared.find('('); open != std::string_view::npos) {
    name = text::trim(declared.substr(0, open));
    // Without a ")" the count comes out too large and substr stops at the end of the text.
    // "VARCHAR( 20 )" leaves "20" here.
    const std::string_view digits = text::trim(declared.substr(open + 1, declared.find(')') - open - 1));
    // When no number can be read, size keeps its 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
  }
  for (const TypeName& entry : kTypeNames)
    if (text::equalsNoCase(entry.name, name))
      return {entry.type, entry.type == ColumnType::Text ? size : 0};
  return {};
}

std::string declaredTypeName(ColumnType type, int size) {
  for (const TypeName& entry : kTypeNames) {
    // The first entry of a kind wins, so Memo gives "TEXT" and Long gives "INTEGER"; reordering
    // the table would change the declarations written.
    if (entry.type != type) continue;
    if (type == ColumnType::Text) return std::string(entry.name) + "(" + std::to_string(size) + ")";
    return std::string(entry.name);
  }
  // Other has no entry in the table and so no declaration.
  return {};
}

pensiondata::ParameterType parameterTypeOf(ColumnType type) {
  using pensiondata::ParameterType;
  switch (type) {
    case ColumnType::YesNo: return ParameterType::Boolean;
    case ColumnType::Integer: return ParameterType::Short;
    case ColumnType::Long: return ParameterType::Long;
    case ColumnType::Single:
    case ColumnType::Double: return ParameterType::Double;
    case ColumnType::Currency: return ParameterType::Currency;
    case ColumnType::Date: return ParameterType::Date;
    case ColumnType::Text:
    case ColumnType::Memo:
    // bindValueFor handles Other before it asks for a parameter type, so this case serves only
    // direct callers.
    case ColumnType::Other: return ParameterType::Text;
  }
  return ParameterType::Text;
}

}  // namespace pc::claimantdb
