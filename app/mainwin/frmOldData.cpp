/*
 * Builds the old-data warning and runs it as a modal dialog. The constructor lays the window out
 * once; prepare() then fills in the texts and resets the answer for each showing, and
 * ShowWarning() blocks until the window closes. The answer travels in updateRequested_, not in the
 * dialog's result code, since two of the buttons accept. Remind writes the next warning date into
 * the shared settings, while a click on the link is caught by an event filter and checked before
 * anything is opened.
 */
#include "app/mainwin/frmOldData.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/shell/WindowTrap.h"
#include "common/core/Error.h"
#include "common/core/Locale.h"
#include "common/core/Services.h"
#include "common/core/Text.h"

namespace pc::app {
namespace {

// Counted from today: a click on 25 January gives 4 February. The button's caption spells out the
// same number, so change both together.
constexpr int kRemindAfterDays = 10;

// The data's link comes from the pension data file: only a web page may be opened from it.
bool isWebAddress(std::string_view link) {
  const std::string lower = text::lower(link);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

// Every widget has a Qt parent within this dialog, so the raw pointers need no delete.
frmOldData::frmOldData(modDataEntry& state, QWidget* parent)
    : QDialog(parent),
      state_(state),
      lblWarning_(new QLabel(this)),
      lblURL_(new QLabel(this)),
      cmdUpdate_(new QPushButton(QStringLiteral("Check for Updates"), this)),
      cmdRemindLater_(new QPushButton(QStringLiteral("Remind in 10 Days"), this)),
      cmdOK_(new QPushButton(QStringLiteral("OK"), this)) {
  setObjectName(QStringLiteral("frmOldData"));
  setWindowTitle(QStringLiteral("Old Pension Data Warning"));
  auto* layout = new QVBoxLayout(this);
  auto* picture = new QWidget(this);
  picture->setObjectName(QStringLiteral("picWarning"));
  auto* pictureLayout = new QHBoxLayout(picture);
  auto* icon = new QLabel(picture);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
  icon->setAlignment(Qt::AlignTop);
  pictureLayout->addWidget(icon, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  pictureLayout->addLayout(texts, 1);
  lblWarning_->setObjectName(QStringLiteral("lblWarning"));
  lblWarning_->setWordWrap(true);
  texts->addWidget(lblWarning_);
  auto* info = new QLabel(
      QStringLiteral("The approximate date of the next data update can only be estimated in the data file - click "
                     "the internet link below to see the current version that are avaliable:"),
      picture);
  info->setObjectName(QStringLiteral("lblInfo"));
  info->setWordWrap(true);
  texts->addWidget(info);
  lblURL_->setObjectName(QStringLiteral("lblURL"));
  lblURL_->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  lblURL_->setCursor(Qt::PointingHandCursor);
  // The text comes from the data file; as plain text, any markup in it is shown as typed and not
  // rendered.
  lblURL_->setTextFormat(Qt::PlainText);
  texts->addWidget(lblURL_);
  texts->addStretch();
  layout->addWidget(picture, 1);

  auto* buttons = new QHBoxLayout;
  cmdUpdate_->setObjectName(QStringLiteral("cmdUpdate"));
  cmdRemindLater_->setObjectName(QStringLiteral("cmdRemindLater"));
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setDefault(true);
  // Stays hidden until prepare() has looked at CanUpdate.
  cmdUpdate_->setVisible(false);
  buttons->addWidget(cmdUpdate_);
  buttons->addStretch();
  buttons->addWidget(cmdRemindLater_);
  buttons->addWidget(cmdOK_);
  layout->addLayout(buttons);
  resize(520, 260);

  // OK rejects, just as Esc and the close box do, so all three leave the request flag false.
  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdRemindLater_, &QPushButton::clicked, this, [this] { cmdRemindLater_Click(); });
  connect(cmdUpdate_, &QPushButton::clicked, this, [this] {
    // accept() alone would not tell the caller enough, because Remind accepts as well.
    updateRequested_ = true;
    accept();
  });
  // A QLabel has no clicked signal, so its mouse events are watched instead.
  lblURL_->installEventFilter(this);
}

void frmOldData::prepare(const std::string& warning, const std::string& link) {
  link_ = link;
  lblWarning_->setText(QString::fromStdString(warning));
  lblURL_->setText(QString::fromStdString(link));
  // Clears the answer of an earlier showing, which would otherwise be returned again.
  updateRequested_ = false;
  cmdUpdate_->setVisible(state_.CanUpdate);
}

bool frmOldData::ShowWarning(const std::string& warning, const std::string& link) {
  prepare(warning, link);
  exec();
  return updateRequested_;
}

void frmOldData::cmdRemindLater_Click() {
  const Date next = clock().today().addDays(kRemindAfterDays);
  state_.Settings.NextOldDataWarnDate = next;
  messageBox().show("Unless the data has been updated in the interim you will next be reminded on " +
                        locale::formatDate(next, "dd mmm yyyy"),
                    mb::OkOnly, "Next Data Warning", {}, 0);
  accept();
}

bool frmOldData::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblURL_ && event->type() == QEvent::MouseButtonRelease) {
    lblURL_Click();
    // The release is used up here; all other events go on to the base class.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmOldData::lblURL_Click() {
  trappedInBox("The data version page cannot be opened: " + link_, [&] {
    // Raised inside the trap, so a refused link ends in the same message box as a page that fails
    // to open.
    if (!isWebAddress(link_)) raiseError(5, "frmOldData", "Only a web page (http or https) can be opened");
    ShellOpen(this, link_);
  });
}

}  // namespace pc::app
