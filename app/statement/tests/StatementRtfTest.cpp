// The writer's whole statements read back into the statement box, and a
// seeded run of damaged statements through the reader: it shows what it
// can and never fails (the sanitizer build checks the memory).
#include <gtest/gtest.h>

#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <mutex>
#include <random>
#include <string>
#include <thread>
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

// The damaged statements of a seeded run, made one after another in the
// order of the run whichever reader asks for the next.
class DamagedStatements {
 public:
  explicit DamagedStatements(std::vector<std::string> bases) : bases_(std::move(bases)) {}

  // The next run's number and statement; false once every run is handed out.
  bool next(int& run, std::string& text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (next_ == kRuns) return false;
    run = next_++;
    text = bases_[static_cast<size_t>(run) % bases_.size()];
    const int changes = 1 + static_cast<int>(random_() % 6);
    for (int i = 0; i < changes; ++i) mutate(text, random_);
    return true;
  }

  static constexpr int kRuns = 2500;

 private:
  std::vector<std::string> bases_;
  std::mt19937 random_{20261217};
  int next_ = 0;
  std::mutex mutex_;
};

// A damaged statement still shows text, never the reader's own words; the
// first run that does not, or -1.
int readUntilAFailure(DamagedStatements& statements) {
  QTextDocument document;
  int run = 0;
  std::string text;
  while (statements.next(run, text)) {
    rtf::readDocument(text, document);
    for (const rtf::StyledRun& r : rtf::readRuns(text))
      if (r.text.isEmpty()) return run;
    if (document.characterCount() < 1) return run;
  }
  return -1;
}

TEST(StatementRtf, DamagedStatementsAreReadWithoutFailing) {
  std::vector<std::string> bases = sampleStatements(OM_RTFBox);
  for (std::string& tabs : sampleStatements(OM_RTFTabs)) bases.push_back(std::move(tabs));
  ASSERT_FALSE(bases.empty());
  DamagedStatements statements(std::move(bases));
  // Readers on several threads, each with a document of its own: the reader
  // keeps nothing between documents, and the run takes a fraction of the time.
  const unsigned readers = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
  std::vector<int> failedRun(readers, -1);
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < readers; ++i)
    threads.emplace_back([&, i] { failedRun[i] = readUntilAFailure(statements); });
  for (std::thread& thread : threads) thread.join();
  for (const int run : failedRun) EXPECT_EQ(run, -1) << "damaged statement " << run;
}

}  // namespace
}  // namespace pc::app
