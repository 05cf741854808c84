/*
 * Converts between the text of a settings file and the typed members of IniSettings. Both
 * functions visit the member pointer held in a SettingField, so the member's type alone picks the
 * conversion and one table can mix types.
 */
#include "app/shell/SettingField.h"

#include "common/core/Locale.h"
#include "common/core/Variant.h"

namespace pc::app {
namespace {

// Merges the lambdas into one overload set for std::visit; a type added to SettingField needs a
// lambda in both functions, or the code does not compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

}  // namespace

void storeSetting(IniSettings& settings, const SettingField& field, const std::string& value) {
  // The conversion runs before the assignment, so a value that raises leaves the member unchanged.
  const Variant read(value);
  std::visit(Overloaded{
                 [&](std::string IniSettings::*m) { settings.*m = value; },
                 [&](bool IniSettings::*m) { settings.*m = read.toBool(); },
                 [&](int16_t IniSettings::*m) { settings.*m = read.toInt16(); },
                 [&](int32_t IniSettings::*m) { settings.*m = read.toInt32(); },
                 [&](Date IniSettings::*m) { settings.*m = read.toDate(); },
             },
             field);
}

std::string settingText(const IniSettings& settings, const SettingField& field, BoolForm form) {
  // std::visit needs one return type from all lambdas, hence the explicit std::string on the
  // Boolean one, which returns literals.
  return std::visit(Overloaded{
                        [&](std::string IniSettings::*m) { return settings.*m; },
                        [&](bool IniSettings::*m) -> std::string {
                          if (form == BoolForm::Digits) return settings.*m ? "1" : "0";
                          return settings.*m ? "True" : "False";
                        },
                        [&](int16_t IniSettings::*m) { return std::to_string(settings.*m); },
                        [&](int32_t IniSettings::*m) { return std::to_string(settings.*m); },
                        [&](Date IniSettings::*m) { return locale::shortDate(settings.*m); },
                    },
                    field);
}

}  // namespace pc::app
