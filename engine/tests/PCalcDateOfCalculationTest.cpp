// The date of calculation: what its write stores, the seven index series
// it loads, and a date that cannot be loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/tests/support/TempFolder.h"
#include "engine/tests/IndexSeriesFake.h"

namespace pc::engine {
namespace {

class DateOfCalculation : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setPCDataLink(data);
    engine.Reset();
  }
  void writeDoC(const Variant& value) { TestPeer::write(engine, "DoC", value); }

  TodayIs today{ymd(2024, 5, 17)};
  std::shared_ptr<IndexSeriesData> data = std::make_shared<IndexSeriesData>();
  PCalc engine;
};

// The series of the date, in the order the additional increases need (the
// MPS payment increases before them), each once; the SERPS series by the
// tax year of the date.
const std::vector<std::string> kLoadsOf14March2005 = {
    "LoadDeferIncrease(2005)",
    "LoadMPSPaymentIncrease(2005-03-14)",
    "LoadCMCPSPaymentIncrease(2005-03-14)",
    "LoadMPSAdditionalIncrease(2005-03-14)",
    "LoadSERPSRF(2004)",
    "LoadBCSSSExtraPIF(2005-03-14)",
    "LoadMPSExtraDeferIncrease(2005-03-14)",
};

// 14 March 2005 18:30 is day 38425 and three quarters of the next.
TEST_F(DateOfCalculation, ADateWithATimeIsStoredAsItsDayAndLoadsTheSeriesOnce) {
  writeDoC(38425.77);
  EXPECT_EQ(engine.DoC(), ymd(2005, 3, 14));
  EXPECT_EQ(engine.getProperty("DoC"), Variant(ymd(2005, 3, 14)));
  EXPECT_EQ(engine.getProperty("YoDoC"), Variant(int16_t{2005}));
  EXPECT_DOUBLE_EQ(engine.getProperty("YDoCP").toDouble(), 0.2);  // 73 / 365
  EXPECT_EQ(data->calls, kLoadsOf14March2005);
}

// A link that names no database cannot tell when its data change, so
// every write loads afresh, even of the same date.
TEST_F(DateOfCalculation, EveryWriteReloadsEverySeriesOfALinkWithoutADatabase) {
  writeDoC(ymd(2005, 3, 14));
  data->mpsPayment = {indexRow(ymd(2004, 4, 1), 3.0, 100)};
  writeDoC(ymd(2005, 3, 14));
  EXPECT_EQ(data->calls.size(), 2 * kLoadsOf14March2005.size());
  EXPECT_EQ(engine.GetIncreaseInPayment(ymd(2005, 1, 1)), 100);
}

// The series of a date are kept across cases while the link, its database
// and today stay the same: a case cleared by Reset has none, and the next
// write of that date takes the kept ones back without asking the link.
TEST_F(DateOfCalculation, SeriesAreKeptForTheSameDataAndDate) {
  pc::testing::TempFolder folder;
  const auto file = folder / "PENDATA.MDB";
  const auto write = [](const std::filesystem::path& path, const char* text) {
    std::ofstream(path, std::ios::binary) << text;
  };
  write(file, "the data");
  data->setPensionDatabase(file.string());
  data->mpsPayment = {indexRow(ymd(2004, 4, 1), 3.0, 100), indexRow(ymd(2003, 4, 1), 2.0, 103)};
  data->defer = {{10.0, 90.0, 12.0}};
  data->serpsRF = {indexRow(ymd(2004, 4, 6), 2.5, 1.0)};
  const size_t once = kLoadsOf14March2005.size();
  writeDoC(ymd(2005, 3, 14));
  const size_t rows = TestPeer::indexRows(engine);
  writeDoC(ymd(2005, 3, 14));
  EXPECT_EQ(data->calls.size(), once);

  engine.Reset();
  EXPECT_EQ(TestPeer::indexRows(engine), 0u);
  writeDoC(ymd(2005, 3, 14));
  EXPECT_EQ(data->calls.size(), once);
  EXPECT_EQ(TestPeer::indexRows(engine), rows);
  EXPECT_EQ(engine.GetIncreaseInPayment(ymd(2003, 6, 1)), 103);

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"another date", [&] { writeDoC(ymd(2005, 3, 15)); }},
      {"the date before it again", [&] { writeDoC(ymd(2005, 3, 14)); }},
      {"the database file written again",
       [&] {
         write(file, "the data, changed");
         writeDoC(ymd(2005, 3, 14));
       }},
      {"the database file replaced",
       [&] {
         write(folder / "new.mdb", "the data, changed");  // as long, a new file
         std::filesystem::rename(folder / "new.mdb", file);
         writeDoC(ymd(2005, 3, 14));
       }},
      {"the file of a connection string written again",
       [&] {
         data->setPensionDatabase("Driver=SQLite3;Database=" + file.string() + ";NoCreat=1");
         writeDoC(ymd(2005, 3, 14));
         write(file, "the data, changed again");
         writeDoC(ymd(2005, 3, 14));
       }},
      {"another database on the link",
       [&] {
         data->setPensionDatabase("other.mdb");
         writeDoC(ymd(2005, 3, 14));
       }},
      {"another day today",
       [&] {
         TodayIs tomorrow{ymd(2024, 5, 18)};
         writeDoC(ymd(2005, 3, 14));
       }},
  };
  size_t loads = once;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    // Only the first visit of 14 March 2005 at the other date was kept.
    if (std::string_view(change.what) != "the date before it again") loads += once;
    if (std::string_view(change.what).starts_with("the file of a")) loads += once;  // two texts
    EXPECT_EQ(data->calls.size(), loads);
  }

  // A new link with other data: its own series, though named alike.
  auto other = std::make_shared<IndexSeriesData>();
  other->setPensionDatabase("other.mdb");
  other->mpsPayment = {indexRow(ymd(2004, 4, 1), 3.0, 100), indexRow(ymd(2003, 4, 1), 2.0, 109)};
  engine.setPCDataLink(other);
  engine.Reset();
  writeDoC(ymd(2005, 3, 14));
  EXPECT_EQ(other->calls.size(), once);
  EXPECT_EQ(engine.GetIncreaseInPayment(ymd(2003, 6, 1)), 109);

  // An empty year-indexed series leaves its offset unset: never kept.
  other->serpsRF.clear();
  writeDoC(ymd(2006, 1, 2));
  writeDoC(ymd(2006, 1, 2));
  EXPECT_EQ(other->calls.size(), 3 * once);
}

