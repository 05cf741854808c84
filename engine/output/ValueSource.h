#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pc::engine {

// A value that spans cells of a table row: the writer puts a cell break
// between its cells, and only there ("|" inside a cell stays text).
struct RowFragment {
  std::vector<std::string> cells;
};

// The answer of a read for a name that the source does not have.
struct NoSuchMember {};

// What a read by name answers: a text, a flag, a row fragment, or that the
// source has no such member (told apart from a read that raises).
using SourceValue = std::variant<NoSuchMember, std::string, bool, RowFragment>;

// Where the statement writer reads the values of tags and flags and walks
// the loss tables. Names match without regard to case. A failing read
// raises its own error; it never answers NoSuchMember for it.
class ValueSource {
 public:
  virtual ~ValueSource() = default;

  virtual SourceValue read(std::string_view name) = 0;

  // Moves the cursor of the loss table `name` (upper case) to its next row,
  // or to its first when `init`; False when there is no row left.
  virtual bool repeat(std::string_view name, bool init) = 0;
};

}  // namespace pc::engine
