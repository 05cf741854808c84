// The combo box's list: bound IDs, filling, widths, layout, the about box and saving.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <vector>

#include "ControlFixture.h"
#include "common/tests/support/RaisedError.h"
#include "controls/combo/QCombo.h"
#include "controls/core/ControlErrors.h"

namespace pc::controls {
namespace {

using pc::testing::errorNumberOf;

// Tests the combo box as a list: finding entries by their item data, filling it from a string or
// from rows, sizing it, and saving it. make() builds a box in sorted or as-added order, and
// BoundIdTest adds three entries whose data repeat. Reading Text or BoundID can itself select a
// matching entry and correct the text, so tests that look at ListIndex first do so before such a
// read. Saving goes through a property bag that a second box then loads.
std::vector<std::string> entries(const QCombo& combo) {
  std::vector<std::string> out;
  // The 16-bit index is enough because a list holds at most 32,767 entries, and the loop ends when
  // `i` reaches that number.
  for (int16_t i = 0; i < combo.ListCount(); ++i) out.push_back(combo.List(i));
  return out;
}

class QComboListTest : public testing::ControlFixture {
 protected:
  void SetUp() override { showWindow(); }
  QCombo& make(ListOrder order) {
    // The box has two owners, this pointer and its parent window. `boxes` is a member of the
    // derived fixture and so is destroyed before the base's members, and a deleted widget takes
    // itself off its parent. References returned earlier stay good when the vector grows, since
    // only the pointers move.
    boxes.push_back(std::make_unique<QCombo>(order, &window));
    boxes.back()->setGeometry(10, 10, 200, 24);
    boxes.back()->show();
    return *boxes.back();
  }
  std::vector<std::unique_ptr<QCombo>> boxes;
};

// --- BoundID ------------------------------------------------------------------

class BoundIdTest : public QComboListTest {
 protected:
  void SetUp() override {
    QComboListTest::SetUp();
    combo = &make(ListOrder::AsAdded);
    combo->AddItemExtended("Abbey", 10);
    combo->AddItemExtended("Abbot", 20);
    combo->AddItemExtended("Bell", 20);
    // Recording starts after the entries are in, so filling the list adds no notices to those the
    // tests compare.
    recordNotices(*combo);
  }
  QCombo* combo = nullptr;
};

TEST_F(BoundIdTest, WritingADatumSelectsItsFirstEntry) {
  combo->setBoundID(20);
  EXPECT_EQ(combo->ListIndex(), 1);  // Abbot and Bell share 20: the lower index
  EXPECT_EQ(combo->Text(), "Abbot");
  EXPECT_EQ(combo->BoundID(), 20);
  EXPECT_EQ(notices, std::vector<std::string>{"BoundID"});
}

class BoundIdClearsTest : public BoundIdTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(BoundIdClearsTest, ZeroNegativeOrUnknownDataClearTheSelectionAndText) {
  // Selects an entry first; otherwise an empty box would pass without anything being cleared.
  combo->setBoundID(10);
  combo->setBoundID(GetParam());
  EXPECT_EQ(combo->ListIndex(), -1);
  EXPECT_EQ(combo->innerBox()->lineEdit()->text(), "");
  // 0 stands for "no entry selected", which is why it cannot be used to select an entry.
  EXPECT_EQ(combo->BoundID(), 0);
}

INSTANTIATE_TEST_SUITE_P(Values, BoundIdClearsTest, ::testing::Values(0, -5, 99));

TEST_F(BoundIdTest, AtDesignTimeAWriteRaises387AndChangesNothing) {
  // The entry is selected while still in user mode, because the write is refused once design time
  // is set.
  combo->setBoundID(10);
  notices.clear();
  combo->setUserMode(false);
  EXPECT_EQ(errorNumberOf([&] { combo->setBoundID(20); }), err::NotAtDesignTime);
  EXPECT_EQ(combo->ListIndex(), 0);
  EXPECT_TRUE(notices.empty());
}

TEST_F(BoundIdTest, AWriteTheWindowRefusesChangesNothing) {
  combo->setBoundID(10);
  // The window's answer decides: false for "BoundID" makes the write end quietly, without an error
  // and with the old selection.
  combo->setEditRequest([](const std::string& name) { return name != "BoundID"; });
  combo->setBoundID(20);
  EXPECT_EQ(combo->BoundID(), 10);
}

TEST_F(BoundIdTest, TypingOverASelectedEntryLeavesNoEntrySelected) {
  combo->setBoundID(10);
  combo->innerBox()->lineEdit()->setText("Abbez");
  EXPECT_EQ(combo->ListIndex(), -1);
  EXPECT_EQ(combo->BoundID(), 0);  // a text not in the list has no ID
  combo->innerBox()->lineEdit()->setText("bell");
  // The typed "bell" was not selected until now. Reading BoundID looks it up without regard to
  // case, selects the entry and puts its own spelling in the box.
  EXPECT_EQ(combo->BoundID(), 20);  // the read matches first
  EXPECT_EQ(combo->innerBox()->lineEdit()->text(), "Bell");
}

TEST_F(BoundIdTest, WritingTextDoesNotMatchButReadingItDoes) {
  combo->setText("abbot");
  // Must be checked before Text is read, since that read makes the match and moves ListIndex to 1.
  EXPECT_EQ(combo->ListIndex(), -1);
  EXPECT_EQ(combo->Text(), "Abbot");
  EXPECT_EQ(combo->ListIndex(), 1);
  EXPECT_EQ(notices, (std::vector<std::string>{"Text", "Text"}));  // the write, then the match
}

// --- Filling the list -----------------------------------------------------------

struct FillCase {
  const char* name;
  // A std::string, not a char pointer, because one case holds NUL characters that would end a C
  // string early.
  std::string list;
  std::string separator;
  bool ignoreBlanks;
  ListOrder order;
  std::vector<std::string> entries;
};

class FillFromStringTest : public QComboListTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillFromStringTest, AddsThePiecesBetweenSeparators) {
  const FillCase& c = GetParam();
  QCombo& combo = make(c.order);
  combo.FillFromString(c.list, c.separator, c.ignoreBlanks);
  EXPECT_EQ(entries(combo), c.entries);
}

using namespace std::string_literals;

// Sorting compares text, so "10" and "15" come before "5". The NUL case needs the `s` suffix to
// keep its full length, and the blank piece after its last NUL is dropped. An empty list gives no
// entry even when blanks are kept, and an empty separator gives the whole string as one entry.
INSTANTIATE_TEST_SUITE_P(
    Lists, FillFromStringTest,
    ::testing::Values(
        FillCase{"BlankPiecesLeftOut", "a;b;;c", ";", true, ListOrder::Sorted, {"a", "b", "c"}},
        FillCase{"BlankPiecesKept", "a;b;;c", ";", false, ListOrder::AsAdded, {"a", "b", "", "c"}},
        FillCase{"SortedAsText", "5:10:15", ":", true, ListOrder::Sorted, {"10", "15", "5"}},
        FillCase{"UnsortedAsGiven", "5:10:15", ":", true, ListOrder::AsAdded, {"5", "10", "15"}},
        FillCase{"NulSeparatedGrades", "A\0B\0"s, "\0"s, true, ListOrder::AsAdded, {"A", "B"}},
        FillCase{"SortingIgnoresCase", "beta;Alpha;alpha;Gamma", ";", true, ListOrder::Sorted,
                 {"Alpha", "alpha", "beta", "Gamma"}},
        FillCase{"EmptyList", "", ";", false, ListOrder::Sorted, {}},
        FillCase{"EmptySeparatorKeepsTheListWhole", "a;b", "", true, ListOrder::Sorted, {"a;b"}},
        FillCase{"SeparatorComparedExactly", "aXbxc", "x", true, ListOrder::AsAdded,
                 {"aXb", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QComboListTest, ClearingFirstEmptiesListAndTextEvenForAnEmptyString) {
  QCombo& combo = make(ListOrder::Sorted);
  combo.FillFromString("a;b");
  combo.setText("a");
  // The last argument asks for clearing first. It takes effect although there is nothing to add,
  // and it empties the text as well as the entries.
  combo.FillFromString("", ";", true, true);
  EXPECT_EQ(combo.ListCount(), 0);
  EXPECT_EQ(combo.Text(), "");
}

TEST_F(QComboListTest, TooManyPiecesFailWithOverflowBeforeTheListChanges) {
  QCombo& combo = make(ListOrder::AsAdded);
  combo.AddItem("kept");
  std::string list(32767, ';');  // 32,768 pieces, one more than the list can count
  // Clearing first was requested, yet "kept" survives: the pieces are counted before anything is
  // removed, so a failed fill loses no data.
  EXPECT_EQ(errorNumberOf([&] { combo.FillFromString(list, ";", false, true); }), pc::err::Overflow);
  EXPECT_EQ(entries(combo), std::vector<std::string>{"kept"});
  // 32,766 separators leave 32,767 pieces, the largest signed 16-bit count. Blanks are kept here,
  // otherwise none of them would be added.
  list.pop_back();  // 32,767 pieces fit
  combo.FillFromString(list, ";", false, true);
  EXPECT_EQ(combo.ListCount(), 32767);
}

TEST_F(QComboListTest, AddItemExtendedPutsTheDatumWhereTheSortedEntryLanded) {
  QCombo& combo = make(ListOrder::Sorted);
  combo.AddItemExtended("Miner", 1);
  combo.AddItemExtended("Deputy", 2);
  combo.AddItemExtended("Overman", 3);
  EXPECT_EQ(combo.NewIndex(), 2);
  EXPECT_EQ(entries(combo), (std::vector<std::string>{"Deputy", "Miner", "Overman"}));
  // "Miner" was added first at index 0 and moved to 1 when "Deputy" sorted in before it; the datum
  // moved along with its entry.
  EXPECT_EQ(combo.ItemData(0), 2);
  EXPECT_EQ(combo.ItemData(1), 1);
  // Sorted in, "First" would stand between "Deputy" and "Miner"; the explicit index overrides
  // that.
  combo.AddItemExtended("First", 9, int16_t{0});  // an index puts it there, unsorted
  EXPECT_EQ(combo.List(0), "First");
  EXPECT_EQ(combo.ItemData(0), 9);
  // Four entries have the indexes 0 to 3, so 4 is the first one outside.
  EXPECT_EQ(errorNumberOf([&] { (void)combo.ItemData(4); }), err::InvalidArrayIndex);
}

// Rows held in memory, as a query result hands them over.
class RowSource : public RecordSource {
 public:
  RowSource(std::initializer_list<std::vector<Variant>> rows) : rows_(rows) {}
  void MoveFirst() override { row_ = 0; }
  bool atEnd() const override { return row_ >= rows_.size(); }
  void MoveNext() override { ++row_; }
  // at() throws for a row or column that does not exist, so a wrong column number fails loudly
  // instead of reading stray memory.
  Variant column(int16_t index) const override { return rows_.at(row_).at(index); }

 private:
  std::vector<std::vector<Variant>> rows_;
  size_t row_ = 0;
};

TEST_F(QComboListTest, FillFromRsAddsAColumnWithItsItemData) {
  QCombo& combo = make(ListOrder::Sorted);
  combo.AddItem("old");
  RowSource rows{{int32_t{3}, "Fitter"}, {int32_t{1}, "Collier"}};
  // Column 1 gives the text and column 0 the item data. The fill replaces the list, so "old" is
  // gone.
  combo.FillFromRS(rows, 1, 0);
  EXPECT_EQ(entries(combo), (std::vector<std::string>{"Collier", "Fitter"}));
  EXPECT_EQ(combo.ItemData(0), 1);
  EXPECT_EQ(combo.ItemData(1), 3);
}

TEST_F(QComboListTest, FillFromRsStopsAtANullKeepingTheRowsBefore) {
  QCombo& combo = make(ListOrder::AsAdded);
  RowSource rows{{"Collier", "x"}, {Variant::null(), "y"}, {"Fitter", "z"}};
  // A data column of -1 means that no item data is read. The rows are added one at a time, so
  // "Collier" is already in when the Null stops the fill, and "Fitter" is never reached.
  EXPECT_EQ(errorNumberOf([&] { combo.FillFromRS(rows, 0, -1); }), pc::err::InvalidUseOfNull);
  EXPECT_EQ(entries(combo), std::vector<std::string>{"Collier"});
  RowSource badData{{"Collier", "seven"}};
  // "seven" cannot be converted to the number that item data needs.
  EXPECT_EQ(errorNumberOf([&] { combo.FillFromRS(badData, 0, 1); }), pc::err::TypeMismatch);
}

// --- Width, layout and the about box ----------------------------------------------

TEST_F(QComboListTest, ListWidthIsSentInPixelsAndRememberedAsThePlatformAnswers) {
  QCombo& combo = make(ListOrder::Sorted);
  combo.resize(50, combo.height());
  combo.setListWidth(1500);
  // At 15 twips a pixel, 1500 twips are 100 pixels.
  EXPECT_EQ(combo.innerBox()->view()->minimumWidth(), 100);
  EXPECT_EQ(combo.ListWidth(), 1500);
  combo.setListWidth(300);  // narrower than the box: the list keeps the box's 50 pixels
  // 300 twips would be 20 pixels. The property reports the width that took effect, 50 pixels times
  // 15, and not the one asked for.
  EXPECT_EQ(combo.ListWidth(), 750);
  PropertyBag bag;
  combo.writeProperties(bag);
  EXPECT_FALSE(bag.contains("ListWidth"));  // the box's own width is the default
}

TEST_F(QComboListTest, ListWidthFollowsTheScreensResolutionRoundingHalvesToEven) {
  desktop.dotsPerInch = 120;  // 12 twips a pixel
  QCombo& combo = make(ListOrder::Sorted);
  // A box one pixel wide keeps its own width from overriding the very narrow list widths tested
  // below.
  combo.resize(1, combo.height());
  combo.setListWidth(30);  // 2.5 pixels
  EXPECT_EQ(combo.innerBox()->view()->minimumWidth(), 2);
  combo.setListWidth(42);  // 3.5 pixels
  EXPECT_EQ(combo.innerBox()->view()->minimumWidth(), 4);
  // Four pixels times 12 twips: the property reads back the rounded width, not the 42 that was
  // written.
  EXPECT_EQ(combo.ListWidth(), 48);
}

TEST_F(QComboListTest, TheControlIsAlwaysAsTallAsItsBox) {
  QCombo& combo = make(ListOrder::Sorted);
  const int boxHeight = combo.innerBox()->sizeHint().height();
  combo.resize(200, 133);  // 2000 twips
  // The requested height is dropped in favour of the inner box's preferred height, so only a font
  // change can make the control taller.
  EXPECT_EQ(combo.height(), boxHeight);
  QFont big = combo.font();
  big.setPointSize(24);
  combo.setFont(big);
  EXPECT_GT(combo.height(), boxHeight);
  EXPECT_EQ(combo.height(), combo.innerBox()->height());
  combo.resize(0, combo.height());
  // A width of 0 is replaced by the inner box's preferred width, so the control cannot shrink to
  // nothing.
  EXPECT_EQ(combo.width(), combo.innerBox()->sizeHint().width());
}

TEST_F(QComboListTest, TheAboutBoxNamesTheMakerAndVersion) {
  make(ListOrder::Sorted).AboutBox();
  // Stops the test here if no message came, because the next lines index the first one.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].prompt, "Quorvane Limited's Auto Matching Combo Box 2.1.7");
  EXPECT_EQ(messages.shown[0].style, mb::OkOnly);
}

TEST_F(QComboListTest, SixteenBitPropertiesRefuseValuesOutOfRange) {
  QCombo& combo = make(ListOrder::Sorted);
  EXPECT_EQ(errorNumberOf([&] { combo.setMousePointer(40000); }), pc::err::Overflow);
  EXPECT_EQ(errorNumberOf([&] { combo.setAppearance(-40000); }), pc::err::Overflow);
  // The refused write left the default in place; nothing was cut to 16 bits and stored.
  EXPECT_EQ(combo.Appearance(), qvr3D);
}

// --- Saving with the form -----------------------------------------------------------

TEST_F(QComboListTest, ANewBoxSavesNothingAndAnEmptyListNoListKeys) {
  QCombo& combo = make(ListOrder::Sorted);
  combo.initProperties();
  PropertyBag bag;
  combo.writeProperties(bag);
  // Nothing is written while every property has its default value, not even a list count of zero.
  EXPECT_TRUE(bag.entries().empty());
}

TEST_F(QComboListTest, SavedPropertiesLoadIntoANewBox) {
  QCombo& saved = make(ListOrder::AsAdded);
  saved.initProperties();  // as first placed on the form
  saved.AddItemExtended("Collier", 4);
  saved.AddItem("Fitter");
  int32_t mode = qvrBindID;
  saved.setBindMode(mode);
  saved.setNotInListOption(qvrqcRaiseEvent);
  saved.setNotInListMsg("No grade %T");
  saved.setAllowEmpty(false);
  saved.setEnabled(false);
  PropertyBag bag;
  saved.writeProperties(bag);
  // Only the keys are collected, in the order they were written, so the comparison fixes the order
  // as well as the set. "Fitter" was added without a datum and therefore has no ItemData1.
  std::vector<std::string> keys;
  for (const auto& [key, value] : bag.entries()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Enabled", "StoredListCount", "List0", "ItemData0",
                                            "List1", "BindMode", "NotInListOption",
                                            "NotInListMessage", "AllowEmpty"}));

  QCombo& loaded = make(ListOrder::AsAdded);
  loaded.readProperties(bag);
  EXPECT_EQ(entries(loaded), (std::vector<std::string>{"Collier", "Fitter"}));
  EXPECT_EQ(loaded.ItemData(0), 4);
  EXPECT_EQ(loaded.BindMode(), qvrBindID);
  EXPECT_EQ(loaded.NotInListOption(), qvrqcRaiseEvent);
  EXPECT_EQ(loaded.NotInListMsg(), "No grade %T");
  EXPECT_FALSE(loaded.AllowEmpty());
  // A load disables the inner box only; the control reads enabled until written.
  EXPECT_FALSE(loaded.innerBox()->isEnabled());
  // Enabled and the inner box disagree after a load, so code that needs the real state of a
  // freshly loaded control has to look at the inner box.
  EXPECT_TRUE(loaded.Enabled());
  loaded.setEnabled(true);
  EXPECT_TRUE(loaded.innerBox()->isEnabled());
}

}  // namespace
}  // namespace pc::controls
