// The pieces every control shares: key codes, the property bag and colours.
#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <optional>

#include "ControlFixture.h"
#include "controls/core/KeyCodes.h"
#include "controls/core/OleColor.h"
#include "controls/core/PropertyBag.h"

namespace pc::controls {
namespace {

// Checks helpers that work without a control: translating Qt key events into key codes, shift
// states and typed characters, storing properties that differ from their defaults, and turning OLE
// colours into Qt colours. Each KeyCase describes one key event and the three results expected
// from it, and a single parameterised test runs through them all. The bag and colour tests stand
// alone and share no state with it.
struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  int16_t code;
  int16_t shift;
  std::optional<int16_t> ascii;  // none: the key types no character
};

class KeyCodesTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodesTest, GivesTheKeyCodeShiftStateAndTypedCharacter) {
  const KeyCase& c = GetParam();
  const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
  EXPECT_EQ(keyCodeOf(event), c.code);
  EXPECT_EQ(shiftStateOf(event), c.shift);
  EXPECT_EQ(keyAsciiOf(event), c.ascii);
}

// The key code names the key and the character what it types: "a" gives 65 and 97, while 7 on the
// number pad gives 103 but the same character, 55, as in the top row. Shift counts 1, Ctrl 2 and
// Alt 4. Ctrl+V arrives as "v" and must still become 22, the letter's place in the alphabet.
// Delete and Tab carry text in the event yet count as typing nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodesTest,
    ::testing::Values(
        KeyCase{"LowerCaseLetter", Qt::Key_A, Qt::NoModifier, "a", 65, 0, 97},
        KeyCase{"CapitalLetter", Qt::Key_B, Qt::ShiftModifier, "B", 66, 1, 66},
        KeyCase{"Digit", Qt::Key_7, Qt::NoModifier, "7", 55, 0, 55},
        KeyCase{"NumberPadDigit", Qt::Key_7, Qt::KeypadModifier, "7", 103, 0, 55},
        KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, " ", 32, 0, 32},
        KeyCase{"Slash", Qt::Key_Slash, Qt::NoModifier, "/", 191, 0, 47},
        KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8, 0, 8},
        KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, "\r", 13, 0, 13},
        KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, 0, 27},
        KeyCase{"CtrlV", Qt::Key_V, Qt::ControlModifier, "v", 86, 2, 22},
        KeyCase{"CtrlA", Qt::Key_A, Qt::ControlModifier, "\x01", 65, 2, 1},
        KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", 46, 0, std::nullopt},
        KeyCase{"LeftArrow", Qt::Key_Left, Qt::NoModifier, "", 37, 0, std::nullopt},
        // Qt reports the state after the key: pressing Shift alone gives Shift.
        KeyCase{"ShiftAlone", Qt::Key_Shift, Qt::NoModifier, "", 16, 1, std::nullopt},
        KeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", 9, 0, std::nullopt},
        KeyCase{"F4", Qt::Key_F4, Qt::AltModifier, "", 115, 4, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PropertyBagTest, LeavesOutDefaultsKeepsOrderAndReadsKeysWithoutRegardToCase) {
  controls::PropertyBag bag;
  bag.write("Enabled", true, true);
  bag.write("ListWidth", int32_t{1500}, int32_t{3000});
  bag.write("Text", "Abbey", "");
  bag.write("Value", Variant::null(), Variant::null());
  // Two of the four writes equal their defaults and are dropped. The check is fatal because the
  // next lines index the entries.
  ASSERT_EQ(bag.entries().size(), 2u);
  EXPECT_EQ(bag.entries()[0].first, "ListWidth");
  EXPECT_EQ(bag.entries()[1].first, "Text");
  EXPECT_EQ(bag.read("listwidth", int32_t{0}), Variant(int32_t{1500}));
  // True was written above, so reading False shows that the bag holds no entry for it.
  EXPECT_EQ(bag.read("Enabled", false), Variant(false));  // missing: the default asked for
  EXPECT_FALSE(bag.contains("Value"));
}

// The expected system colours are taken from the running application's palette, since they vary
// with platform and theme.
TEST(OleColorTest, SystemColoursComeFromThePaletteOthersFromTheirBytes) {
  const QPalette palette = QApplication::palette();
  EXPECT_EQ(colorFromOle(ole::WindowBackground), palette.color(QPalette::Base));
  EXPECT_EQ(colorFromOle(ole::WindowText), palette.color(QPalette::Text));
  EXPECT_EQ(colorFromOle(ole::ButtonFace), palette.color(QPalette::Button));
  // The lowest byte is red: 0x99 red, 0x66 green, 0x33 blue, the reverse of the order in which
  // QColor's hexadecimal names are written.
  EXPECT_EQ(colorFromOle(0x00336699u), QColor(0x99, 0x66, 0x33));  // &H00BBGGRR
  // The trip through the signed type must keep the top bit, which makes the stored number
  // negative.
  EXPECT_EQ(oleFromLong(oleToLong(ole::ButtonFace)), ole::ButtonFace);
  EXPECT_LT(oleToLong(ole::ButtonFace), 0);  // kept as the signed value forms store
}

}  // namespace
}  // namespace pc::controls
