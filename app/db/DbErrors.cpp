#include "app/db/DbErrors.h"

#include <string>

#include "common/core/Error.h"

namespace pc::claimantdb {

void raiseFileInUse(std::string_view path) {
  raiseDbError(dberr::FileInUse,
               "Could not use '" + std::string(path) + "'; file already in use.");
}

void raiseRowNotStored(std::string_view reason) {
  raiseDbError(dberr::RowNotStored, "The row cannot be stored: " + std::string(reason));
}

void raiseLeftByAnotherUser(std::string_view path) {
  raiseDbError(err::PathFileAccess, runtimeErrorText(err::PathFileAccess) + " on " + std::string(path) +
                                        ": a file another user left in a shared folder");
}

void raiseDbError(int32_t number, std::string_view description) {
  throw Error(number, std::string(kDbSource), std::string(description));
}

}  // namespace pc::claimantdb
