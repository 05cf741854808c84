// Typing into the date picker: what counts as a date, and when it becomes the Value.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "ControlFixture.h"
#include "controls/datepick/DateBox.h"
#include "controls/datepick/DateEntry.h"
#include "controls/datepick/DatePick.h"

namespace pc::controls {
namespace {

// Covers the way from typed text to the picker's Value. The first part feeds three strings to
// parseDateEntry, which answers whether they form an acceptable entry and which value they give.
// The second part types into a real picker and watches the boxes, the Change count, the notices
// and the data-changed flag. Reading Value is not passive: it rewrites the boxes in standard form,
// or puts the old date back over an invalid entry, so the order of the checks matters in these
// tests.
struct ParseCase {
  const char* name;
  const char* day;
  const char* month;
  const char* year;
  bool valid;
  Variant value;  // Null, or the date
};

class ParseDateEntryTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDateEntryTest, AcceptsOnlyEmptyOrRealDatesWithAFullYear) {
  const ParseCase& c = GetParam();
  const DateEntry entry = parseDateEntry(c.day, c.month, c.year);
  EXPECT_EQ(entry.valid, c.valid);
  // The value is compared for rejected entries too: they carry Null, the same as three empty
  // boxes, so only `valid` tells the two apart.
  EXPECT_EQ(entry.value, c.value);
}

const Variant kNull = Variant::null();

// 2000 is divisible by 400 and has a 29 February; 1900 is divisible by 100 only and has none. A
// year of "01" is refused and not expanded to 2001, while "0100" is the year 100. 40000 does not
// fit in a signed 16-bit number and must be refused rather than wrap to a negative year.
INSTANTIATE_TEST_SUITE_P(
    Entries, ParseDateEntryTest,
    ::testing::Values(
        ParseCase{"AllEmptyIsNull", "", "", "", true, kNull},
        ParseCase{"PlainDate", "1", "2", "2001", true, Date::fromYmd(2001, 2, 1)},
        ParseCase{"ThirtyFirstOfFebruary", "31", "02", "2001", false, kNull},
        ParseCase{"LeapDay2000", "29", "02", "2000", true, Date::fromYmd(2000, 2, 29)},
        ParseCase{"NoLeapDay1900", "29", "02", "1900", false, kNull},
        ParseCase{"TwoDigitYear", "1", "1", "01", false, kNull},
        ParseCase{"OneDigitYear", "1", "1", "5", false, kNull},
        ParseCase{"YearOneHundred", "1", "1", "0100", true, Date::fromYmd(100, 1, 1)},
        ParseCase{"Year9999", "31", "12", "9999", true, Date::fromYmd(9999, 12, 31)},
        ParseCase{"MonthThirteen", "1", "13", "2001", false, kNull},
        ParseCase{"DayZero", "00", "1", "2001", false, kNull},
        ParseCase{"OneBoxEmpty", "1", "", "2001", false, kNull},
        ParseCase{"Letters", "1", "Feb", "2001", false, kNull},
        ParseCase{"BeyondSixteenBits", "1", "1", "40000", false, kNull},
        ParseCase{"NegativeYear", "1", "1", "-2001", false, kNull}),
    [](const auto& info) { return std::string(info.param.name); });

// The second line edit gives the focus somewhere to go, so that a test can make a picker box gain
// it anew. `changes` counts Change signals apart from `notices`, because a program's write gives a
// notice but no Change.
class DatePickEntryTest : public testing::ControlFixture {
 protected:
  void SetUp() override {
    picker = new DatePick(&window);
    picker->move(10, 10);
    other = new QLineEdit(&window);
    other->setGeometry(10, 60, 100, 24);
    recordNotices(*picker);
    QObject::connect(picker, &DatePick::Change, [this] { ++changes; });
    showWindow();
  }
  // Reads the widgets directly and not through Value, which would alter the very texts being
  // checked.
  std::vector<QString> boxTexts() const {
    return {picker->dayBox()->text(), picker->monthBox()->text(), picker->yearBox()->text()};
  }

