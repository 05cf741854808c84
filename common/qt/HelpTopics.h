#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace pc {

// The program's help: a folder of HTML pages, one per context number
// ("9000.html"), with the contents page "contents.html".
class HelpTopics {
 public:
  explicit HelpTopics(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }
  // The page of a context number; raises 53 when the help or the topic is missing.
  std::filesystem::path topicPage(int32_t context) const;
  // The contents page; raises 53 when it is missing.
  std::filesystem::path contentsPage() const;
  // The first page (by context number) whose title is the keyword, or with
  // `partial` begins with it, ignoring case; nothing when no title matches.
  std::optional<std::filesystem::path> keywordPage(std::string_view keyword, bool partial) const;

 private:
  std::filesystem::path existingPage(const std::filesystem::path& page,
                                     std::string_view topic) const;

  std::filesystem::path folder_;
};

}  // namespace pc
