/*
 * Appends each finding to the record's message texts and keeps the overall result; errors and
 * warnings go to separate texts but share one separator.
 */
#include "engine/input/validation/Findings.h"

#include <string>

#include "engine/input/clsInput.h"

namespace pc::engine::validation {

void Findings::error(std::string_view text) {
  record_.setValidateMsg(record_.ValidateMsg() + record_.ValidateMsgSeparator() +
                         std::string(text));
  result_ = PC_ValidationErrors;
}

void Findings::warning(std::string_view text) {
  remark(text);
  // This replaces whatever result stood before, even errors, so warnings must be looked for only
  // while nothing is wrong.
  result_ = PC_ValidationWarnings;
}

void Findings::remark(std::string_view text) {
  record_.setValidateWarning(record_.ValidateWarning() + record_.ValidateMsgSeparator() +
                             std::string(text));
}

}  // namespace pc::engine::validation
