#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "common/qt/PreviewDocument.h"
#include "common/tests/support/TempFolder.h"

namespace pc::reports::testing {

using pc::testing::TempFolder;

// The sample pension data the build makes.
inline std::filesystem::path samplePensionData() {
  return std::filesystem::path(PC_PROGRAM_DIR) / "PENDATA.MDB";
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Every text of a page, one per line.
inline std::string pageText(const preview::PreviewPage& page) {
  std::string text;
  for (const preview::TextItem& item : page.items) text += item.text.toStdString() + "\n";
  return text;
}

// A report over `source` with a title, the version field and one column.
inline std::string reportXml(const std::string& name, const std::string& source,
                             const std::string& column, bool withVersion = true) {
  return "<Report name=\"" + name + "\"><RecordSource>" + source + "</RecordSource>" +
         "<Section kind=\"ReportHeader\" height=\"800\"><Field name=\"Title\" text=\"Title " +
         name + "\" width=\"5000\" height=\"300\"/>" +
         (withVersion ? "<Field name=\"DataVersion\" top=\"400\" width=\"5000\" height=\"300\"/>"
                      : "") +
         "</Section><Section kind=\"Detail\" height=\"250\"><Field name=\"V\" column=\"" + column +
         "\" width=\"3000\" height=\"250\"/></Section></Report>";
}

inline std::string reportsXml(const std::string& reports) {
  return "<?xml version=\"1.0\"?>\n<Reports>" + reports + "</Reports>\n";
}

}  // namespace pc::reports::testing
