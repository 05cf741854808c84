/*
 * Keeps each code as the item data of its entry, so that lookups go by code, not by text or
 * position.
 */
#include "app/shell/OptionsCombo.h"

namespace pc::app {

void CodeCombo::AddItemExtended(std::string_view text, int32_t code) {
  addItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), code);
}

int32_t CodeCombo::BoundID() const { return currentIndex() < 0 ? 0 : currentData().toInt(); }

void CodeCombo::setBoundID(int32_t code) { setCurrentIndex(code > 0 ? findData(code) : -1); }

}  // namespace pc::app
