// Not a test: pictures of the main window and its small windows for a
// reviewer, with the real engine on the sample pension data and claimant
// files of their own:
//   PCALC_HOME=build/bin xvfb-run -s "-screen 0 1280x1200x24"
//     build/app/mainwin/tests/main_window_shots OUTDIR
// It saves no-records.png, claimant-tab.png, pension-tab.png,
// calculation-tab.png, search.png, search-help.png (F1 on the surname box),
// old-data.png, about.png, about-help.png (F1 in the About window); while a new
// claimant is being added, the Pension Data tab in each last-employer layout:
// editing-british-coal.png, editing-small-mine.png, editing-contractor.png;
// calculated-box.png and calculated-preview.png (a calculated claimant's
// statement in the box and in the preview), calculated-preview-summary.png
// (its summary of loss in the preview, maximised), calculated-after-move.png
// (the second claimant's statement after ">" on the Calculation tab),
// preview-chosen-on-first-tab.png, preview-after-move.png and
// preview-after-move-calculated.png (the preview after a move made on the
// first tab, see below),
// wheel-pension-tab.png (a claimant in edit mode after the wheel passed over
// a Yes/No box and a list without the focus: the page scrolled),
// edit-from-page-end.png (Alt+E pressed with the Pension Data tab scrolled
// to its end, in the window at the size it opens with: the page scrolled
// back to the focused marriage question); and
// for a small screen (-screen 0 1024x768x24) opened-<tab>-tab.png at the
// size the window opens with, opened-pension-tab-end.png scrolled to its
// end, and maximised-<tab>-tab.png, <tab> being claimant, pension and
// calculation.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "app/mainwin/ClaimantEditing.h"
#include "app/mainwin/EngineBinding.h"
#include "app/mainwin/frmAbout.h"
#include "app/mainwin/frmOldData.h"
#include "app/mainwin/frmSearch.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "common/qt/PreviewWidget.h"
#include "common/qt/QtHelpEngine.h"
#include "common/qt/WindowServices.h"
#include "common/tests/qt/UserWheel.h"
#include "controls/combo/QCombo.h"
#include "controls/datepick/DatePick.h"

