#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/shell/IniSettings.h"

namespace pc::app {

// One member of the settings, of whichever type it is held as.
using SettingField =
    std::variant<std::string IniSettings::*, bool IniSettings::*, int16_t IniSettings::*,
                 int32_t IniSettings::*, Date IniSettings::*>;

// How a Boolean setting is written: "True"/"False" or "1"/"0".
enum class BoolForm { Words, Digits };

// Converts a value read from a settings file into the member: text as it
// is; a Boolean from a number (0 False) or the words True and False; an
// integer from a number, rounded half to even within its type; a date from
// a date text of the regional settings. Anything else, "" included, raises
// type mismatch (13) or overflow (6).
void storeSetting(IniSettings& settings, const SettingField& field, const std::string& value);

// The member as the settings file holds it: numbers in decimal, dates as
// short dates, Booleans in the given form.
std::string settingText(const IniSettings& settings, const SettingField& field,
                        BoolForm form = BoolForm::Words);

}  // namespace pc::app
