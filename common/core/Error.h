#pragma once
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "Export.h"

namespace pc {

// Run-time error numbers that keep their meaning across the whole system.
namespace err {
inline constexpr int32_t InvalidCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t Subscript = 9;
inline constexpr int32_t DivisionByZero = 11;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t Internal = 51;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t PathFileAccess = 75;
inline constexpr int32_t ObjectNotSet = 91;
inline constexpr int32_t InvalidUseOfNull = 94;
inline constexpr int32_t InvalidPropertyValue = 380;
inline constexpr int32_t CannotCreateObject = 429;
inline constexpr int32_t NotAutomationObject = 430;
inline constexpr int32_t NoSuchMember = 438;
}  // namespace err

// Application errors leave a component as number + this base (32-bit, wrapping).
inline constexpr uint32_t kErrorBase = 0x80040000u;

// n + 0x80040000 in 32-bit two's complement.
PC_EXPORT int32_t comErrorNumber(int32_t appNumber);
// A negative (COM-form) number mapped back to the application number.
PC_EXPORT int32_t realErrorNumber(int32_t number);
// The standard text of a run-time error number ("Overflow", ...), "" when none.
PC_EXPORT std::string runtimeErrorText(int32_t number);

// The one error type of the system: what a raised error carries between
// procedures and components.
class PC_EXPORT Error : public std::exception {
 public:
  Error(int32_t number, std::string source, std::string description,
        std::string helpFile = {}, int32_t helpContext = 0);

  int32_t number() const { return number_; }
  const std::string& source() const { return source_; }
  const std::string& description() const { return description_; }
  const std::string& helpFile() const { return helpFile_; }
  int32_t helpContext() const { return helpContext_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  int32_t number_;
  std::string source_;
  std::string description_;
  std::string helpFile_;
  int32_t helpContext_;
};

// Raises a numbered error; without a description the run-time text is used.
[[noreturn]] PC_EXPORT void raiseError(int32_t number, std::string_view source = {},
                                       std::string_view description = {});

// The error being handled (inside a catch block) in the system's form; other
// C++ exceptions map to out of memory (7) or internal error (51). Empty when
// no exception is being handled.
PC_EXPORT std::optional<Error> currentError();

}  // namespace pc
