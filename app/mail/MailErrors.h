#pragma once
#include <cstdint>

namespace pc::app::mailerr {

// The mail program could not be started or refused the mail (as an
// automation call that fails).
inline constexpr int32_t MailProgramFailed = 440;
// A recipient that is not a plain e-mail address.
inline constexpr int32_t NotPlainAddress = 380;
// The statement file could not be written.
inline constexpr int32_t StatementNotWritten = 75;

}  // namespace pc::app::mailerr
