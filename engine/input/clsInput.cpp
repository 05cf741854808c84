/*
 * Defines the record's members from the shared list and sets its starting state; LastError reads
 * the calling thread's error handler, not the record.
 */
#include "engine/input/clsInput.h"

#include "common/core/Text.h"
#include "engine/errors/ErrorHandler.h"

namespace pc::engine {

PC_DEFINE_MEMBERS(clsInput, PC_INPUT_ALL_MEMBERS)

clsInput::clsInput() {
  ValidateMsgSeparator_ = "\r\n";
  Clear();
}

std::string clsInput::LastError() const { return errorHandler().LastError(); }

bool clsInput::IsInList(std::string_view item, std::string_view list) {
  // The brackets force a whole-entry match: "A1" is not found in "[A10]".
  return text::lower(list).find("[" + text::lower(item) + "]") != std::string::npos;
}

bool clsInput::IsValidLastEmployer(LastEmployerOptions value) {
  return value == PC_LastEmp_BritishCoal || value == PC_LastEmp_SmallMine ||
         value == PC_LastEmp_Contractor;
}

}  // namespace pc::engine