TEST_F(DateOfCalculation, NoDateIsReadableUntilOneIsWritten) {
  PCalc fresh;
  EXPECT_EQ(raisedBy([&] { fresh.getProperty("DoC"); }).number, err::InvalidPropertyValue);
  EXPECT_EQ(raisedBy([&] { engine.DoC(); }).number, err::InvalidPropertyValue);

  writeDoC(ymd(2005, 3, 14));
  engine.Reset();
  EXPECT_EQ(raisedBy([&] { engine.DoC(); }).number, err::InvalidPropertyValue);
  EXPECT_EQ(TestPeer::indexRows(engine), 0u);
}

// Writing no date clears the date and its year without asking for data.
TEST_F(DateOfCalculation, WritingNoDateLeavesNoDateAndLoadsNothing) {
  writeDoC(ymd(2005, 3, 14));
  data->calls.clear();
  writeDoC(Date());
  EXPECT_EQ(raisedBy([&] { engine.DoC(); }).number, err::InvalidPropertyValue);
  EXPECT_EQ(engine.YoDoC(), 0);
  EXPECT_EQ(engine.YDoCP(), 0.0);
  EXPECT_TRUE(data->calls.empty());
}

// A date whose series cannot be loaded is no date at all: the error reaches
// the writer through the DoC write, and neither the date, its year nor any
// series (of this date or the one before) is left to read.
TEST_F(DateOfCalculation, ADateWhoseSeriesFailToLoadIsNotSet) {
  struct Failure {
    const char* what;
    std::function<void(IndexSeriesData&)> arrange;
    int32_t number;
  };
  const Failure failures[] = {
      {"a data source error in the first loader",
       [](IndexSeriesData& d) {
         d.beforeLoad = [](const std::string& name) {
           if (name == "LoadDeferIncrease") raiseError(920, "PCData:LoadDeferIncrease");
         };
       },
       920},
      {"a data source error in the last loader",
       [](IndexSeriesData& d) {
         d.beforeLoad = [](const std::string& name) {
           if (name == "LoadMPSExtraDeferIncrease") raiseError(err::Overflow);
         };
       },
       err::Overflow},
      // An additional increase measured against the payment index of a day
      // before every payment increase: that index is 0.
      {"an additional increase before every payment increase",
       [](IndexSeriesData& d) {
         d.additional = {additionalRow(ymd(2004, 10, 1), 2.0, 1, ymd(2001, 3, 31))};
       },
       err::DivisionByZero},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.what);
    auto failing = std::make_shared<IndexSeriesData>();
    failing->mpsPayment = {indexRow(ymd(2004, 4, 1), 3.0, 100),
                           indexRow(ymd(2003, 4, 1), 2.0, 103)};
    failing->defer = {{10.0, 90.0, 12.0}};
    PCalc bound;
    bound.setPCDataLink(failing);
    TestPeer::write(bound, "DoC", ymd(2004, 12, 31));
    ASSERT_GT(TestPeer::indexRows(bound), 0u);

    f.arrange(*failing);
    const Raised e = raisedBy([&] { TestPeer::write(bound, "DoC", ymd(2005, 3, 14)); });
    EXPECT_EQ(e.number, f.number);
    EXPECT_TRUE(e.source.starts_with("PCalc:DoC Let")) << e.source;
    EXPECT_EQ(raisedBy([&] { bound.DoC(); }).number, err::InvalidPropertyValue);
    EXPECT_EQ(bound.getProperty("YoDoC"), Variant(int16_t{0}));
    EXPECT_EQ(bound.getProperty("YDoCP"), Variant(0.0));
    EXPECT_EQ(TestPeer::indexRows(bound), 0u);
    EXPECT_EQ(TestPeer::indexOffsets(bound), 0);
    EXPECT_EQ(raisedBy([&] { bound.GetIncreaseInDeferment(2004, 1); }).number, err::Subscript);
  }
}

// What reads DoC fails as DoC does while there is none.
TEST_F(DateOfCalculation, ReadsThatNeedTheDateFailWithoutIt) {
  EXPECT_EQ(raisedBy([&] { engine.getProperty("CurrentInterest"); }).number,
            err::InvalidPropertyValue);
  EXPECT_EQ(raisedBy([&] { TestPeer::write(engine, "ADoD", ymd(2004, 7, 1)); }).number,
            err::InvalidPropertyValue);
  EXPECT_EQ(raisedBy([&] { TestPeer::write(engine, "SDoD", ymd(2004, 7, 1)); }).number,
            err::InvalidPropertyValue);
}

}  // namespace
}  // namespace pc::engine
