#pragma once
#include <memory>

#include "app/excel/SpreadsheetBackend.h"
#include "app/mail/MailClient.h"
#include "app/shell/ProgramParts.h"
#include "app/shell/modDataEntry.h"

namespace pc::app {

// The program's links to the mail program and to the spreadsheet models,
// which start-up makes: the mail link at its step for it, the models while
// the settings are read.
class OfficeLinksPart : public OfficeLinks {
 public:
  OfficeLinksPart(modDataEntry& state, MailConnector mail, std::shared_ptr<SpreadsheetOffice> office)
      : state_(state), mail_(std::move(mail)), office_(std::move(office)) {}

  void SetupOutlookLink() override;
  void ReadExcelSections(clsINI2& ini) override;

 private:
  modDataEntry& state_;
  MailConnector mail_;                         // finds the mail program
  std::shared_ptr<SpreadsheetOffice> office_;  // the spreadsheet program of the models
};

// The mail program of the setting Setup/MailCommand, looked for when asked.
MailConnector mailCommandOf(const modDataEntry& state);

}  // namespace pc::app
