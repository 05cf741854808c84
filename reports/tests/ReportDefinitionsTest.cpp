/*
 * Writes small XML files into a temporary folder, reads them back with readReportDefinitions, and
 * checks either the resulting structures or the error raised. A separate table runs values through
 * formatFieldValue, with no file involved. Refusals are caught by errorRaisedBy and compared by
 * error number and by part of the description, so the wording and the line and column positions of
 * messages are part of what is tested. The size, depth and font tests tie their inputs to the
 * constants of ReportLimits.h, but some expected messages spell the limits out as digits and must
 * change along with them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/core/Date.h"
#include "common/tests/support/ChildRun.h"
#include "common/tests/support/RaisedError.h"
#include "reports/FieldFormat.h"
#include "reports/ReportDefinitionsFile.h"
#include "reports/ReportErrors.h"
#include "reports/ReportLimits.h"
#include "reports/tests/ReportTestSupport.h"

namespace pc::reports {
namespace {

using namespace testing;

// The first report sets many attributes away from plain values. The second comes from reportXml,
// which writes no orientation, and so shows that a report without one is not landscape. Reading
// both also shows that reports keep the order of the file.
TEST(ReportDefinitions, ReadsReportsSectionsFieldsAndSubReports) {
  TempFolder folder;
  writeText(folder / "R.XML", reportsXml(R"(
<Report name="Rates" orientation="landscape">
  <RecordSource> SELECT 1 AS One </RecordSource>
  <Section kind="ReportHeader" height="900">
    <Field name="DataVersion" width="4000" height="300"/>
    <Field name="Sub" left="5000" top="100"><SubReport>
      <RecordSource>SELECT 2 AS Two</RecordSource>
      <Section kind="Detail" height="200"><Field name="Two" column="Two"/></Section>
    </SubReport></Field>
  </Section>
  <Section kind="Detail" height="250">
    <Field name="One" column="One" format="#,##0.00" align="right" font="Liberation Serif"
           size="11" bold="1" italic="1" left="10" top="20" width="1500" height="250"/>
  </Section>
</Report>)" + reportXml("Second", "", "X")));

  const std::vector<ReportDefinition> reports = readReportDefinitions((folder / "R.XML").string());
  ASSERT_EQ(reports.size(), 2u);
  const ReportDefinition& rates = reports[0];
  EXPECT_EQ(rates.name, "Rates");
  EXPECT_TRUE(rates.landscape);
  // The blanks around the SQL are expected to survive: the reader hands over the element's text
  // untrimmed.
  EXPECT_EQ(rates.recordSource, " SELECT 1 AS One ");
  EXPECT_EQ(rates.sections[ReportHeader].height, 900);
  // Sections are looked up by kind, while fields keep their order in the file, so Sub, written
  // after DataVersion, is fields[1]. The count is asserted first because a missing field would
  // make that index run past the end.
  ASSERT_EQ(rates.sections[ReportHeader].fields.size(), 2u);
  const ReportField& sub = rates.sections[ReportHeader].fields[1];
  // Stops the test here if there is no nested report, since the next lines dereference it.
  ASSERT_TRUE(sub.subReport);
  EXPECT_EQ(sub.subReport->recordSource, "SELECT 2 AS Two");
  EXPECT_EQ(sub.subReport->sections[Detail].fields[0].column, "Two");
  const ReportField& one = rates.sections[Detail].fields[0];
  EXPECT_EQ(one.format, "#,##0.00");
  EXPECT_EQ(one.alignment, FieldAlignment::Right);
  EXPECT_EQ(one.fontName, "Liberation Serif");
  EXPECT_EQ(one.fontPoints, 11);
  EXPECT_TRUE(one.bold && one.italic);
  EXPECT_EQ(one.left, 10);
  EXPECT_EQ(one.top, 20);
  EXPECT_EQ(reports[1].name, "Second");
  EXPECT_FALSE(reports[1].landscape);
}

// One malformed file and the complaint it must draw. The name becomes part of the test's name
// through the lambda at the end of the table, so it must be unique and hold no spaces or
// punctuation.
struct BadFile {
  const char* name;
  const char* xml;
  const char* where;  // what the description names
};

class BadDefinitionsTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadDefinitionsTest, Raise2001NamingLineAndColumn) {
  TempFolder folder;
  writeText(folder / "R.XML", GetParam().xml);
  const auto raised =
      pc::testing::errorRaisedBy([&] { readReportDefinitions((folder / "R.XML").string()); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), reperr::DefinitionsInvalid);
  EXPECT_TRUE(raised->description().starts_with("Failed to load report definitions - "))
      << raised->description();
  EXPECT_NE(raised->description().find(GetParam().where), std::string::npos)
      << raised->description();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDefinitionsTest,
    ::testing::Values(
        BadFile{"NotWellFormed", "<Reports>\n<Report name=\"A\">\n</Reports>", "line 3, column"},
        BadFile{"WrongRoot", "<Definitions/>", "the root element must be Reports"},
        BadFile{"UnknownSection",
                "<Reports>\n<Report name=\"A\"><Section kind=\"Middle\"/></Report></Reports>",
                "line 2"},
        BadFile{"NameMissing", "<Reports><Report/></Reports>", "a report has no name"},
        BadFile{"PositionNotANumber",
                "<Reports><Report name=\"A\"><Section kind=\"Detail\"><Field left=\"ten\"/>"
                "</Section></Report></Reports>",
                "left \"ten\" is not a whole number"},
        BadFile{"Empty", "", "line 1"},
        BadFile{"SectionTooTall",
                "<Reports><Report name=\"A\">\n<Section kind=\"Detail\" height=\"2000000000\"/>"
                "</Report></Reports>",
                "line 2, column 44: height 2000000000 is outside 0 to 1000000 twips"},
        BadFile{"NegativeHeight",
                "<Reports><Report name=\"A\"><Section kind=\"Detail\" height=\"-2147483648\"/>"
                "</Report></Reports>",
                "height -2147483648 is outside 0 to 1000000 twips"},
        BadFile{"FontTooLarge",
                "<Reports><Report name=\"A\"><Section kind=\"Detail\"><Field size=\"401\"/>"
                "</Section></Report></Reports>",
                "size 401 is outside 1 to 400 points"},
        BadFile{"FontOfNoSize",
                "<Reports><Report name=\"A\"><Section kind=\"Detail\"><Field size=\"0\"/>"
                "</Section></Report></Reports>",
                "size 0 is outside 1 to 400 points"},
        BadFile{"FieldFarOff",
                "<Reports><Report name=\"A\"><Section kind=\"Detail\"><Field top=\"-1000001\"/>"
                "</Section></Report></Reports>",
                "top -1000001 is outside -1000000 to 1000000 twips"}),
    [](const auto& info) { return std::string(info.param.name); });

// Counterpart of the FontOfNoSize and FontTooLarge cases: 0 and 401 are refused, while 1 and 400
// belong to the range. The 400 in the XML has to match kMaxFontPoints.
TEST(ReportDefinitions, FontSizesAtTheirBoundsAreRead) {
  TempFolder folder;
  writeText(folder / "R.XML", reportsXml("<Report name=\"A\"><Section kind=\"Detail\">"
                                         "<Field name=\"Small\" size=\"1\"/>"
                                         "<Field name=\"Large\" size=\"400\"/>"
                                         "</Section></Report>"));
  const auto reports = readReportDefinitions((folder / "R.XML").string());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].sections[Detail].fields[0].fontPoints, 1);
  EXPECT_EQ(reports[0].sections[Detail].fields[1].fontPoints, kMaxFontPoints);
}

// A file past the bound is refused without being read whole, however its
// bytes are made up: one long attribute, or a vast file of nothing.
TEST(ReportDefinitions, AFileLargerThanItsBoundIsRefusedUnread) {
  TempFolder folder;
  const auto file = folder / "R.XML";
  // A report named by a long run of letters, the file exactly `size` bytes.
  const auto withNameOfSize = [&](size_t size) {
    const std::string head = "<Reports><Report name=\"", tail = "\"/></Reports>";
    // The fixed text takes 23 + 13 = 36 bytes, so a size of 100 gives a name of 64 letters. A size
    // below 36 would wrap the unsigned subtraction round to a huge count.
    writeText(file, head + std::string(size - head.size() - tail.size(), 'x') + tail);
  };
  // A file of exactly the limit is still read, so the refusals below start one byte later.
  withNameOfSize(kMaxDefinitionsFileBytes);
  EXPECT_EQ(readReportDefinitions(file.string()).size(), 1u);
  const std::string refusal =
      " is larger than " + std::to_string(kMaxDefinitionsFileBytes) + " bytes";
  // The order matters: the first pass leaves a file on disk that the second, of 200 MiB, merely
  // stretches.
  for (const size_t size : {kMaxDefinitionsFileBytes + 1, size_t{200} << 20}) {
    SCOPED_TRACE(size);
    if (size > 2 * kMaxDefinitionsFileBytes) {
      std::filesystem::resize_file(file, size);  // sparse: no disk, no time
    } else {
      withNameOfSize(size);
    }
    const auto raised = pc::testing::errorRaisedBy([&] { readReportDefinitions(file.string()); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number(), reperr::DefinitionsInvalid);
    EXPECT_NE(raised->description().find(file.string() + refusal), std::string::npos)
        << raised->description();
  }
}

// Anything but a regular file is refused before it is read: a pipe would
// hold the window up for ever, so each is tried in a child, where a wait
// shows as a failure.
TEST(ReportDefinitions, AnythingButARegularFileIsRefusedUnread) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "PIPE.XML").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder / "ZERO.XML");
  std::filesystem::create_directory(folder / "FOLDER.XML");
  for (const char* name : {"PIPE.XML", "ZERO.XML", "FOLDER.XML"}) {
    SCOPED_TRACE(name);
    const std::string file = (folder / name).string();
    // The child condenses its check into an exit code, 0 when the expected refusal was raised and
    // 1 otherwise, because the parent learns how the child ended and not what it saw.
    EXPECT_EQ(pc::testing::howChildEnded([&] {
                const auto raised =
                    pc::testing::errorRaisedBy([&] { readReportDefinitions(file); });
                return raised && raised->number() == reperr::DefinitionsInvalid &&
                               raised->description().find(file + " is not a regular file") !=
                                   std::string::npos
                           ? 0
                           : 1;
              }),
              "exited 0");
  }
}

// A report whose header field holds sub-reports `levels` deep.
std::string nestedReports(int levels) {
  // Each opening ends in a newline and the closings have none, so level n opens on line n and the
  // line in an error tells the depth reached.
  std::string open, close;
  for (int i = 0; i < levels; ++i) {
    open += "<Section kind=\"ReportHeader\"><Field name=\"S\"><SubReport>\n";
    close += "</SubReport></Field></Section>";
  }
  return "<Reports><Report name=\"Deep\">" + open + close + "</Report></Reports>";
}

// The reader calls itself per level: a deep file is refused at the bound,
// long before the stack runs out, with the line where it went too deep.
TEST(ReportDefinitions, SubReportsNestOnlyToTheirBound) {
  TempFolder folder;
  writeText(folder / "R.XML", nestedReports(kMaxSubReportDepth));
  EXPECT_EQ(readReportDefinitions((folder / "R.XML").string()).size(), 1u);
  for (const int levels : {kMaxSubReportDepth + 1, 20000}) {
    SCOPED_TRACE(levels);
    writeText(folder / "R.XML", nestedReports(levels));
    const auto raised =
        pc::testing::errorRaisedBy([&] { readReportDefinitions((folder / "R.XML").string()); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number(), reperr::DefinitionsInvalid);
    EXPECT_NE(raised->description().find("line " + std::to_string(kMaxSubReportDepth + 1) +
                                         ", column 56: sub-reports nest deeper than 8 levels"),
              std::string::npos)
        << raised->description();
  }
}

struct FormatCase {
  const char* name;
  Variant value;
  const char* format;
  const char* expected;
};

class FieldFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FieldFormatTest, ShowsTheValueInItsFormat) {
  EXPECT_EQ(formatFieldValue(GetParam().value, GetParam().format), GetParam().expected);
}

// A percent format appends the sign without multiplying, so 0.5 shows as 0.50%. Text that reads as
// a number or an ISO date is formatted like one, and text that does not fit its format is shown
// unchanged. Null gives an empty string, not 0.00.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldFormatTest,
    ::testing::Values(
        FormatCase{"Plain", Variant(std::string("published")), "", "published"},
        FormatCase{"NullShowsNothing", Variant::null(), "0.00", ""},
        FormatCase{"Grouped", Variant(12345.675), "#,##0.00", "12,345.68"},
        FormatCase{"Whole", Variant(int32_t(7)), "0", "7"},
        FormatCase{"Percent", Variant(0.5), "0.00%", "0.50%"},
        FormatCase{"NumberAsText", Variant(std::string("2.5")), "0.000", "2.500"},
        FormatCase{"IsoDateText", Variant(std::string("1980-11-24")), "dd mmm yyyy", "24 Nov 1980"},
        FormatCase{"NotADate", Variant(std::string("soon")), "dd mmm yyyy", "soon"},
        FormatCase{"NotANumber", Variant(std::string("n/a")), "0.00", "n/a"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pc::reports
