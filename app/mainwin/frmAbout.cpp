/*
 * Builds the About window at a fixed size: a drawn logo on the left, the program's texts on the
 * right and two buttons below them. The constructor makes all the controls and then calls
 * Form_Load, which fills the texts from the version constants, the shared state and, when there is
 * one, the calculation engine. After that the window only reacts to clicks, on the buttons or on
 * the logo, which opens the maker's web address.
 */
#include "app/mainwin/frmAbout.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>

#include "app/mainwin/EngineBinding.h"
#include "app/shell/ProgramFiles.h"
#include "app/shell/ProgramVersion.h"
#include "app/shell/WindowHelp.h"
#include "app/shell/modDataEntry.h"
#include "common/core/Services.h"
#include "common/qt/HelpContext.h"
#include "common/qt/QtText.h"
#include "common/qt/ShellOpen.h"

namespace pc::app {
namespace {

// The program's file name, without extension.
constexpr std::string_view kProgramFileName = "ZORIQPC";
// Shown both when no command is set and when the command cannot be started.
constexpr std::string_view kNoSysInfo = "System Information Is Unavailable At This Time";
constexpr std::string_view kDisclaimer =
    "Produced for the coal industry pension schemes and their claims handlers. For further "
    "information contact Quorvane Limited.";

// Positions in twips (left, top, width, height) at 15 twips to the pixel.
QRect place(int left, int top, int width, int height) {
  // The window's 7920 by 3780 twips give 528 by 252 pixels. Whole-number division drops the
  // remainder, so a width of 4000 becomes 266.
  return {left / 15, top / 15, width / 15, height / 15};
}

// The built-in logo: 250 pixels square.
QPixmap logo() {
  // A QPixmap needs the running GUI application, so the logo is drawn on call and not kept as a
  // static constant.
  QPixmap picture(250, 250);
  picture.fill(QColor(0x1f, 0x3a, 0x5f));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xf2, 0xb1, 0x34));
  // Centre (125, 105) and radius 70 make the disc span 55 to 195 across and 35 to 175 down. The
  // letter's box below also runs from 35 to 175, which centres the letter on the disc; move the
  // two together.
  painter.drawEllipse(QPoint(125, 105), 70, 70);
  painter.setPen(Qt::white);
  painter.setFont(QFont(QStringLiteral("Arial"), 64, QFont::Bold));
  painter.drawText(QRect(0, 35, 250, 140), Qt::AlignCenter, QStringLiteral("Z"));
  painter.setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
  painter.drawText(QRect(0, 190, 250, 40), Qt::AlignCenter, QStringLiteral("QUORVANE"));
  return picture;
}

}  // namespace

// The engine may be null and is used only during construction. The state is kept by reference,
// because the clicks read its settings later, so it must outlive the window.
frmAbout::frmAbout(modDataEntry& state, const EngineBinding* engine, QWidget* owner)
    : QDialog(owner), state_(state) {
  setObjectName(QStringLiteral("frmAbout"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setFixedSize(place(0, 0, 7920, 3780).size());
  const auto label = [this](const char* name, QRect where) {
    auto* l = new QLabel(this);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(where);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
  };
  picLogo_ = label("picLogo", place(0, 0, 3780, 3780));
  picLogo_->setPixmap(logo());
  picLogo_->setAlignment(Qt::AlignCenter);
  // An empty widget laid over the logo to catch clicks. It is made after picLogo_, and a later
  // sibling lies on top in Qt; made earlier, it would be covered by the logo.
  lblWeb_ = new QWidget(this);
  lblWeb_->setObjectName(QStringLiteral("lblWeb"));
  lblWeb_->setGeometry(place(120, 90, 3525, 3585));
  lblWeb_->setCursor(Qt::PointingHandCursor);
  // A plain QWidget has no clicked signal, so eventFilter turns its mouse release into the click.
  lblWeb_->installEventFilter(this);
  lblTitle_ = label("lblTitle", place(3825, 0, 4000, 300));
  lblTitle_->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
  lblVersion_ = label("lblVersion", place(3825, 360, 4000, 225));
  lblNotice_ = label("lblNotice", place(3825, 630, 4005, 420));
  lblDescription_ = label("lblDescription", place(3825, 1080, 4005, 510));
  lblFile_ = label("lblFile", place(3825, 1620, 3975, 465));
  lblEVer_ = label("lblEVer", place(3825, 2070, 4005, 495));
  lblDisclaimer_ = label("lblDisclaimer", place(3825, 2610, 4005, 690));
  cmdSysInfo_ = new QPushButton(QStringLiteral("&System Info..."), this);
  cmdSysInfo_->setObjectName(QStringLiteral("cmdSysInfo"));
  cmdSysInfo_->setGeometry(place(4545, 3375, 1245, 345));
  cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setGeometry(place(5895, 3375, 1245, 345));
  cmdOK_->setDefault(true);
  // The logo takes the focus by Tab, after the buttons, so F1 can reach its
  // help topic; the window opens with the focus on OK.
  picLogo_->setFocusPolicy(Qt::TabFocus);
  setTabOrder(cmdOK_, cmdSysInfo_);
  setTabOrder(cmdSysInfo_, picLogo_);
  cmdOK_->setFocus();
  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo_, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
  answerHelpKey(*this, state_, "About screen help");
  // Comes last, since it writes into the labels made above.
  Form_Load(engine);
}

void frmAbout::Form_Load(const EngineBinding* engine) {
  // A value that cannot be read leaves its element as it was.
  const auto step = [](const auto& action) {
    // Each step has its own try, so one failing value does not keep the later ones from being
    // filled in.
    try {
      action();
    } catch (...) {
    }
  };
  step([&] { setHelpContextId(this, 1600); });
  step([&] { lblVersion_->setText(toQString("Version " + AppVersion())); });
  step([&] { lblTitle_->setText(toQString(kAppTitle)); });
  step([&] { lblNotice_->setText(toQString(kProgramVersion.legalNotice)); });
  step([&] { lblDescription_->setText(toQString(kProgramVersion.description)); });
  step([&] {
    lblFile_->setText(toQString("File: " + std::string(kProgramFileName) + " in " +
                                state_.ProgramFolder.string()));
  });
  step([&] { setWindowTitle(toQString("About " + std::string(kAppTitle))); });
  step([&] {
    // Without an engine or its calculation object the label simply stays empty.
    if (engine && engine->objPCalc())
      lblEVer_->setText(toQString("Release: " + engine->objPCalc()->Release()));
  });
  lblDisclaimer_->setText(toQString(kDisclaimer));
}

void frmAbout::StartSysInfo() {
  try {
    // A program and its arguments, started directly: no shell reads the setting.
    const QStringList command = QProcess::splitCommand(toQString(state_.Settings.SysInfoCommand));
    // The empty check must come first, because front() is not valid on an empty list. A program
    // that does not start makes startDetached return false, which leads on to the message.
    if (!command.isEmpty() &&
        QProcess::startDetached(command.front(), command.mid(1)))
      return;
  } catch (...) {
    // Told below, as a program that cannot start.
  }
  messageBox().show(kNoSysInfo, mb::OkOnly, kAppTitle, {}, 0);
}

void frmAbout::lblWeb_Click() {
  // Called from within Qt's event delivery, through which no exception may pass.
  try {
    shellOpen(this, state_.Settings.MakerWebAddress);
  } catch (...) {
    // Nothing more happens in the window.
  }
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblWeb_ && event->type() == QEvent::MouseButtonRelease) {
    lblWeb_Click();
    // True ends the handling of this release; other events go on to the base class.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace pc::app
