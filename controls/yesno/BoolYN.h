#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/Variant.h"
#include "controls/core/ComboControl.h"

namespace pc::controls {

// A drop-down list for a Yes/No answer that may be missing: the first entry
// is True, the second False, and no selection or a third entry is Null.
// The entry texts come from ListText ("Yes|No", or "Yes|No|N/A" where the
// third entry stands for Null). Delete clears the selection.
class PC_EXPORT BoolYN : public ComboControl {
  Q_OBJECT
 public:
  static constexpr char kVersion[] = "1.0.2";

  explicit BoolYN(QWidget* parent = nullptr);

  // True, False or Null by the selected entry (also kept as the stored value).
  Variant Value();
  // Null or Empty selects the third entry when there is one, else nothing;
  // anything else is read as a Boolean (type mismatch 13 when it cannot be,
  // before anything changes). A write the window refuses changes nothing.
  void setValue(const Variant& value);
  std::string ListText() const { return listText_; }
  // Two or three texts separated by "|" (a third part keeps further "|");
  // text without "|" raises 340 and keeps the entries; "" means "Yes|No".
  void setListText(std::string_view listText);
  std::string Version() const { return kVersion; }
  void setVersion(std::string_view) {}  // listed for the designer only

  void Refresh();
  std::string ToolTipText() const;
  void setToolTipText(std::string_view text);
  std::string Text() const;
  void setListIndex(int16_t index);
  int16_t BackStyle() const { return backStyle_; }
  int16_t BorderStyle() const { return borderStyle_; }

  void initProperties() override;
  void readProperties(const PropertyBag& bag) override;
  void writeProperties(PropertyBag& bag) const override;

 protected:
  void choiceMade() override { notify("Value"); }

 private:
  std::string listText_ = "Yes|No";  // the entry texts last written, accepted or not
  bool threeEntries_ = false;        // the last accepted list text had a third entry
  Variant stored_ = Variant::null(); // the value last read, written or loaded
  int16_t backStyle_ = 1;            // the control's own surface: opaque
  int16_t borderStyle_ = 0;          // and without a border
};

}  // namespace pc::controls
