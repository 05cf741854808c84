// Not a test: pictures of details of the main window for a reviewer, with
// the real engine on the sample pension data and a claimant file of its
// own, on a small screen with a window manager:
//   PCALC_HOME=build/bin xvfb-run -a -s "-screen 0 1024x768x24" sh -c
//     'twm & sleep 1; build/app/mainwin/tests/main_window_detail_shots OUTDIR'
// It saves small-mine-after-contractor.png (a claimant being edited: last
// employer Small Mine with the reason "Age 62", then Contractor with an
// expected leaving date typed in, then Small Mine again: the Pension Data
// tab), addressee-proposed.png (Tab from the postcode into the empty
// addressee: the proposed name, selected), addressee-typed.png (the same
// after typing "Mr S Obrien"), help-over-window.png (F1 in the main window
// where it opened) and help-window-dragged-low.png (F1 with the main window
// dragged down, its foot below the screen).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "app/mainwin/ClaimantEditing.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "common/qt/QtHelpEngine.h"
#include "common/qt/WindowServices.h"
#include "common/qt/clsHelpDialog.h"
#include "controls/combo/QCombo.h"
#include "controls/datepick/DateBox.h"
#include "controls/datepick/DatePick.h"

namespace {

using pc::app::testing::MainWindowFixture;

void settle() {
  for (int i = 0; i < 5; ++i) QTest::qWait(40);
}

void saveScreen(const QString& file) {
  settle();
  QApplication::primaryScreen()->grabWindow(0).save(file);
}

template <typename T>
T& child(QWidget& window, const char* name) {
  return *window.findChild<T*>(QString::fromLatin1(name));
}

void clickTab(pc::app::frmMAIN& window, int tab) {
  QTabBar* bar = window.tbCoal()->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
  settle();
}

// Clicks into a list and types the start of an entry in place of its text.
void typeInto(pc::app::frmMAIN& window, const char* name, const char* typed) {
  QComboBox* box = child<pc::controls::QCombo>(window, name).innerBox();
  QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, typed);
}

void typeText(pc::app::frmMAIN& window, const char* name, const char* typed) {
  auto& edit = child<QLineEdit>(window, name);
  QTest::mouseClick(&edit, Qt::LeftButton);
  QTest::keyClicks(&edit, typed);
}

void pressF1(pc::app::frmMAIN& window) {
  QApplication::setActiveWindow(&window);
  window.activateWindow();
  settle();
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_F1);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString(argv[1]) : QDir::currentPath();

  MainWindowFixture fixture;
  fixture.state.Settings.LastEmployer = 1;
  fixture.state.Settings.Jurisdiction = 1;
  fixture.messages.answer = pc::mb::AnswerYes;  // to Cancel's question
  fixture.runSql(
      "INSERT INTO CLAIMANT (ID, TITLE, SURNAME, FIRSTNAME, SEX, JURISDICTION) "
      "VALUES (1, 'Mr', 'Smith', 'Alan', 'Male', 1);"
      "INSERT INTO PENSIONDATA (CLAIMANTID, BIRTHDATE, CALCBASEDATE, LASTEMPLOYER, MPSSERVICE, ENTERMPSDATE, "
      "LEFTMPSDATE, MARRIED, SPOUSEALIVE, DECEASED, STRIKE, DEFAULTSTRIKE, COMORBIDPCT) "
      "VALUES (1, '1950-03-04', '2009-01-04', 1, -1, '1966-04-01', '1990-03-31', 1, 1, 0, 0, 0, 100);");
  if (!fixture.load()) return 1;
  auto& window = *fixture.window;
  fixture.state.HelpInterface = std::make_unique<pc::clsHelpDialog>();
  fixture.state.HelpInterface->InitialiseHelp(&window, (pc::app::testing::programFolder() / "help").string());
  window.show();
  QApplication::setActiveWindow(&window);
  settle();

  // Small Mine with "Age 62", Contractor with a date typed in, Small Mine again.
  QTest::mouseClick(&child<QWidget>(window, "cmdEdit"), Qt::LeftButton);
  typeInto(window, "qcboLastEmployer", "Sm");
  clickTab(window, 1);
  typeInto(window, "qcboSmallMineERL", "Age");
  clickTab(window, 0);
  typeInto(window, "qcboLastEmployer", "Co");
  clickTab(window, 1);
  auto& expected = child<pc::controls::DatePick>(window, "dtpDoLCIE");
  const char* parts[] = {"01", "02", "2013"};
  QLineEdit* boxes[] = {expected.dayBox(), expected.monthBox(), expected.yearBox()};
  for (int i = 0; i < 3; ++i) {
    boxes[i]->setFocus();
    QTest::keyClicks(boxes[i], parts[i]);
  }
  clickTab(window, 0);
  typeInto(window, "qcboLastEmployer", "Sm");
  clickTab(window, 1);
  if (auto* page = window.findChild<QScrollArea*>(QStringLiteral("scrTab(1)")))
    page->ensureWidgetVisible(&expected);
  saveScreen(out + "/small-mine-after-contractor.png");
  QTest::mouseClick(&child<QWidget>(window, "cmdCancel"), Qt::LeftButton);
  settle();

  // A new claimant's names typed, then Tab from the postcode into the addressee.
  QTest::mouseClick(&child<QWidget>(window, "cmdAdd"), Qt::LeftButton);
  clickTab(window, 0);
  typeText(window, "txtTitle", "Mr");
  typeText(window, "txtFirstname", "Sean");
  typeText(window, "txtSurname", "Obrien");
  QTest::mouseClick(&child<QLineEdit>(window, "txtPostcode"), Qt::LeftButton);
  QTest::keyClick(&child<QLineEdit>(window, "txtPostcode"), Qt::Key_Tab);
  if (auto* page = window.findChild<QScrollArea*>(QStringLiteral("scrTab(0)")))
    page->ensureWidgetVisible(&child<QLineEdit>(window, "txtSalutation"));
  saveScreen(out + "/addressee-proposed.png");
  QTest::keyClicks(QApplication::focusWidget(), "Mr S Obrien");
  saveScreen(out + "/addressee-typed.png");
  QTest::mouseClick(&child<QWidget>(window, "cmdCancel"), Qt::LeftButton);
  settle();

  // F1 where the window opened, then with the window dragged down.
  pressF1(window);
  saveScreen(out + "/help-over-window.png");
  auto* engine = dynamic_cast<pc::QtHelpEngine*>(pc::WindowServices::current().help);
  if (engine && engine->window()) QTest::keyClick(engine->window()->browser(), Qt::Key_Escape);
  window.move(142, 258);
  settle();
  pressF1(window);
  saveScreen(out + "/help-window-dragged-low.png");
  return 0;
}