namespace {

using pc::app::testing::MainWindowFixture;

void saveScreen(const QString& file) {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  QApplication::primaryScreen()->grabWindow(0).save(file);
}

// F1 in `window` with the focus on `control` (on none when null); the help
// window it opens is put below the window.
void pressF1(QWidget& window, QWidget* control) {
  QApplication::setActiveWindow(&window);
  if (control) control->setFocus();
  else if (QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(control ? control : &window, &press);
  if (auto* help = dynamic_cast<pc::QtHelpEngine*>(pc::WindowServices::current().help);
      help && help->window())
    help->window()->move(window.x(), window.y() + window.frameGeometry().height() + 20);
}

void show(QWidget& window) {
  window.move(10, 10);
  window.show();
  QApplication::setActiveWindow(&window);
}

// Shows `window` with the help windows of the shots before it hidden.
void showAlone(QWidget& window) {
  for (QWidget* other : QApplication::topLevelWidgets())
    if (other != &window) other->hide();
  show(window);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString(argv[1]) : QDir::currentPath();

  {
    MainWindowFixture empty;
    if (!empty.load()) return 1;
    show(*empty.window);
    saveScreen(out + "/no-records.png");
  }

  MainWindowFixture three;
  three.state.Settings.LastEmployer = 1;
  three.state.Settings.Jurisdiction = 1;
  three.runSql(
      "INSERT INTO CLAIMANT (ID, TITLE, SURNAME, FIRSTNAME, ADD1, ADD2, ADD4, POSTCODE, REF, VORNAREF, SEX, "
      "JURISDICTION) VALUES (1, 'Mr', 'Smith', 'Alan', '12 High Street', 'Ackworth', 'Pontefract', 'WF7 7AA', "
      "'S/1042', 'V-88213', 'Male', 1);"
      "INSERT INTO CLAIMANT (ID, SURNAME, FIRSTNAME) VALUES (2, 'Jones', 'Bert');"
      "INSERT INTO CLAIMANT (ID, SURNAME, FIRSTNAME) VALUES (3, 'Smyth', 'Carl');"
      "INSERT INTO PENSIONDATA (CLAIMANTID, BIRTHDATE, CALCBASEDATE, LASTEMPLOYER, MPSSERVICE, ENTERMPSDATE, "
      "LEFTMPSDATE, MARRIED, SPOUSEALIVE, SPOUSEBIRTHDATE, DECEASED, STRIKE, DEFAULTSTRIKE, COMORBIDPCT) "
      "VALUES (1, '1950-03-04', '2009-01-04', 1, -1, '1966-04-01', '1993-10-15', 1, 1, '1952-07-19', 0, -1, "
      "-1, 100);"
      "INSERT INTO PENSIONDATA (CLAIMANTID, BIRTHDATE, LASTEMPLOYER, MPSSERVICE) VALUES (3, '1948-01-02', 3, 0);");
  if (!three.load()) return 1;
  auto& window = *three.window;
  show(window);
  const char* tabs[] = {"claimant-tab.png", "pension-tab.png", "calculation-tab.png"};
  for (int tab = 0; tab < 3; ++tab) {
    window.RequestTab(tab);
    saveScreen(out + "/" + tabs[tab]);
  }
  window.RequestTab(0);

  // On a small screen (run it with "-screen 0 1024x768x24"): each tab at the
  // size the window opens with, the long Pension Data tab also scrolled to
  // its end, and each tab maximised (the screen's work area when no window
  // manager maximises it).
  const char* names[] = {"claimant", "pension", "calculation"};
  for (int tab = 0; tab < 3; ++tab) {
    window.RequestTab(tab);
    saveScreen(out + "/opened-" + names[tab] + "-tab.png");
  }
  window.RequestTab(1);
  if (auto* pension = window.findChild<QScrollArea*>(QStringLiteral("scrTab(1)"))) {
    pension->verticalScrollBar()->setValue(pension->verticalScrollBar()->maximum());
    saveScreen(out + "/opened-pension-tab-end.png");
    pension->verticalScrollBar()->setValue(0);
  }
  const QRect normal = window.geometry();
  window.showMaximized();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  if (!window.isMaximized() || window.geometry() == normal)
    window.setGeometry(QApplication::primaryScreen()->availableGeometry());
  for (int tab = 0; tab < 3; ++tab) {
    window.RequestTab(tab);
    saveScreen(out + "/maximised-" + names[tab] + "-tab.png");
  }
  window.showNormal();
  window.setGeometry(normal);
  window.RequestTab(0);

  pc::app::frmSearch search(three.state, &window);
  search.txtSearch(2)->setText(QStringLiteral("Sm*"));
  search.move(200, 160);
  search.show();
  saveScreen(out + "/search.png");
  three.state.HelpFile = (pc::app::testing::programFolder() / "help").string();
  pressF1(search, search.txtSearch(2));
  saveScreen(out + "/search-help.png");
  search.hide();

  {
    // The warning as the load shows it once the data are past their next-data date.
    pc::FixedClock late(pc::testing::ymd(2028, 1, 10));
    pc::ScopedServices lateServices(pc::Services{&late, &three.messages});
    const std::string warning = window.engine()->objPCalc()->getProperty("DataAgeWarning").toString();
    three.state.CanUpdate = true;
    pc::app::frmOldData oldData(three.state, &window);
    oldData.prepare("Warning: \n\n" + warning, window.engine()->ModelParm("SUPPORTDATAURL").toString());
    oldData.move(200, 160);
    oldData.show();
    saveScreen(out + "/old-data.png");
  }

  {
    pc::app::frmAbout about(three.state, window.engine(), &window);
    about.move(200, 160);
    about.show();
    saveScreen(out + "/about.png");
    pressF1(about, nullptr);
    saveScreen(out + "/about-help.png");
  }

  // A new claimant on the Pension Data tab, in each last-employer layout.
  window.editing().cmdAdd_Click();
  window.RequestTab(1);
  const auto date = [&window](const char* name, int y, int m, int d) {
    window.findChild<pc::controls::DatePick*>(QString::fromLatin1(name))->setValue(pc::Date::fromYmd(y, m, d));
  };
  date("dtpDOE", 1968, 9, 2);
  date("dtpADoL", 1992, 10, 16);
  date("dtpDoLCIA", 1994, 3, 31);
  auto* lastEmployer = window.findChild<pc::controls::QCombo*>(QStringLiteral("qcboLastEmployer"));
  const std::pair<int, const char*> layouts[] = {
      {1, "editing-british-coal.png"}, {2, "editing-small-mine.png"}, {3, "editing-contractor.png"}};
  for (const auto& [employer, file] : layouts) {
    lastEmployer->setBoundID(employer);
    saveScreen(out + "/" + file);
  }
  window.hide();

  MainWindowFixture calculated;
  calculated.addCalculableClaimant();
  if (!calculated.load()) return 1;
  show(*calculated.window);
  const std::pair<pc::OutputModes, const char*> modes[] = {{pc::OM_RTFBox, "/calculated-box.png"},
                                                       {pc::OM_VSView, "/calculated-preview.png"}};
  for (const auto& [mode, file] : modes) {
    calculated.state.Settings.OutputMode = mode;
    calculated.window->RequestTab(2);
    calculated.window->cmdCalc_Click();
    saveScreen(out + file);
  }
  // The preview's summary of loss, its bold total among it, in a maximised window.
  calculated.window->setGeometry(QApplication::primaryScreen()->availableGeometry());
  if (auto* preview = calculated.window->findChild<pc::preview::PreviewWidget*>(QStringLiteral("vsP"))) {
    preview->setZoom(0.8);  // the landscape page's width in the window
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    preview->verticalScrollBar()->setValue(240);
    saveScreen(out + "/calculated-preview-summary.png");
  }
  calculated.window->hide();

  MainWindowFixture moved;
  moved.addCalculableClaimant();
  moved.addSecondCalculableClaimant();
  moved.state.Settings.OutputMode = pc::OM_RTFBox;
  if (!moved.load()) return 1;
  show(*moved.window);
  moved.window->RequestTab(2);
  moved.window->cmdCalc_Click();
  moved.window->datClaimant()->moveNext();
  saveScreen(out + "/calculated-after-move.png");
  moved.window->hide();

  // Calculation not automatic, the Screen view at the start: Print Preview
  // chosen on the first tab, then the Calculation tab
  // (preview-chosen-on-first-tab.png: the preview alone, empty); the first
  // claimant calculated there, a move to the second from the first tab and
  // back (preview-after-move.png: no statement until asked), then Do
  // Calculation (preview-after-move-calculated.png: the second claimant's).
  MainWindowFixture previewed;
  previewed.addCalculableClaimant();
  previewed.addSecondCalculableClaimant();
  previewed.state.Settings.OutputMode = pc::OM_RTFBox;
  previewed.state.Settings.AutoCalc = false;
  if (!previewed.load()) return 1;
  auto& preview = *previewed.window;
  showAlone(preview);
  preview.mnuViewPrintPreview_Click();
  preview.RequestTab(2);
  saveScreen(out + "/preview-chosen-on-first-tab.png");
  preview.cmdCalc_Click();
  preview.RequestTab(0);
  preview.datClaimant()->moveNext();
  preview.RequestTab(2);
  saveScreen(out + "/preview-after-move.png");
  preview.cmdCalc_Click();
  saveScreen(out + "/preview-after-move-calculated.png");
  preview.hide();

  // A claimant being edited on the Pension Data tab after the wheel was
  // turned, one notch down each, over the strike question and the grade list
  // while the focus was elsewhere: the page scrolled and both answers stayed.
  MainWindowFixture wheeled;
  wheeled.addCalculableClaimant();
  if (!wheeled.load()) return 1;
  auto& editing = *wheeled.window;
  showAlone(editing);
  editing.editing().cmdEdit_Click();
  editing.RequestTab(1);
  editing.findChild<QWidget*>(QStringLiteral("txtCoMorbid"))->setFocus();
  for (const char* name : {"bynStrike", "qcboGrade"})
    pc::testing::wheelOver(editing.findChild<QWidget*>(QString::fromLatin1(name)), -1);
  saveScreen(out + "/wheel-pension-tab.png");
  editing.hide();

  MainWindowFixture fromEnd;
  fromEnd.addCalculableClaimant();
  if (!fromEnd.load()) return 1;
  auto& edited = *fromEnd.window;
  show(edited);
  edited.resize(740, 570);
  edited.RequestTab(1);
  if (auto* pension = edited.findChild<QScrollArea*>(QStringLiteral("scrTab(1)")))
    pension->verticalScrollBar()->setValue(pension->verticalScrollBar()->maximum());
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &edited, Qt::Key_E, Qt::AltModifier);
  QTest::qWait(300);  // the button's pressed look, then its click
  saveScreen(out + "/edit-from-page-end.png");
  return 0;
}
