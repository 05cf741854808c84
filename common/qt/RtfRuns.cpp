/*
 * Flattens RTF into a list of styled runs: the parser drives a sink that appends one entry per
 * callback.
 */
#include "common/qt/RtfRuns.h"

namespace pc::rtf {
namespace {

class RunSink : public Sink {
 public:
  std::vector<StyledRun> runs;

  void text(const QString& run, const CharState& look, const Layout&) override {
    runs.push_back({run, look});
  }
  void paragraphEnd(const Layout&) override {
    // The line feed takes the look of the run before it, or a default look when it comes first.
    runs.push_back({QStringLiteral("\n"), runs.empty() ? CharState{} : runs.back().look});
  }
  void cellEnd(const Layout&) override {}
  void rowEnd(const Layout&) override {}
};

}  // namespace

std::vector<StyledRun> readRuns(std::string_view rtf) {
  RunSink sink;
  parse(rtf, sink);
  return std::move(sink.runs);
}

}  // namespace pc::rtf
