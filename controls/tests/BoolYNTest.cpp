// The Yes/No box: values, entry texts, the Delete key and saving.
#include <QComboBox>

#include "ControlFixture.h"
#include "common/tests/support/RaisedError.h"
#include "controls/core/ControlErrors.h"
#include "controls/yesno/BoolYN.h"

namespace pc::controls {
namespace {

using pc::testing::errorNumberOf;
using pc::testing::errorRaisedBy;

// Drives a Yes/No box in a shown window and checks how written values, entry texts, keys and list
// choices become an entry index and then a value again. Index 0 reads as True, 1 as False, and -1
// or an optional third entry as Null. SetUp starts recording property notices before the window is
// shown, so a test interested in one step's notices clears the list first.
class BoolYNTest : public testing::ControlFixture {
 protected:
  void SetUp() override {
    yn = new BoolYN(&window);
    yn->setGeometry(10, 10, 80, 24);
    recordNotices(*yn);
    showWindow();
  }
  // Reads the inner box, not ListText, because the two can differ: after a rejected list text the
  // old entries remain while ListText gives the new text.
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (int i = 0; i < yn->innerBox()->count(); ++i)
      out.push_back(yn->innerBox()->itemText(i).toStdString());
    return out;
  }
  BoolYN* yn = nullptr;
};

// The value read back may differ from the one written: 5 goes in and True comes out. The name
// becomes the test's suffix, so it must be unique and made of letters and digits.
struct ValueCase {
  const char* name;
  Variant written;
  int16_t index;
  Variant read;
};

class BoolYNValueTest : public BoolYNTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(BoolYNValueTest, SelectsTheEntryAndReadsItBack) {
  // Starting from entry 0 means the Null and Missing rows pass only if the write clears the
  // selection.
  yn->setValue(true);  // something selected before
  yn->setValue(GetParam().written);
  EXPECT_EQ(yn->ListIndex(), GetParam().index);
  EXPECT_EQ(yn->Value(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BoolYNValueTest,
    ::testing::Values(ValueCase{"True", true, 0, true}, ValueCase{"False", false, 1, false},
                      ValueCase{"Null", Variant::null(), -1, Variant::null()},
                      ValueCase{"Missing", Variant(), -1, Variant::null()},
                      ValueCase{"Five", int32_t{5}, 0, true},
                      ValueCase{"Zero", int16_t{0}, 1, false},
                      ValueCase{"TextTrue", "True", 0, true},
                      ValueCase{"NumericText", "0", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoolYNTest, TheDefaultEntriesAreYesAndNo) {
  EXPECT_EQ(entries(), (std::vector<std::string>{"Yes", "No"}));
  yn->setValue(true);
  EXPECT_EQ(yn->Text(), "Yes");
  // Comparing the whole list also proves that creating and showing the box raised no notice after
  // recording began.
  EXPECT_EQ(notices, std::vector<std::string>{"Value"});
}

TEST_F(BoolYNTest, TextThatIsNoBooleanRaisesTypeMismatchAndChangesNothing) {
  yn->setValue(false);
  notices.clear();
  EXPECT_EQ(errorNumberOf([&] { yn->setValue("abc"); }), pc::err::TypeMismatch);
  EXPECT_EQ(yn->Value(), Variant(false));
  EXPECT_TRUE(notices.empty());
}

// With two entries Null selects nothing; a third gives it an entry of its own, and choosing that
// entry reads back as Null whatever its text.
TEST_F(BoolYNTest, AThirdEntryStandsForNull) {
  yn->setListText("Yes|No|N/A");
  yn->setValue(Variant::null());
  EXPECT_EQ(yn->Text(), "N/A");
  yn->setValue(true);
  yn->setListIndex(2);  // the user's choice of N/A
  EXPECT_TRUE(yn->Value().isNull());
}

// Only the first two pipes separate entries, so the rest, "C|D", stays whole.
TEST_F(BoolYNTest, AFourthPartStaysInTheThirdEntry) {
  yn->setListText("A|B|C|D");
  EXPECT_EQ(entries(), (std::vector<std::string>{"A", "B", "C|D"}));
}

TEST_F(BoolYNTest, ListTextWithoutAPipeRaises340AndKeepsTheEntries) {
  // Entries other than the defaults, so that keeping them can be told from falling back to Yes and
  // No.
  yn->setListText("Ja|Nein");
  const auto error = errorRaisedBy([&] { yn->setListText("Yes"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number(), err::ListTextNeedsPipe);
  EXPECT_EQ(error->source(), "ListText");
  EXPECT_EQ(error->description(),
            "You must specify text for the Yes and No options separated by a | pipe");
  EXPECT_EQ(entries(), (std::vector<std::string>{"Ja", "Nein"}));
  EXPECT_EQ(yn->ListText(), "Yes");  // the rejected text is kept as the list text
}

TEST_F(BoolYNTest, AnEmptyListTextMeansYesAndNo) {
  yn->setListText("Yes|No|N/A");
  yn->setListText("");
  EXPECT_EQ(entries(), (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(yn->ListText(), "Yes|No");
  yn->setValue(Variant::null());  // no third entry any more
  EXPECT_EQ(yn->ListIndex(), -1);
}

TEST_F(BoolYNTest, DeleteClearsTheAnswerAndStillRaisesKeyDown) {
  std::vector<int16_t> downs;
  QObject::connect(yn, &BoolYN::KeyDown, [&](int16_t* code, int16_t*) { downs.push_back(*code); });
  yn->setValue(true);
  yn->setFocus();
  QTest::keyClick(yn->innerBox(), Qt::Key_Delete);
  EXPECT_TRUE(yn->Value().isNull());
  // 46 is the Windows key code for Delete, not Qt's own key value.
  EXPECT_EQ(downs, std::vector<int16_t>{46});
}

TEST_F(BoolYNTest, AWriteTheWindowRefusesChangesNothingSilently) {
  yn->setValue(true);
  // Installed after the first write, which must still get through; from here the callback's false
  // turns writes down without an error.
  yn->setEditRequest([](const std::string&) { return false; });
  notices.clear();
  yn->setValue(false);
  EXPECT_EQ(yn->Value(), Variant(true));
  EXPECT_TRUE(notices.empty());
}

TEST_F(BoolYNTest, AChoiceInTheListNotifiesValueBeforeClick) {
  std::vector<std::string> order;
  QObject::connect(yn, &UserControl::propertyChanged,
                   [&](const std::string& name) { order.push_back(name); });
  QObject::connect(yn, &BoolYN::Click, [&] { order.push_back("Click"); });
  // Qt emits this signal for a user's choice, not for an index set by code. Emitting it by hand
  // leaves the inner box's index alone, so only the order of the two signals is checked.
  emit yn->innerBox()->activated(1);
  EXPECT_EQ(order, (std::vector<std::string>{"Value", "Click"}));
}

TEST_F(BoolYNTest, VersionIgnoresWrites) {
  yn->setVersion("3.0");
  EXPECT_EQ(yn->Version(), "1.0.2");
}

TEST_F(BoolYNTest, AFontChangeFitsTheControlToTheListBox) {
  QFont big = yn->font();
  big.setPointSize(22);
  yn->setFont(big);
  EXPECT_EQ(yn->height(), yn->innerBox()->sizeHint().height());
  EXPECT_EQ(yn->innerBox()->height(), yn->height());
}

TEST_F(BoolYNTest, SavingLeavesOutDefaultsAndLoadingSelectsNothing) {
  yn->initProperties();
  PropertyBag bag;
  yn->writeProperties(bag);
  EXPECT_TRUE(bag.entries().empty());

  yn->setListText("Yes|No|N/A");
  yn->setValue(false);
  yn->Value();
  yn->writeProperties(bag);
  auto* loaded = new BoolYN(&window);
  loaded->readProperties(bag);
  EXPECT_EQ(loaded->ListText(), "Yes|No|N/A");
  EXPECT_EQ(loaded->ListIndex(), -1);  // until the data binding writes a value
  PropertyBag again;
  loaded->writeProperties(again);
  // The default asked for is Null, so False can only come from the bag: the loaded box carried the
  // saved value through although it shows no selection.
  EXPECT_EQ(again.read("Value", Variant::null()), Variant(false));
}

}  // namespace
}  // namespace pc::controls
