#pragma once
#include <QComboBox>
#include <cstdint>
#include <string_view>

namespace pc::app {

// A list of texts, each with a numeric code, whose bound value is the code
// of the selected entry: what the options window needs of the controls
// library's auto-matching combo. It stands in for that combo, here only,
// until the controls library is part of the program.
class CodeCombo : public QComboBox {
 public:
  explicit CodeCombo(QWidget* parent = nullptr) : QComboBox(parent) {}

  // Adds an entry with its code at the end.
  void AddItemExtended(std::string_view text, int32_t code);
  // The code of the selected entry, 0 when none is selected.
  int32_t BoundID() const;
  // Selects the first entry with that code; a code above 0 that no entry
  // has, or 0 and below, selects none.
  void setBoundID(int32_t code);
};

// The last-employer list of the options window.
using LastEmployerCombo = CodeCombo;

}  // namespace pc::app
