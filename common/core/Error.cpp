/*
 * Maps error numbers between application and COM form, supplies the run-time texts, and throws and
 * captures pc::Error. raiseError is the way in, filling in a standard text when none is given;
 * currentError turns whatever is being handled back into a pc::Error.
 */
#include "Error.h"

#include <new>

namespace pc {

int32_t comErrorNumber(int32_t appNumber) {
  // Unsigned arithmetic makes the wrap well defined: 5 becomes 0x80040005, which is -2147221499 as
  // a signed number.
  return static_cast<int32_t>(static_cast<uint32_t>(appNumber) + kErrorBase);
}

int32_t realErrorNumber(int32_t number) {
  if (number >= 0) return number;
  // 0x7FFC0000 is 2^32 minus the base, so adding it subtracts the base modulo 2^32: 0x80040005
  // comes back as 5.
  return static_cast<int32_t>(static_cast<uint32_t>(number) + 0x7FFC0000u);
}

// NotAutomationObject (430) has no text here, so whoever raises it must pass a description, as
// createAs does.
std::string runtimeErrorText(int32_t number) {
  switch (number) {
    case err::InvalidCall: return "Invalid procedure call or argument";
    case err::Overflow: return "Overflow";
    case err::OutOfMemory: return "Out of memory";
    case err::Subscript: return "Subscript out of range";
    case err::DivisionByZero: return "Division by zero";
    case err::TypeMismatch: return "Type mismatch";
    case err::Internal: return "Internal error";
    case err::FileNotFound: return "File not found";
    case err::PathFileAccess: return "Path/File access error";
    case err::ObjectNotSet: return "Object variable or With block variable not set";
    case err::InvalidUseOfNull: return "Invalid use of Null";
    case err::InvalidPropertyValue: return "Invalid property value";
    case err::CannotCreateObject: return "Component can't create object";
    case err::NoSuchMember: return "Object doesn't support this property or method";
    default: return {};
  }
}

Error::Error(int32_t number, std::string source, std::string description, std::string helpFile,
             int32_t helpContext)
    : number_(number),
      source_(std::move(source)),
      description_(std::move(description)),
      helpFile_(std::move(helpFile)),
      helpContext_(helpContext) {}

void raiseError(int32_t number, std::string_view source, std::string_view description) {
  std::string text = description.empty() ? runtimeErrorText(number) : std::string(description);
  throw Error(number, std::string(source), std::move(text));
}

std::optional<Error> currentError() {
  std::exception_ptr current = std::current_exception();
  if (!current) return std::nullopt;
  try {
    // Rethrowing lets the catch clauses sort the exception by type. Error and bad_alloc derive
    // from std::exception, so their clauses must stay ahead of the general one.
    std::rethrow_exception(current);
  } catch (const Error& e) {
    return e;
  } catch (const std::bad_alloc&) {
    return Error(err::OutOfMemory, {}, runtimeErrorText(err::OutOfMemory));
  } catch (const std::exception& e) {
    return Error(err::Internal, {}, runtimeErrorText(err::Internal) + " - " + e.what());
  } catch (...) {
    return Error(err::Internal, {}, runtimeErrorText(err::Internal));
  }
}

}  // namespace pc
