/*
 * Throws the database layer's errors: the helpers choose the number and build the text, and
 * kDbSource is the source throughout.
 */
#include "app/db/DbErrors.h"

#include <string>

#include "common/core/AtomicFile.h"
#include "common/core/Error.h"
#include "common/core/SharedFolder.h"

namespace pc::claimantdb {

void raiseFileInUse(std::string_view path) {
  raiseDbError(dberr::FileInUse,
               "Could not use '" + std::string(path) + "'; file already in use.");
}

void raiseRowNotStored(std::string_view reason) {
  raiseDbError(dberr::RowNotStored, "The row cannot be stored: " + std::string(reason));
}

void raiseLeftByAnotherUser(std::string_view path) {
  raiseFileAccessError(kDbSource, std::string(path), kFileLeftByAnotherUser);
}

// The description is copied into the Error, so callers may pass a temporary string.
void raiseDbError(int32_t number, std::string_view description) {
  throw Error(number, std::string(kDbSource), std::string(description));
}

}  // namespace pc::claimantdb
