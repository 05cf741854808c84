#pragma once
#include <QProcess>
#include <filesystem>
#include <memory>
#include <string>

#include "app/excel/SpreadsheetBackend.h"

class QJsonObject;

namespace pc::app {

// LibreOffice Calc through its UNO bridge: the bridge script, run with
// Debian's Python and python3-uno, starts one office process and answers
// one JSON request per line (cell values travel as data, never as macro or
// formula text). Every failure raises 1004 with the bridge's reason.
class UnoSpreadsheet : public SpreadsheetBackend {
 public:
  // Starts the bridge and its office; headless for a run the user does
  // not watch (a private profile, removed at the end).
  UnoSpreadsheet(const std::filesystem::path& bridge, bool headless);
  ~UnoSpreadsheet() override;

  void openWorkbook(const std::string& path) override;
  void selectSheet(const std::string& sheet) override;
  void setCell(const std::string& cell, const Variant& value) override;
  void recalculate() override;
  CellValue cell(const std::string& cell) override;
  void show() override;
  void closeWorkbook() override;
  void release() override;

  // Why the bridge cannot run on this machine; "" when it can.
  static std::string unavailable(const std::filesystem::path& bridge);

 private:
  // Sends a request and gives the reply; raises when the reply says it failed.
  QJsonObject ask(const QJsonObject& request);
  QJsonObject readReply(int timeoutMs);

  QProcess process_;
  bool released_ = false;
};

// The program's bridge script, beside the program.
inline constexpr std::string_view kSpreadsheetBridge = "spreadsheet_bridge.py";
// The Python that has python3-uno.
inline constexpr std::string_view kBridgePython = "/usr/bin/python3";

}  // namespace pc::app
