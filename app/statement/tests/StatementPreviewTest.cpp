// The print preview built from the real statement writer: orientation by
// kind of statement, the margins, rows per loss-table year, and the page
// header drawn on every page above the top margin.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/statement/StatementPreview.h"
#include "app/statement/tests/WriterSupport.h"
#include "common/qt/PreviewFonts.h"

namespace pc::app {
namespace {

using preview::Orientation;
using preview::PreviewDocument;
using preview::TextItem;

class StatementPreview : public ::testing::Test {
 protected:
  StatementPreview() { writer_.setSubstituteObject(values_); }

  void build(const std::vector<OutputLine>& definition, bool detail) {
    std::string step;
    buildPreview(adapter_, vsP_, definition, detail, "J Smith", step);
  }

  // Items drawn at the header's height on page `index`.
  std::vector<TextItem> headerItems(int index) const {
    std::vector<TextItem> items;
    for (const TextItem& item : vsP_.page(index).items)
      if (item.top == kPreviewMarginTop - kPreviewHeaderRise) items.push_back(item);
    return items;
  }

  std::shared_ptr<TableValues> values_ = std::make_shared<TableValues>();
  engine::clsQVROutput writer_;
  WriterAdapter adapter_{writer_};
  PreviewDocument vsP_;
};

TEST_F(StatementPreview, SummaryIsLandscapeAndDetailPortraitWithTheStatementMargins) {
  for (const bool detail : {false, true}) {
    build({line("Name|%ClaimantName%", "< 50|> 50")}, detail);
    ASSERT_EQ(vsP_.pageCount(), 1);
    EXPECT_EQ(vsP_.page(0).orientation, detail ? Orientation::Portrait : Orientation::Landscape);
    EXPECT_EQ(vsP_.margins().top, 720);
    EXPECT_EQ(vsP_.margins().bottom, 576);
    EXPECT_EQ(vsP_.margins().left, writer_.MarginLeft());
    ASSERT_EQ(vsP_.page(0).items.size(), 2u);
    EXPECT_EQ(vsP_.page(0).items[1].text, "value of ClaimantName");
    EXPECT_EQ(vsP_.page(0).items[0].top, 720);
  }
}

TEST_F(StatementPreview, EveryPageCarriesItsHeaderAboveTheTopMargin) {
  // Three pages: the first, and two layouts that start a page of their own.
  build({line("Page <page> of <pagenum>", "", "Header"), line("one", "< 100"),
         line("two", "L< 100"), line("three", "P< 100")},
        true);
  ASSERT_EQ(vsP_.pageCount(), 3);
  EXPECT_EQ(vsP_.page(1).orientation, Orientation::Landscape);
  EXPECT_EQ(vsP_.page(2).orientation, Orientation::Portrait);
  for (int p = 0; p < 3; ++p) {
    const auto header = headerItems(p);
    ASSERT_EQ(header.size(), 1u) << "page " << p + 1;
    EXPECT_EQ(header[0].text, QString("Page %1 of 3").arg(p + 1));
  }
  // The header line is not in the body: each page holds its header and one row.
  for (int p = 0; p < 3; ++p) EXPECT_EQ(vsP_.page(p).items.size(), 2u) << "page " << p + 1;
}

TEST_F(StatementPreview, TheHeaderIsPlacedByItsAlignment) {
  struct Case {
    const char* columns;
    // Where the header's left edge should be, given its width.
    std::function<int(int pageWidth, int width, int left, int right)> x;
  };
  const std::vector<Case> cases = {
      {"<", [](int, int, int left, int) { return left; }},
      {">", [](int page, int width, int, int right) { return page - width - right; }},
      {"", [](int page, int width, int left, int right) {
         return (page - width - right - left) / 2 + left;
       }},
  };
  for (const Case& c : cases) {
    build({line("Statement of loss", c.columns, "Header"), line("x", "< 100")}, false);
    const auto header = headerItems(0);
    ASSERT_EQ(header.size(), 1u) << c.columns;
    const int width = static_cast<int>(
        std::lround(preview::twipMetrics(header[0].font).horizontalAdvance(header[0].text)));
    EXPECT_NEAR(header[0].x,
                c.x(vsP_.page(0).width, width, vsP_.margins().left, vsP_.margins().right), 1)
        << c.columns;
  }
}

TEST_F(StatementPreview, ARepeatedLineGivesOneRowPerYear) {
  values_->rows["MPSLOSS"] = 40;
  values_->values["Year"] = std::string("a year");
  build({line("Year|Loss", "< 50|> 50"), line("%Year%|1", "", "", "MPSLoss"), line("after")}, true);
  int years = 0;
  bool afterSeen = false;
  for (int p = 0; p < vsP_.pageCount(); ++p)
    for (const TextItem& item : vsP_.page(p).items) {
      years += item.text == "a year";
      afterSeen = afterSeen || item.text == "after";
    }
  EXPECT_EQ(years, 40);
  EXPECT_TRUE(afterSeen);
}

TEST_F(StatementPreview, AValueHoldingABarOrSemicolonStaysInItsCell) {
  values_->values["Odd"] = std::string("a|b;c");
  build({line("%Odd%|next", "< 50|> 50")}, true);
  ASSERT_EQ(vsP_.page(0).items.size(), 2u);
  EXPECT_EQ(vsP_.page(0).items[0].text, "a|b;c");
  EXPECT_EQ(vsP_.page(0).items[1].text, "next");
}

TEST_F(StatementPreview, ALineTheWriterRefusesStopsTheBuildWhereItGot) {
  std::string step;
  EXPECT_ANY_THROW(buildPreview(adapter_, vsP_, {line("kept", "< 100"), line("x", "^20|30")}, true,
                                "J Smith", step));
  ASSERT_EQ(vsP_.pageCount(), 1);
  ASSERT_EQ(vsP_.page(0).items.size(), 1u);
  EXPECT_EQ(vsP_.page(0).items[0].text, "kept");
}

}  // namespace
}  // namespace pc::app
