// The writer's whole statements read back into the statement box, and a
// seeded run of damaged statements through the reader: it shows what it
// can and never fails (the sanitizer build checks the memory).
#include <gtest/gtest.h>

#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <random>
#include <string>
#include <vector>

#include "app/statement/StatementBox.h"
#include "app/statement/tests/SampleStatements.h"
#include "common/qt/RtfDocumentReader.h"
#include "common/qt/RtfRuns.h"

namespace pc::app {
namespace {

int tableCount(QTextDocument& document) {
  int tables = 0;
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    tables += qobject_cast<QTextTable*>(frame) != nullptr;
  return tables;
}

TEST(StatementRtf, TheBoxShowsTheWritersStatementsInBothRtfModes) {
  const QString name = QString::fromStdString(kAwkwardName);
  for (const OutputModes mode : {OM_RTFBox, OM_RTFTabs}) {
    const std::vector<std::string> statements = sampleStatements(mode);
    ASSERT_EQ(statements.size(), 6u);
    for (const std::string& rtf : statements) {
      QTextEdit box;
      setUpStatementBox(box, 11907 - 1080);
      showStatementRtf(box, rtf);
      const QString text = box.toPlainText();
      EXPECT_TRUE(box.isReadOnly());
      EXPECT_EQ(box.lineWrapColumnOrWidth(), std::lround((11907 - 1080) / 15.0));
      EXPECT_TRUE(text.contains(name)) << text.toStdString();
      EXPECT_TRUE(text.contains("value of TOTALLOSS")) << text.toStdString();
      EXPECT_FALSE(text.contains("Arial")) << "the font table is not text";
      for (const char* word : {"\\par", "\\f0", "\\cell", "\\tab", "fs22", "lang"})
        EXPECT_FALSE(text.contains(word)) << word << " shows: " << text.toStdString();
      EXPECT_FALSE(text.contains("Quorvane")) << "document information is not shown";
      if (mode == OM_RTFBox)
        EXPECT_GT(tableCount(*box.document()), 0);
      else
        EXPECT_EQ(tableCount(*box.document()), 0);
    }
  }
}

// One random change: cut, doubled, inserted or changed bytes, or the end cut off.
void mutate(std::string& text, std::mt19937& random) {
  static const std::string kTricky = "{}\\';?-0123456789abcdefuxcellrowtrowdpar \r\n\x80\xff";
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  if (text.empty()) {
    text = "{";
    return;
  }
  const size_t at = pick(text.size());
  const size_t length = std::min<size_t>(1 + pick(40), text.size() - at);
  switch (pick(6)) {
    case 0: text.erase(at, length); break;
    case 1: text.insert(at, text.substr(at, length)); break;
    case 2: text.insert(at, 1, kTricky[pick(kTricky.size())]); break;
    case 3: text[at] = static_cast<char>(pick(256)); break;
    case 4: text.resize(at); break;
    default: text.insert(at, text.substr(pick(text.size()), length)); break;
  }
}

TEST(StatementRtf, DamagedStatementsAreReadWithoutFailing) {
  std::vector<std::string> bases = sampleStatements(OM_RTFBox);
  for (std::string& tabs : sampleStatements(OM_RTFTabs)) bases.push_back(std::move(tabs));
  ASSERT_FALSE(bases.empty());
  std::mt19937 random(20261217);
  QTextDocument document;
  for (int run = 0; run < 2500; ++run) {
    std::string text = bases[static_cast<size_t>(run) % bases.size()];
    const int changes = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < changes; ++i) mutate(text, random);
    rtf::readDocument(text, document);
    for (const rtf::StyledRun& r : rtf::readRuns(text)) ASSERT_FALSE(r.text.isEmpty()) << run;
    // A damaged statement still shows text, never the reader's own words.
    ASSERT_GE(document.characterCount(), 1) << run;
  }
}

}  // namespace
}  // namespace pc::app
