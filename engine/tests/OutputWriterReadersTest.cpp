// Statements as their readers see them: RTF opened by LibreOffice, HTML
// parsed by xmllint. Whatever a case worker typed, a statement opens and
// shows the value as typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/tests/support/FileText.h"
#include "common/tests/support/RunProgram.h"
#include "common/tests/support/TempFolder.h"
#include "engine/output/Escaping.h"
#include "engine/tests/OutputTestSupport.h"

namespace pc::engine {
namespace {

namespace fs = std::filesystem;
using pc::testing::runProgram;

// The last row of each document. Finding it in what a reader gives back shows that the reader got
// to the end and did not stop at a value.
constexpr const char* kEndMarker = "End of statement";

// Values a case worker may type, and what a reader must show for them.
const std::vector<std::string> kTypedValues = {
    "J\xC3\xBCrgen O'Brien {Snr} \\ A|B; C",
    "\xC2\xA3" "1,234 < \xE2\x82\xAC" "2 & \"3\"",
    "<b>not bold</b> %DoC% 100%%",
    "\xF0\x9F\x98\x80 smile",
};

// Adds real readers to the writer's fixture: a document is built in memory, saved in a temporary
// folder and opened by an outside program, and the tests compare what that program gives back.
class StatementReaders : public WriterTest {
 protected:
  StatementReaders() {
    source_->values["Title1"] = RowFragment{{"Name: " + kTypedValues[0], "", "Reference: R/1"}};
    // The names run from Typed0 to Typed3, and the tags in statement are built from the same
    // numbers.
    for (size_t i = 0; i < kTypedValues.size(); ++i)
      source_->values["Typed" + std::to_string(i)] = kTypedValues[i];
  }

  // A statement with a page header, a title row fragment and a row per
  // typed value, ended by a marker line.
  std::string statement(OutputModes mode) {
    // The title is a typed value as well, so the document's head is tested along with its cells.
    std::string doc = start(mode, kTypedValues[0]);
    OutputLine header = defLine("Statement for %Typed0% - page <page>", "", "Header");
    doc += writer_.ProcessLine(header);
    doc += process(defLine("%Title1%", "45|10|45"));
    // New columns end the title's table and start a second one, which the rows below share. The
    // marker line starts a third. The XPath expressions of the HTML test count on this order.
    doc += process(defLine("Value|%Typed0%", "< 40|> 60"));
    for (size_t i = 1; i < kTypedValues.size(); ++i)
      doc += process(defLine("Value|%Typed" + std::to_string(i) + "%"));
    doc += process(defLine(kEndMarker, "100"));
    return doc + writer_.EndOutput();
  }

