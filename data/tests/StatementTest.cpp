/*
 * Runs the output definition, font and style queries against the shared sample database and checks
 * that their rows agree with one another. The definition tests go through levels(), which pairs
 * each of the three definition queries with both values of WhatDetail, and fetch rows through
 * definition(). Style names come from styleNames(), so a definition line is checked against the
 * styles that are really stored. The tests only read, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "PendataDatabase.h"

// The output definitions, fonts and styles of the statement: rows for both
// levels of detail of every scheme that the statement writer can take.
namespace pc::pendata {
namespace {

// One run of a definition query; detail is passed as WhatDetail.
struct Level {
  const char* query;
  int64_t detail;  // -1 detailed, 0 summary
};

const std::vector<Level>& levels() {
  static const std::vector<Level> all = {{"qOutputMPS", 0},   {"qOutputMPS", -1},   {"qOutputBCSSS", 0},
                                         {"qOutputBCSSS", -1}, {"qOutputCMCPS", 0}, {"qOutputCMCPS", -1}};
  return all;
}

Rows definition(const Level& level) { return sampleDatabase().run(level.query, {{"WhatDetail", level.detail}}); }

// The set ignores case, so two names that differ only in case become one entry. The check that
// style names are unique relies on this when it compares the set's size with the row count.
std::set<std::string, text::LessNoCase> styleNames() {
  std::set<std::string, text::LessNoCase> names;
  const Rows rows = sampleDatabase().run("qOUTPUTSTYLE");
  for (size_t r = 0; r < rows.size(); ++r) names.insert(*text(rows.at(r, "StyleName")));
  return names;
}

// A column layout as the writer reads it: entries split at "|", the first may
// start with L or P (a new page), each entry a width or flags, a space and a
// width.
bool layoutIsReadable(std::string layout) {
  // Only one leading letter is dropped: "L10|5 20" becomes "10|5 20", whose entries give the
  // widths "10" and "20".
  if (!layout.empty() && (layout[0] == 'L' || layout[0] == 'P' || layout[0] == 'l' || layout[0] == 'p'))
    layout.erase(0, 1);
  size_t start = 0;
  while (true) {
    const size_t bar = layout.find('|', start);
    // For the last entry bar is npos, and the huge count that results is cut by substr to the end
    // of the text.
    std::string entry(text::trim(std::string_view(layout).substr(start, bar - start)));
    if (const size_t space = entry.find(' '); space != std::string::npos) entry = std::string(text::trim(entry.substr(space + 1)));
    // An empty entry is refused, so neither an empty layout nor one ending in "|" is readable.
    if (entry.empty() || entry.find_first_not_of("0123456789.") != std::string::npos) return false;
    if (bar == std::string::npos) return true;
    start = bar + 1;
  }
}

TEST(Statement, EveryDefinitionHasLinesForBothLevelsOfDetail) {
  const auto styles = styleNames();
  for (const Level& level : levels()) {
    SCOPED_TRACE(std::string(level.query) + " detail " + std::to_string(level.detail));
    const Rows rows = definition(level);
    ASSERT_FALSE(rows.empty());
    int headers = 0;
    bool layoutBuilt = false;
    for (size_t r = 0; r < rows.size(); ++r) {
      for (const char* flag : {"Heading", "InlineChange"}) {
        // A Null flag gives an empty optional, which equals neither number and so fails the check.
        const auto v = number(rows.at(r, flag));
        EXPECT_TRUE(v == -1.0 || v == 0.0) << flag << " of line " << r;
      }
      const auto style = text(rows.at(r, "Style"));
      if (style) {
        EXPECT_TRUE(styles.contains(*style)) << *style;
      }
      // The header line is left out of the layout check below, so it may stand before the first
      // layout.
      if (style == "Header") {
        ++headers;
        continue;
      }
      if (const auto layout = text(rows.at(r, "Columns"))) {
        EXPECT_TRUE(layoutIsReadable(*layout)) << *layout;
        layoutBuilt = true;
      }
      // Once a line has given a layout the flag stays set, so later lines may leave Columns Null.
      EXPECT_TRUE(layoutBuilt) << "line " << r << " comes before any column layout";
    }
    EXPECT_EQ(headers, 1);
  }
}

TEST(Statement, ShowsTheClaimantAndTheFiveLossTotals) {
  for (const Level& level : levels()) {
    SCOPED_TRACE(std::string(level.query) + " detail " + std::to_string(level.detail));
    std::string all;
    const Rows rows = definition(level);
    // The line break between labels keeps a tag from being found across two of them. The closing
    // "%" matters as well: "%PASTLOSS%" is not found inside "%PASTLOSSSPOUSE%".
    for (size_t r = 0; r < rows.size(); ++r) all += describe(rows.at(r, "Label")) + "\n";
    for (const char* tag : {"%Title1%", "%PASTLOSS%", "%FUTURELOSS%", "%PASTLOSSSPOUSE%", "%TOTALLOSS%", "%TOTALLOSSA%"})
      EXPECT_NE(all.find(tag), std::string::npos) << tag;
  }
}

TEST(Statement, DetailedStatementHoldsTheSummaryAndMore) {
  for (const char* query : {"qOutputMPS", "qOutputBCSSS", "qOutputCMCPS"}) {
    const Rows summary = definition({query, 0}), detailed = definition({query, -1});
    EXPECT_GT(detailed.size(), summary.size()) << query;
    // Walks both lists in step: next moves on only when a detailed line has the label of the
    // summary line awaited. Summary A, B against detailed A, X, B ends with next at 2; against B,
    // A it stops at 1.
    size_t next = 0;
    for (size_t r = 0; r < detailed.size() && next < summary.size(); ++r)
      if (describe(detailed.at(r, "Label")) == describe(summary.at(next, "Label"))) ++next;
    EXPECT_EQ(next, summary.size()) << query << ": summary lines missing from the detailed statement or out of order";
  }
}

TEST(Statement, FontsAreNumberedInOrderAndStylesUseThem) {
  const Rows fonts = sampleDatabase().run("qOUTPUTFONT");
  ASSERT_FALSE(fonts.empty());
  // The row index must be the font number in the definition, so row order counts. The backslash
  // after the number keeps font 1 from accepting "\f10".
  for (size_t r = 0; r < fonts.size(); ++r)
    EXPECT_TRUE(text(fonts.at(r, "RTFDefinition"))->starts_with("{\\f" + std::to_string(r) + "\\"))
        << describe(fonts.at(r, "RTFDefinition"));

  const Rows styles = sampleDatabase().run("qOUTPUTSTYLE");
  ASSERT_FALSE(styles.empty());
  EXPECT_EQ(styleNames().size(), styles.size()) << "style names are unique";
  for (size_t r = 0; r < styles.size(); ++r) {
    SCOPED_TRACE(describe(styles.at(r, "StyleName")));
    // Font is an index into the font rows, from 0 to one less than their count.
    EXPECT_GE(*number(styles.at(r, "Font")), 0);
    EXPECT_LT(*number(styles.at(r, "Font")), static_cast<double>(fonts.size()));
    EXPECT_GE(*number(styles.at(r, "FontSize")), 0);
    EXPECT_LE(*number(styles.at(r, "FontSize")), 7);
    for (const char* flag : {"Bold", "Italic"}) {
      const auto v = number(styles.at(r, flag));
      EXPECT_TRUE(v == -1.0 || v == 0.0) << flag;
    }
  }

  const Rows sizes = sampleDatabase().run("qOUTPUTFONTSIZE");
  ASSERT_FALSE(sizes.empty());
  // The IDs are held to the same range, 0 to 7, as the FontSize of a style.
  for (size_t r = 0; r < sizes.size(); ++r) {
    EXPECT_GE(*number(sizes.at(r, "ID")), 0);
    EXPECT_LE(*number(sizes.at(r, "ID")), 7);
    EXPECT_GT(*number(sizes.at(r, "PointSize")), 0);
  }
}

}  // namespace
}  // namespace pc::pendata