  DatePick* picker = nullptr;
  QLineEdit* other = nullptr;
  int changes = 0;
};

TEST_F(DatePickEntryTest, ValueIsEmptyUntilAssigned) {
  // Empty is the state before any value was given; it differs from Null, which stands for "no
  // date".
  EXPECT_TRUE(picker->Value().isEmpty());
}

TEST_F(DatePickEntryTest, ATypedDateIsTheValueAndShowsInStandardFormOnceRead) {
  QTest::keyClicks(picker->dayBox(), "1");
  QTest::keyClicks(picker->monthBox(), "2");
  QTest::keyClicks(picker->yearBox(), "2001");
  // Has to come before Value is read: the read on the next line turns "1" and "2" into "01" and
  // "02".
  EXPECT_EQ(boxTexts(), (std::vector<QString>{"1", "2", "2001"}));
  EXPECT_EQ(picker->Value(), Variant(Date::fromYmd(2001, 2, 1)));
  EXPECT_EQ(boxTexts(), (std::vector<QString>{"01", "02", "2001"}));
  EXPECT_EQ(changes, 6);  // one for every character typed
}

TEST_F(DatePickEntryTest, AYearTypedDigitByDigitCommitsOnceItIsAFullYear) {
  QTest::keyClicks(picker->dayBox(), "1");
  QTest::keyClicks(picker->monthBox(), "2");
  // The flag and notices are reset only after day and month are in, so what follows is due to the
  // year's digits alone.
  picker->setDataChanged(false);
  notices.clear();
  QTest::keyClicks(picker->yearBox(), "2");
  QTest::keyClicks(picker->yearBox(), "0");
  EXPECT_EQ(count("Value"), 0);  // "2" and "20" are no full years
  EXPECT_FALSE(picker->dataChanged());
  QTest::keyClicks(picker->yearBox(), "0");
  // "200" already counts as a full year, so the date is committed at the third digit and again at
  // the fourth.
  EXPECT_EQ(count("Value"), 1);
  EXPECT_TRUE(picker->dataChanged());
  EXPECT_EQ(picker->Value(), Variant(Date::fromYmd(200, 2, 1)));
  picker->setDataChanged(false);
  QTest::keyClicks(picker->yearBox(), "1");
  EXPECT_TRUE(picker->dataChanged());
  EXPECT_EQ(picker->Value(), Variant(Date::fromYmd(2001, 2, 1)));
}

TEST_F(DatePickEntryTest, AnInvalidEntryKeepsTheValueUntilReadingPutsItBack) {
  picker->setValue(Date::fromYmd(2005, 4, 30));
  // The month has to change before the year. 30/02/2005, 31/02/2005 and 31/02/2001 are all no
  // dates, whereas changing the year first would pass through 30/04/2001, a real date that would
  // become the Value.
  picker->monthBox()->setText("02");  // every step on the way is invalid too
  picker->dayBox()->setText("31");
  picker->yearBox()->setText("2001");
  EXPECT_FALSE(picker->ValidDate());
  // ValidDate has just been asked and the typed text still stands; only the read of Value below
  // restores 30/04/2005.
  EXPECT_EQ(boxTexts(), (std::vector<QString>{"31", "02", "2001"}));
  EXPECT_EQ(picker->Value(), Variant(Date::fromYmd(2005, 4, 30)));
  EXPECT_EQ(boxTexts(), (std::vector<QString>{"30", "04", "2005"}));
}

TEST_F(DatePickEntryTest, ASeparatorMovesToTheNextBoxWithItsContentSelected) {
  picker->setValue(Date::fromYmd(2005, 3, 14));
  // Takes the focus away first, so that the day box gains it on the next line and selects its
  // "14", which "12" then replaces.
  other->setFocus();
  picker->dayBox()->setFocus();
  QTest::keyClicks(picker->dayBox(), "12/");
  EXPECT_EQ(picker->dayBox()->text(), "12");
  EXPECT_TRUE(picker->monthBox()->hasFocus());
  EXPECT_EQ(picker->monthBox()->selectedText(), "03");
  QTest::keyClicks(picker->monthBox(), "4.");
  EXPECT_TRUE(picker->yearBox()->hasFocus());
  QTest::keyClicks(picker->yearBox(), "-");  // the year box has no next box
  EXPECT_TRUE(picker->yearBox()->hasFocus());
  // The month still reads "4", not "04", because nothing has read Value since it was typed.
  EXPECT_EQ(boxTexts(), (std::vector<QString>{"12", "4", "2005"}));
}

TEST_F(DatePickEntryTest, OnlyDigitsAndBackspaceReachTheBoxes) {
  // A digit is used on purpose: if the paste worked, the "7" would pass as a digit and show up
  // next to the "1".
  QGuiApplication::clipboard()->setText("7");
  picker->dayBox()->setFocus();
  QTest::keyClicks(picker->dayBox(), "a1+");
  QTest::keyClick(picker->dayBox(), Qt::Key_V, Qt::ControlModifier);  // Ctrl+V types 22: dropped
  EXPECT_EQ(picker->dayBox()->text(), "1");
  QTest::keyClick(picker->dayBox(), Qt::Key_Backspace);
  EXPECT_EQ(picker->dayBox()->text(), "");
}

TEST_F(DatePickEntryTest, WritingTheSameDateAgainLeavesTheBoxesAndFlagButNotifies) {
  const Date date = Date::fromYmd(2005, 3, 14);
  picker->setValue(date);
  EXPECT_TRUE(picker->dataChanged());
  picker->setDataChanged(false);
  // The invalid text leaves the stored date as it was, so the write below meets an equal value and
  // does not refresh the boxes.
  picker->dayBox()->setText("99");  // an invalid entry
  notices.clear();
  picker->setValue(date);
  EXPECT_EQ(picker->dayBox()->text(), "99");
  EXPECT_FALSE(picker->dataChanged());
  // The notice is sent even though nothing was stored, so a listener cannot take it as proof of a
  // change.
  EXPECT_EQ(notices, std::vector<std::string>{"Value"});
}

TEST_F(DatePickEntryTest, WritingWhatIsNoDateStoresNull) {
  picker->setValue(Date::fromYmd(2005, 3, 14));
  changes = 0;
  picker->setValue("next Tuesday");
  EXPECT_TRUE(picker->Value().isNull());
  EXPECT_EQ(boxTexts(), (std::vector<QString>{"", "", ""}));
  // A plain number is not taken for a date, although it could be read as a count of days.
  picker->setValue(int32_t{5});
  EXPECT_TRUE(picker->Value().isNull());
  picker->setValue("01/02/2001");  // text reading as a date is kept as the text
  // Value can therefore hold text and not only a Date or Null. The boxes show it read day first:
  // day 01, month 02.
  EXPECT_EQ(picker->Value(), Variant("01/02/2001"));
  EXPECT_EQ(boxTexts(), (std::vector<QString>{"01", "02", "2001"}));
  picker->setValue(Variant());  // missing: Null
  EXPECT_TRUE(picker->Value().isNull());
  EXPECT_EQ(changes, 0);  // writes raise no Change
}

TEST_F(DatePickEntryTest, EmptyingAllThreeBoxesGivesNull) {
  picker->setValue(Date::fromYmd(2001, 2, 1));
  for (DateBox* box : {picker->dayBox(), picker->monthBox(), picker->yearBox()}) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
  }
  // One Change for each box. After the first and second the entry is incomplete; only with all
  // three empty does it count as valid again.
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(picker->ValidDate());
  EXPECT_TRUE(picker->Value().isNull());
}

