#pragma once
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "common/core/PropertyTable.h"

namespace pc::engine {

// A case written as text, one `Property=Value` a line, for filling a case
// input record the way a host does: by name (case-insensitive), in the
// order of the lines. Blanks around the name and the value are dropped;
// blank lines and lines starting with '#' are skipped; a property the file
// does not name stays as the record holds it. A value is passed as text
// and converted by the record's own write rule (dates "yyyy-mm-dd" or
// "dd/mm/yyyy", Booleans True/False, numbers in plain decimal), except
// `Null` (any case), which is passed as Null.
//
// Every line is read before anything is written: a line without "=" or
// without a name is invalid property value (380). Then the values are
// written in order and the first one the record refuses stops the load
// with the record's own error (438 for an unknown or read-only property,
// the field's engine error for a rejected value, 13 for a malformed number)
// with " - ", the origin, " line N: " and the property's name appended to
// its description. The record keeps no rejected value.
void loadCase(std::istream& in, Dispatchable& record, std::string_view origin);

// The most a case file may hold: a case is some dozens of short lines, and
// a path to a device or a huge file must not fill the memory.
inline constexpr size_t kCaseFileLimit = 1024 * 1024;

// The same from a file, its origin the path. A UTF-8 byte-order mark at the
// start of the file (editors on some systems write one) is no part of the
// first line. A file that cannot be opened is 53; one larger than
// kCaseFileLimit is 5, and no more than one byte past the limit is read.
void loadCaseFile(const std::string& path, Dispatchable& record);

}  // namespace pc::engine
