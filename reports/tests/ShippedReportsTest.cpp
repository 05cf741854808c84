/*
 * Renders the shipped report definitions over the sample pension data, once through the report
 * window and once through the component made by its ProgID. Both tests point the configuration
 * folder at a temporary one and put a recording message box into the services, so that a reported
 * error becomes an entry the test can assert on. The window test also copies the definition file
 * into that folder before it opens the window, which is given the folder's path.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <filesystem>

#include "common/qt/PreviewWidget.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "reports/api/ReportsApplication.h"
#include "reports/frmShowReport.h"
#include "reports/tests/ReportTestSupport.h"

namespace pc::reports {
namespace {

using namespace testing;
using pc::testing::RecordingMessageBox;
using pc::testing::ScopedEnv;

// The shipped definitions stay in step with the sample data: every report
// renders over it, with its title and the data version on its first page.
TEST(ShippedReports, EveryReportRendersOverTheSampleData) {
  TempFolder folder;
  ScopedEnv config("XDG_CONFIG_HOME", (folder / "config").string());
  RecordingMessageBox boxes;
  ScopedServices services(Services{nullptr, &boxes});
  std::filesystem::copy_file(std::filesystem::path(PC_REPORTS_DIR) / "ZORIQREP.XML",
                             folder / "ZORIQREP.XML");
  frmShowReport window(folder.path());
  ASSERT_TRUE(window.ShowReports("QVRPData2.PCData", samplePensionData().string(), "", "60"));
  const int reports = window.cboReports()->count();
  ASSERT_GE(reports, 4);

  window.cboReports_Click(0);
  // The prompt is read only when the assertion fails, which is when there is a first box to read.
  ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt;
  const preview::PreviewDocument& document = window.vspPension()->document();
  int versionPages = 0;
  for (int i = 0; i < document.pageCount(); ++i) {
    const std::string text = pageText(document.page(i));
    // A page counts once however often it holds the line, so the total can be compared with the
    // number of entries in the combo box.
    if (text.find("Data Version: 60\n") != std::string::npos) ++versionPages;
    EXPECT_EQ(text.find("[Page"), std::string::npos) << "page " << i + 1;
  }
  EXPECT_EQ(versionPages, reports);
  for (int r = 0; r < reports; ++r) {
    // Rendered alone, each report fills at least its first page with rows.
    window.cboReports_Click(r == 0 ? 1 : r);
    // The recorded boxes are not cleared between rounds, so this covers the renderings before it
    // as well.
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt;
    EXPECT_GT(window.vspPension()->document().page(0).items.size(), 20u)
        << window.cboReports()->itemText(r).toStdString();
  }
}

TEST(ShippedReports, TheComponentIsCreatedByItsProgIdAndShowsTheReports) {
  TempFolder folder;
  ScopedEnv config("XDG_CONFIG_HOME", (folder / "config").string());
  RecordingMessageBox boxes;
  ScopedServices services(Services{nullptr, &boxes});
  auto application = ComponentRegistry::instance().createAs<ReportsApplication>("QVRPenDR.Application");
  EXPECT_TRUE(application->ShowReports("qvrpdata2.pcdata", samplePensionData().string(), " ",
                                       "60(01 Dec 2026)"));
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace pc::reports
