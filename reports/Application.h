#pragma once
#include <filesystem>
#include <memory>

#include "reports/api/ReportsApplication.h"

namespace pc::reports {

class frmShowReport;

// The component's one creatable class: keeps one report window, made on
// the first ShowReports and kept until the object goes.
class Application : public ReportsApplication {
 public:
  // The definitions file and the error log are looked for in `componentFolder`.
  explicit Application(std::filesystem::path componentFolder);
  // The component's own folder.
  Application();
  ~Application() override;

  // Passes on to the window; its errors reach the caller unchanged.
  bool ShowReports(const std::string& DataLinkClass, const std::string& DatabaseConnect,
                   const std::string& Password, const std::string& Identifier) override;

  // The window; null before the first ShowReports.
  frmShowReport* window() const { return window_.get(); }

 private:
  std::filesystem::path componentFolder_;
  std::unique_ptr<frmShowReport> window_;
};

}  // namespace pc::reports
