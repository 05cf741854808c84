/*
 * Gives the program state its mail link and its spreadsheet settings, using the connector and the
 * office object handed over at construction.
 */
#include "app/mainwin/OfficeLinksPart.h"

#include "app/excel/ExcelSettings.h"
#include "app/mail/CommandMailClient.h"
#include "app/mail/modOutlook.h"

namespace pc::app {

void OfficeLinksPart::SetupOutlookLink() {
  state_.Outlook = std::make_shared<modOutlook>(state_, mail_);
  state_.Outlook->InitialiseOutlook();
}

void OfficeLinksPart::ReadExcelSections(clsINI2& ini) { ReadExcelIniSettings(state_, ini, office_); }

MailConnector mailCommandOf(const modDataEntry& state) {
  // Captures the state by reference, so the state must outlive the connector; MailCommand is read
  // at each call, not when the connector is made.
  return [&state]() -> std::unique_ptr<MailClient> { return CommandMailClient::connect(state.Settings.MailCommand); };
}

}  // namespace pc::app
