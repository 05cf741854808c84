#pragma once
#include <string>
#include <vector>

#include "app/statement/StatementWriter.h"

namespace pc::app {

// What the main window asks of the engine for the statement of the case
// calculated last: the whole statement in a mode, the statement saved to a
// file, the definition lines and the writer for the print preview.
class StatementSource {
 public:
  virtual ~StatementSource() = default;

  // The engine's writer.
  virtual StatementWriter& OutputUtil() = 0;
  // The statement, detailed or summary, in `mode`.
  virtual std::string ReturnAllOutput(bool detail, OutputModes mode) = 0;
  // Writes the statement to `file`; false when it was not written.
  virtual bool SaveOutputToFile(const std::string& file, bool detail, OutputModes mode) = 0;
  // The definition lines of the case's scheme.
  virtual std::vector<OutputLine> OutputDefinition(bool detail) = 0;
  // The claimant's name, the statement's title.
  virtual std::string ClaimantName() = 0;
  // Reloads the statement definitions from the pension data.
  virtual void LoadOutputDefinition() = 0;
};

}  // namespace pc::app
