/*
 * Maps context numbers and keywords to HTML files in one folder. Lookups by number and of the
 * contents page build a path and let existingPage raise when it is missing. A keyword lookup
 * instead scans the folder for files named by a number, reads their titles and returns nothing
 * when none fits. Nothing is cached, so each keyword lookup reads the pages from disk again.
 */
#include "HelpTopics.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/core/Error.h"
#include "common/core/Text.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// The text of a page's <title> element, "" when it has none.
std::string pageTitle(const fs::path& page) {
  std::ifstream in(page, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  const std::string html = content.str();
  // The tags are searched in a lowered copy but the title is cut from the original text, so both
  // must keep the same byte offsets.
  const std::string folded = text::lower(html);
  const size_t open = folded.find("<title>");
  if (open == std::string::npos) return {};
  const size_t start = open + 7;
  const size_t close = folded.find("</title>", start);
  if (close == std::string::npos) return {};
  return std::string(text::trim(std::string_view(html).substr(start, close - start)));
}

// The context number a page file stands for, nothing for other files.
std::optional<int32_t> contextOf(const fs::path& page) {
  if (!text::equalsNoCase(page.extension().string(), ".html")) return std::nullopt;
  const std::string stem = page.stem().string();
  try {
    size_t used = 0;
    const long number = std::stol(stem, &used);
    // stol stops at the first character it cannot use, so "12a" uses 2 of 3 characters and is
    // refused. The range check matters where long is wider than 32 bits.
    if (used == stem.size() && number >= INT32_MIN && number <= INT32_MAX)
      return static_cast<int32_t>(number);
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

HelpTopics::HelpTopics(fs::path folder) : folder_(std::move(folder)) {}

fs::path HelpTopics::existingPage(const fs::path& page, std::string_view topic) const {
  std::error_code ec;
  if (!fs::is_directory(folder_, ec))
    raiseError(err::FileNotFound, "HelpTopics", "Help file not found: " + folder_.string());
  if (!fs::is_regular_file(page, ec))
    raiseError(err::FileNotFound, "HelpTopics",
               "Help topic " + std::string(topic) + " not found: " + page.string());
  return page;
}

fs::path HelpTopics::topicPage(int32_t context) const {
  const std::string number = std::to_string(context);
  return existingPage(folder_ / (number + ".html"), number);
}

fs::path HelpTopics::contentsPage() const {
  return existingPage(folder_ / "contents.html", "contents");
}

std::optional<fs::path> HelpTopics::keywordPage(std::string_view keyword, bool partial) const {
  const std::string wanted = text::lower(text::trim(keyword));
  if (wanted.empty()) return std::nullopt;
  // The map orders pages by number, which decides the first match. Of "7.html" and "007.html",
  // both number 7, the one met first is kept.
  std::map<int32_t, fs::path> pages;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec))
    if (const auto context = contextOf(entry.path())) pages.emplace(*context, entry.path());
  for (const auto& [context, page] : pages) {
    const std::string title = text::lower(pageTitle(page));
    if (partial ? title.starts_with(wanted) : title == wanted) return page;
  }
  return std::nullopt;
}

}  // namespace pc
