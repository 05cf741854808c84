// The sample pension data's statement wording against the statement's own
// vocabulary: together the six definitions show every text value, test
// every flag and walk every year-by-year table; a line names only what
// exists, in the form the writer reads, and holds nothing a reader could
// take for markup.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/core/Text.h"
#include "engine/output/clsOutput.h"
#include "engine/tests/SampleDataSupport.h"

namespace pc::engine {
namespace {

using NameSet = std::set<std::string, text::LessNoCase>;

struct Definition {
  std::string name;
  OutputDefinitionRows rows;
};

// The six definitions of the sample data, as the engine loads them.
std::vector<Definition> sampleDefinitions() {
  const auto link = openSampleData();
  std::vector<Definition> all;
  if (!link) return all;
  for (const auto& [scheme, name] : {std::pair{PC_SchemeMPS, "MPS"}, std::pair{PC_SchemeBCSSS, "BCSSS"},
                                     std::pair{PC_SchemeCMCPS, "CMCPS"}}) {
    all.push_back({std::string(name) + " summary", link->OutputDefinition(false, scheme)});
    all.push_back({std::string(name) + " detailed", link->OutputDefinition(true, scheme)});
  }
  return all;
}

const std::vector<Definition>& definitions() {
  static const std::vector<Definition> all = sampleDefinitions();
  return all;
}

NameSet valueNames(bool flags) {
  NameSet names;
  for (const auto& value : clsOutput::valueNames())
    if (value.flag == flags) names.emplace(value.name);
  return names;
}

// The tags of a text, and whether its percent signs all pair up.
struct Tags {
  std::vector<std::string> names;
  bool lonePercent = false;
};
Tags tagsOf(const std::string& text) {
  Tags tags;
  for (size_t at = 0; (at = text.find('%', at)) != std::string::npos;) {
    const size_t close = text.find('%', at + 1);
    if (close == std::string::npos) {
      tags.lonePercent = true;
      break;
    }
    if (close > at + 1) tags.names.push_back(text.substr(at + 1, close - at - 1));
    at = close + 1;
  }
  return tags;
}

// The texts of the marks that the writer reads in a line of each kind.
std::string withoutMarks(std::string text, bool inlineChange, bool header) {
  std::vector<std::string> marks;
  if (inlineChange) {
    marks = {"<b>", "</b>", "<i>", "</i>"};
    for (int n = 1; n <= 7; ++n) {
      marks.push_back("<fs" + std::to_string(n) + ">");
      marks.push_back("</fs" + std::to_string(n) + ">");
    }
  }
  if (header) marks = {"<page>", "<pagenum>"};
  for (const std::string& mark : marks)
    for (size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, mark.size());
  return text;
}

std::vector<std::string> splitAtBars(const std::string& flags) {
  std::vector<std::string> names;
  size_t start = 0;
  for (size_t bar; (bar = flags.find('|', start)) != std::string::npos; start = bar + 1)
    names.emplace_back(text::trim(flags.substr(start, bar - start)));
  names.emplace_back(text::trim(flags.substr(start)));
  return names;
}

TEST(StatementWording, TheSixDefinitionsUseTheWholeVocabulary) {
  ASSERT_EQ(definitions().size(), 6u);
  NameSet tags, flags, repeats;
  for (const Definition& d : definitions()) {
    for (const auto& row : d.rows) {
      for (const auto& name : tagsOf(row[0]).names) tags.insert(name);
      if (!row[1].empty())
        for (const auto& name : splitAtBars(row[1])) flags.insert(name);
      if (!row[2].empty()) repeats.insert(row[2]);
    }
  }
  for (const auto& name : valueNames(false)) EXPECT_TRUE(tags.contains(name)) << name << " is never shown";
  for (const auto& name : valueNames(true))
    EXPECT_TRUE(flags.contains(name)) << name << " decides no line";
  EXPECT_EQ(repeats, (NameSet{"MPSARRAY", "CMCPSARRAY", "BCSSSARRAY", "SERPSARRAY", "ASERPSARRAY",
                              "CISERPSARRAY", "ACISERPSARRAY"}));
}

// A flag naming a text value fails the statement with type mismatch.
TEST(StatementWording, FlagsNeverNameATextValue) {
  const NameSet texts = valueNames(false);
  for (const Definition& d : definitions()) {
    SCOPED_TRACE(d.name);
    for (const auto& row : d.rows)
      if (!row[1].empty()) {
        for (const auto& name : splitAtBars(row[1]))
          EXPECT_FALSE(name.empty() || texts.contains(name)) << "'" << name << "' in " << row[1];
      }
  }
}

// Every tag and flag of the wording names a report value: a flag naming
// none would fail the statement (438), a tag naming none shows "Unknown tag".
TEST(StatementWording, EveryTagAndFlagNamesAValue) {
  const NameSet texts = valueNames(false), flags = valueNames(true);
  for (const Definition& d : definitions()) {
    SCOPED_TRACE(d.name);
    for (const auto& row : d.rows) {
      for (const auto& name : tagsOf(row[0]).names)
        EXPECT_TRUE(texts.contains(name) || flags.contains(name)) << name << " in " << row[0];
      if (!row[1].empty()) {
        for (const auto& name : splitAtBars(row[1]))
          EXPECT_TRUE(flags.contains(name)) << "'" << name << "' in the flags of " << row[0];
      }
    }
  }
}

TEST(StatementWording, TextsHoldNoMarkupOutsideTheirMarks) {
  for (const Definition& d : definitions()) {
    SCOPED_TRACE(d.name);
    for (const auto& row : d.rows) {
      const std::string& text = row[0];
      const bool inlineChange = Variant(row[6]).toBool();
      const bool header = row[4] == "Header";
      EXPECT_EQ(text.find_first_of("\\{}"), std::string::npos) << text;
      EXPECT_EQ(withoutMarks(text, inlineChange, header).find_first_of("&<>"), std::string::npos)
          << text;
      EXPECT_FALSE(tagsOf(text).lonePercent) << text;
    }
  }
}

// The writer walks a table afresh only after a line over another table or
// none: two lines over one table in a row would share one walk.
TEST(StatementWording, LinesOverOneTableAreNeverAdjacent) {
  for (const Definition& d : definitions()) {
    SCOPED_TRACE(d.name);
    for (size_t r = 1; r < d.rows.size(); ++r)
      if (!d.rows[r][2].empty()) {
        EXPECT_FALSE(text::equalsNoCase(d.rows[r][2], d.rows[r - 1][2])) << d.rows[r][0];
      }
  }
}

// The detailed statement begins with the summary's lines, in their order.
TEST(StatementWording, EachDetailedDefinitionHoldsItsSummary) {
  for (size_t i = 0; i + 1 < definitions().size(); i += 2) {
    const Definition& summary = definitions()[i];
    const Definition& detailed = definitions()[i + 1];
    SCOPED_TRACE(detailed.name);
    size_t next = 0;
    for (const auto& row : detailed.rows)
      if (next < summary.rows.size() && row == summary.rows[next]) ++next;
    EXPECT_EQ(next, summary.rows.size());
  }
}

// The year-by-year tables show all fifteen columns of each table.
TEST(StatementWording, EveryTableShowsItsFifteenColumns) {
  std::map<std::string, std::set<int>> shown;
  for (const Definition& d : definitions())
    for (const auto& row : d.rows)
      for (const auto& name : tagsOf(row[0]).names)
        if (name.starts_with("ar")) {
          const size_t digits = name.find_first_of("0123456789");
          shown[name.substr(2, digits - 2)].insert(std::stoi(name.substr(digits)));
        }
  EXPECT_EQ(shown.size(), 7u);
  for (const auto& [table, columns] : shown) EXPECT_EQ(columns.size(), 15u) << table;
}

}  // namespace
}  // namespace pc::engine