  fs::path write(const std::string& name, const std::string& text) {
    // Binary mode keeps the bytes as the writer made them. The stream is a temporary that closes
    // at the end of the statement, so the file is complete before a reader opens it.
    const fs::path file = folder_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  // The plain text LibreOffice reads from each RTF document.
  std::vector<std::string> libreOfficeText(const std::vector<std::string>& documents) {
    // LibreOffice gets a profile inside the test's folder, so it does not depend on the user's own
    // settings or on an instance that is already open.
    std::vector<std::string> args = {"soffice", "--headless", "--norestore",
                                     "-env:UserInstallation=file://" + (folder_ / "profile").string(),
                                     "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                                     (folder_ / "text").string()};
    for (size_t i = 0; i < documents.size(); ++i)
      args.push_back(write("statement" + std::to_string(i) + ".rtf", documents[i]).string());
    const auto run = runProgram(args, folder_.path());
    // A method that returns a value cannot use ASSERT, so a failed run is recorded here and the
    // texts are still collected.
    EXPECT_EQ(run.exitCode, 0) << "LibreOffice (soffice) must be installed (scripts/setup.sh): "
                               << run.err;
    std::vector<std::string> texts;
    // LibreOffice keeps the name and changes the extension, so the number leads back to the
    // document and the texts keep the order of the argument.
    for (size_t i = 0; i < documents.size(); ++i)
      texts.push_back(
          pc::testing::fileText(folder_ / "text" / ("statement" + std::to_string(i) + ".txt")));
    return texts;
  }

  // xmllint's HTML parser over a document: its errors, or the string value
  // of an XPath expression.
  pc::testing::ProgramRun xmllint(const std::string& html, const std::string& xpath = {}) {
    // Each call writes the same file again, so a document has to be passed in anew for each
    // question.
    const fs::path file = write("statement.htm", html);
    std::vector<std::string> args = {"xmllint", "--html", "--noout", file.string()};
    if (!xpath.empty()) args = {"xmllint", "--html", "--xpath", xpath, file.string()};
    auto run = runProgram(args, folder_.path());
    // Only a program that did not run is reported here. Other exit codes go back to the caller,
    // who decides what a parse error means.
    EXPECT_NE(run.exitCode, -1) << "xmllint must be installed (scripts/setup.sh)";
    // Drops the line end that xmllint puts after a result, and only that one, so the rest can be
    // compared exactly.
    if (!xpath.empty() && run.out.ends_with('\n')) run.out.pop_back();
    return run;
  }

  pc::testing::TempFolder folder_;
};

TEST_F(StatementReaders, LibreOfficeShowsEveryTypedValueAsTyped) {
  // A braced list is evaluated from left to right, so the shared writer finishes the first
  // statement before it begins the second. Mode 0 in the messages is table rows and mode 1 is tab
  // stops.
  const std::vector<std::string> texts = libreOfficeText({statement(OM_RTFBox), statement(OM_RTFTabs)});
  for (size_t mode = 0; mode < texts.size(); ++mode) {
    const std::string& text = texts[mode];
    for (const std::string& value : kTypedValues)
      EXPECT_NE(text.find(value), std::string::npos) << "mode " << mode << " lacks " << value << ":\n" << text;
    EXPECT_NE(text.find("Reference: R/1"), std::string::npos) << text;
    EXPECT_NE(text.find(kEndMarker), std::string::npos) << text;
  }
}

TEST_F(StatementReaders, XmllintParsesTheHtmlAndFindsEachValueInItsCell) {
  const std::string html = statement(OM_HTML);
  const auto parsed = xmllint(html);
  EXPECT_EQ(parsed.exitCode, 0) << parsed.err;
  // The HTML parser can recover from bad markup and carry on, so its messages have to be empty as
  // well.
  EXPECT_EQ(parsed.err, "");

  EXPECT_EQ(xmllint(html, "string(//title)").out, kTypedValues[0]);
  EXPECT_EQ(xmllint(html, "string(//table[1]//td[1])").out, "Name: " + kTypedValues[0]);
  EXPECT_EQ(xmllint(html, "string(//table[1]//td[3])").out, "Reference: R/1");
  // Four values make 4 rows of 2 cells, so 8: a value that broke out of its cell would change the
  // count.
  EXPECT_EQ(xmllint(html, "count(//table[2]//td)").out, std::to_string(2 * kTypedValues.size()));
  // XPath counts rows from 1, so value 0 stands in row 1.
  for (size_t i = 0; i < kTypedValues.size(); ++i)
    EXPECT_EQ(xmllint(html, "string(//table[2]//tr[" + std::to_string(i + 1) + "]/td[2])").out,
              kTypedValues[i]);
}

// Braces left open after the text's escapes are read, or closed too soon.
int unbalancedBraces(std::string_view rtf) {
  int depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      // Skipping one character is enough: an escaped brace is not counted, while a brace after a
      // whole control word still is.
      ++i;  // an escaped character, or the first letter of a control word
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}' && --depth < 0) {
      // Returning at once keeps }{ from passing as balanced, since its sum would be 0 again at the
      // end.
      return depth;
    }
  }
  return depth;
}

bool isAscii(std::string_view text) {
  // Where char is signed a byte above 0x7F is negative, so it is compared as unsigned.
  for (const char c : text)
    if (static_cast<unsigned char>(c) > 0x7F) return false;
  return true;
}

// Hostile values and definition texts through all four modes: nothing
// crashes, RTF stays ASCII with balanced braces, and both readers open
// every document to its end.
TEST_F(StatementReaders, HostileValuesAndDefinitions) {
  std::string longValue;
  // The piece is 10 bytes long, as the pound sign takes two in UTF-8, so 1000 of them make the
  // 10000 bytes asserted below.
  for (int i = 0; i < 1000; ++i) longValue += "{\\}|%\xC2\xA3<&x";
  // The value with NUL characters is built with its length, because a plain literal would end at
  // the first of them.
  const std::vector<std::string> values = {
      "{", "}", "}}}}{{", "\\", "\\par \\b ", "\\u163?", "%", "%%", "%ClaimantName%", "|", "|||",
      std::string("a\0b\0", 4), "\x01\x02\x1B\x7F", "\xFF\xFE\xC3", "\xED\xA0\x80", "<b>", "</i>",
      "<fs3>", "<page>", "\r\n\r\n", "\t", longValue, ""};
  const std::vector<std::string> texts = {"%V%", "lone % then %V%", "%%%", "|||", "%V%|%V%|%V%",
                                          "<b>%V%</b> <fs2>%V%</fs>", "%", "%V", "V%", ""};
  ASSERT_EQ(longValue.size(), 10000u);

  std::vector<std::string> rtfDocuments;
  std::vector<std::string> htmlDocuments;
  // With 23 values, 10 texts and inline marks off and on, each mode writes 460 rows besides the
  // headers and title rows. The preview's text goes to no reader; that mode is run for its own
  // sake.
  for (const OutputModes mode : {OM_RTFBox, OM_RTFTabs, OM_HTML, OM_VSView}) {
    std::string doc = start(mode, values.back());
    for (const std::string& value : values) {
      source_->values["V"] = value;
      source_->values["Title1"] = RowFragment{{value, value, value}};
      OutputLine header = defLine("Page <page> %V%", ">", "Header");
      header.InlineChange = true;
      doc += writer_.ProcessLine(header);
      // This line sets the three columns for the rows that follow, which name none themselves.
      doc += process(defLine("%Title1%", "^ 30|> 30|= 40"));
      for (const std::string& text : texts) {
        for (const bool inlineChange : {false, true}) {
          OutputLine line = defLine(text);
          line.InlineChange = inlineChange;
          const std::string row = writer_.ProcessLine(line);
          doc += row;
          if (escaping::isRtf(mode)) {
            // The row is checked alone so that a failure names its text and value; 20 characters
            // of the value keep the message short.
            EXPECT_TRUE(isAscii(row)) << text << " / " << value.substr(0, 20);
            EXPECT_EQ(unbalancedBraces(row), 0) << text << " / " << value.substr(0, 20);
          }
        }
      }
    }
    doc += process(defLine(kEndMarker, "100")) + writer_.EndOutput();
    if (escaping::isRtf(mode)) {
      EXPECT_TRUE(isAscii(doc));
      // A row is balanced in itself, but the start of a document leaves groups open that its end
      // has to close, so the whole is checked too.
      EXPECT_EQ(unbalancedBraces(doc), 0);
      rtfDocuments.push_back(doc);
    } else if (mode == OM_HTML) {
      htmlDocuments.push_back(doc);
    }
  }

  for (const std::string& text : libreOfficeText(rtfDocuments))
    EXPECT_NE(text.find(kEndMarker), std::string::npos) << text.substr(0, 2000);
  for (const std::string& html : htmlDocuments) {
    const auto parsed = xmllint(html);
    EXPECT_EQ(parsed.exitCode, 0) << parsed.err.substr(0, 2000);
    // The last table is the marker's own. If a value had left a tag open, the marker would not be
    // its first cell.
    EXPECT_EQ(xmllint(html, "string(//table[last()]//td)").out, kEndMarker);
  }
}

}  // namespace
}  // namespace pc::engine
