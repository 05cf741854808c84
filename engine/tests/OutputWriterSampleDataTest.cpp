// The writer configured by the sample pension data, as the engine sets it
// up: the data component gives it font sizes, fonts and styles, and the
// sample statement's lines pass through it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/tests/OutputTestSupport.h"
#include "engine/tests/SampleDataSupport.h"

namespace pc::engine {
namespace {

// A value source that knows every name: a text naming it, True for a flag
// of the sample statement and a row fragment for the title rows.
class AnyValueSource : public ValueSource {
 public:
  explicit AnyValueSource(std::set<std::string, text::LessNoCase> flags) : flags_(std::move(flags)) {}

  SourceValue read(std::string_view name) override {
    if (flags_.contains(name)) return true;
    if (text::equalsNoCase(name, "Title1") || text::equalsNoCase(name, "Title2"))
      return RowFragment{{"left", "", "right"}};
    return "value of " + std::string(name);
  }
  bool repeat(std::string_view, bool init) override { return init; }

 private:
  std::set<std::string, text::LessNoCase> flags_;
};

class WriterFromSampleData : public WriterTest {
 protected:
  void SetUp() override {
    link_ = openSampleData();
    ASSERT_TRUE(link_);
    link_->SetupOutputObject(&writer_);
    writer_.setSubstituteObject(std::make_shared<AnyValueSource>(sampleFlags(*link_)));
  }

  std::shared_ptr<PCData> link_;
};

TEST_F(WriterFromSampleData, TheDataComponentSetsFontsAndStyles) {
  EXPECT_EQ(writer_.FontSize(3), 11);
  const std::string start = this->start(OM_RTFBox, "J Smith");
  EXPECT_NE(start.find("{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}"
                       "{\\f1\\froman\\fcharset0\\fprq2 Times New Roman;}}"),
            std::string::npos)
      << start;
  // The first style is the document's.
  EXPECT_EQ(writer_.CurrentStyle().StyleName, "Normal");
  EXPECT_TRUE(start.ends_with("{\\f0{\\fs22 ")) << start;
  EXPECT_EQ(writer_.HeaderStyle().RTFStart, "{\\f0{\\fs16 {\\i ");
}

TEST_F(WriterFromSampleData, EverySampleLineIsWritten) {
  for (const Scheme scheme : {PC_SchemeMPS, PC_SchemeBCSSS, PC_SchemeCMCPS}) {
    for (const OutputModes mode : {OM_RTFBox, OM_RTFTabs, OM_HTML, OM_VSView}) {
      std::string doc = start(mode, "J Smith");
      for (const OutputDefinitionRow& row : link_->OutputDefinition(true, scheme)) {
        OutputLine line = clsQVROutput::MakeOutputLine(
            row[0], row[1], row[2], row[3], row[4], Variant(row[5]).toBool(),
            Variant(row[6]).toBool(), Variant(row[7]).toBool());
        doc += writer_.ProcessLine(line);
      }
      doc += writer_.EndOutput();
      EXPECT_NE(doc.find("value of TOTALLOSS"), std::string::npos) << scheme << "/" << mode;
      if (mode == OM_HTML) {
        EXPECT_NE(doc.find("<b>value of TOTALLOSSA</b>"), std::string::npos) << doc;
      } else if (mode == OM_RTFBox) {
        EXPECT_NE(doc.find("{\\b value of TOTALLOSSA}"), std::string::npos) << doc;
      }
    }
  }
  EXPECT_TRUE(box_.shown.empty());
}

}  // namespace
}  // namespace pc::engine