TEST_F(DatePickEntryTest, TheControlHandsItsFocusToTheDayBoxWhichSelectsItAll) {
  picker->setValue(Date::fromYmd(2005, 3, 14));
  other->setFocus();
  picker->setFocus();
  EXPECT_TRUE(picker->dayBox()->hasFocus());
  EXPECT_EQ(picker->dayBox()->selectedText(), "14");
  // A click selects the whole box just as the keyboard focus does, so the next digit replaces the
  // old number.
  QTest::mouseClick(picker->yearBox(), Qt::LeftButton);
  EXPECT_EQ(picker->yearBox()->selectedText(), "2005");
}

TEST_F(DatePickEntryTest, BlanksAroundATypedNumberAreTrimmedWithoutAChange) {
  picker->dayBox()->setText(" 1");
  picker->monthBox()->setText("2 ");
  changes = 0;
  picker->yearBox()->setText("2001");
  EXPECT_EQ(boxTexts(), (std::vector<QString>{"1", "2", "2001"}));
  // Only the new year text counts. Resetting `changes` just before keeps the two earlier texts out
  // of the sum.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(picker->ValidDate());
}

TEST_F(DatePickEntryTest, ANewPickerOnAFormShowsToday) {
  // This step is what gives a new picker its date; without it Value stays Empty.
  picker->initProperties();
  EXPECT_EQ(picker->Value(), Variant(today()));
  EXPECT_TRUE(picker->ValidDate());
}

}  // namespace
}  // namespace pc::controls
