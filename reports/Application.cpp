/*
 * Passes report requests to one window, built on the first request with the component's folder,
 * which is either given by the caller or found from the address of a function inside this library.
 */
#include "reports/Application.h"

#include "common/core/Module.h"
#include "reports/frmShowReport.h"

namespace pc::reports {
namespace {

// Any symbol of this library: its file's folder is the component's.
void componentAnchor() {}

}  // namespace

Application::Application(std::filesystem::path componentFolder)
    : componentFolder_(std::move(componentFolder)) {}

Application::Application()
    : Application(moduleFolder(reinterpret_cast<const void*>(&componentAnchor))) {}

// Defined here because the header only forward-declares frmShowReport, and unique_ptr needs the
// complete type to delete it.
Application::~Application() = default;

bool Application::ShowReports(const std::string& DataLinkClass,
                              const std::string& DatabaseConnect, const std::string& Password,
                              const std::string& Identifier) {
  if (!window_) window_ = std::make_unique<frmShowReport>(componentFolder_);
  return window_->ShowReports(DataLinkClass, DatabaseConnect, Password, Identifier);
}

}  // namespace pc::reports
