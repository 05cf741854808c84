#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "app/mainwin/BoundControl.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "controls/combo/QCombo.h"
#include "controls/datepick/DateBox.h"
#include "controls/datepick/DatePick.h"
#include "controls/yesno/BoolYN.h"

namespace pc::app::testing {

// The main window shown and active (so focus moves and keys behave as for
// a user), over a claimant file of its own, with the settings' last
// employer and jurisdiction British Coal and England/Wales, today fixed at
// 4 January 2009 and message boxes that record and answer as scripted.
class EditingTest : public ::testing::Test, public MainWindowFixture {
 protected:
  EditingTest() {
    state.Settings.LastEmployer = 1;
    state.Settings.Jurisdiction = 1;
  }

  void loadShown() {
    ASSERT_TRUE(load());
    window->resize(1100, 760);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // One claimant of each last employer: Smith British Coal (married, the
  // spouse dead, MPS left 31/03/1990, not deceased but a date of death
  // stored), Jones a small mine (not married, a spouse's birth date
  // stored), Evans a contractor.
  void threeEmployers() {
    runSql(
        "INSERT INTO CLAIMANT (ID, TITLE, SURNAME, FIRSTNAME, SEX, JURISDICTION) "
        "VALUES (1, 'Mr', 'Smith', 'Alan', 'Male', 1), (2, 'Mr', 'Jones', 'Bert', 'Male', 1), "
        "(3, 'Mr', 'Evans', 'Carl', 'Male', 1);"
        "INSERT INTO PENSIONDATA (CLAIMANTID, BIRTHDATE, CALCBASEDATE, LASTEMPLOYER, MPSSERVICE, ENTERMPSDATE, "
        "LEFTMPSDATE, MARRIED, SPOUSEALIVE, SPOUSEBIRTHDATE, SPOUSEDEATHDATE, DECEASED, DEATHDATE, STRIKE, "
        "DEFAULTSTRIKE, COMORBIDPCT, IMPAIRCOPD, IMPAIROTHER, OGDENVER, LEADJ, LEFTDUETOCOPD) VALUES "
        "(1, '1950-03-04', '2009-01-04', 1, -1, '1966-04-01', '1990-03-31', 1, 2, '1952-07-19', '2001-02-03', 0, "
        "'2002-02-02', 0, 0, 100, 0, 0, '4', 0, -1),"
        "(2, '1948-01-02', '2009-01-04', 2, -1, '1964-01-01', '1985-05-05', 2, 1, '1950-01-01', NULL, 0, NULL, 0, 0, "
        "100, 0, 0, '4', 0, -1),"
        "(3, '1949-06-07', '2009-01-04', 3, 0, NULL, NULL, 1, 1, NULL, NULL, 0, NULL, 0, 0, 100, 0, 0, '4', 0, "
        "-1);");
  }

  QWidget* control(const char* name) const {
    return window->findChild<QWidget*>(QString::fromLatin1(name));
  }
  template <typename T>
  T* as(const char* name) const {
    return static_cast<T*>(control(name));
  }
  QLineEdit* edit(const char* name) const { return as<QLineEdit>(name); }
  controls::QCombo* combo(const char* name) const { return as<controls::QCombo>(name); }
  controls::DatePick* date(const char* name) const { return as<controls::DatePick>(name); }
  controls::BoolYN* yesNo(const char* name) const { return as<controls::BoolYN>(name); }
  QPushButton* button(const char* name) const { return as<QPushButton>(name); }

  void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
  void focus(const char* name) {
    control(name)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  // The control that holds the focus: the widget itself or the one of its parts.
  bool hasFocus(const char* name) const {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control(name) || control(name)->isAncestorOf(focus));
  }
  // Types a date into a picker's three boxes, as the user would.
  void typeDate(const char* name, const QString& day, const QString& month, const QString& year) {
    auto* picker = date(name);
    const QString parts[] = {day, month, year};
    QLineEdit* boxes[] = {picker->dayBox(), picker->monthBox(), picker->yearBox()};
    for (int i = 0; i < 3; ++i) {
      boxes[i]->setFocus();
      QTest::keyClick(boxes[i], Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(boxes[i], Qt::Key_Backspace);
      if (!parts[i].isEmpty()) QTest::keyClicks(boxes[i], parts[i]);
    }
  }
  // The text of a field's caption in its panel.
  QString caption(const char* name) const {
    QWidget* field = control(name);
    auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
    auto* label = form ? qobject_cast<QLabel*>(form->labelForField(field)) : nullptr;
    return label ? label->text() : QString();
  }
  std::string db(const std::string& sql) const { return claimantdb::testing::scalar(folder / "ZORIQ.MDB", sql); }
  std::vector<std::string> prompts() const {
    std::vector<std::string> all;
    for (const auto& box : messages.shown) all.push_back(box.prompt);
    return all;
  }
};

}  // namespace pc::app::testing
