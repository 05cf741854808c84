/*
 * Tells the user how a local file compares with the release and returns the choice made.
 * VersionCheck has fill set the texts and buttons, then runs the dialog modally. The button
 * handlers leave the answer in cancel_, which VersionCheck copies to its Cancel argument once exec
 * returns.
 */
#include "updater/dialogs/frmVersionCheck.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pc::updater {
namespace {

constexpr const char* kLocalNewer =
    "You should never have a newer version than the central file\r\n\r\n"
    "You might want to check with your IT support staff that they have installed the current "
    "versions";

}  // namespace

frmVersionCheck::frmVersionCheck(QWidget* parent)
    : QDialog(parent),
      lblCaption(new QLabel("Checking version", this)),
      txtChangeLog(new QPlainTextEdit(this)),
      cmdUpdate(new QPushButton("Update", this)),
      cmdCancel(new QPushButton("Cancel", this)) {
  setWindowTitle("Version Check");
  setFont(QFont("Arial", 9));
  lblCaption->setWordWrap(true);
  txtChangeLog->setReadOnly(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdUpdate);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblCaption);
  layout->addWidget(txtChangeLog, 1);
  layout->addLayout(buttons);
  resize(480, 320);
  // Both handlers store the answer before they close the dialog, because exec returns to
  // VersionCheck after that.
  connect(cmdUpdate, &QPushButton::clicked, this, [this] {
    cancel_ = false;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    cancel_ = true;
    reject();
  });
}

void frmVersionCheck::fill(const std::string& FileBeingChecked, const std::string& NewVersion,
                           const std::string& OldVersion, CompareResults UpdateIs,
                           const std::string& vsChangeInfo) {
  std::string message = "Your current version (" + OldVersion + ") of \n" + FileBeingChecked + "\n";
  std::string details;
  const bool newer = UpdateIs == GreaterThan;
  if (newer) {
    message += "is older than the available update (" + NewVersion + ") - details of changes are below:";
    details = vsChangeInfo;
  } else if (UpdateIs == EqualTo) {
    message += "is up to date";
    details = "No need to download an update";
  } else {
    message += "is newer than the available update (" + NewVersion + ")";
    details = kLocalNewer;
  }
  lblCaption->setText(QString::fromStdString(message));
  // Change details are shown as plain text whatever their kind.
  txtChangeLog->setPlainText(QString::fromStdString(details));
  // Set on every call, so a dialog filled before does not keep its earlier buttons. "Okay" is
  // still cmdCancel, so pressing it returns Cancel as true.
  cmdUpdate->setVisible(newer);
  cmdCancel->setText(newer ? "Cancel" : "Okay");
}

void frmVersionCheck::VersionCheck(const std::string& FileBeingChecked,
                                   const std::string& NewVersion, const std::string& OldVersion,
                                   CompareResults UpdateIs, const std::string& vsChangeInfo,
                                   Enum_ChangeLogType, bool& Cancel) {
  fill(FileBeingChecked, NewVersion, OldVersion, UpdateIs, vsChangeInfo);
  // The close box answers as Cancel does.
  cancel_ = true;
  // Blocks until the dialog closes. cancel_ is preset before it, since an earlier Update would
  // otherwise still count when the close box is used.
  exec();
  Cancel = cancel_;
}

}  // namespace pc::updater
