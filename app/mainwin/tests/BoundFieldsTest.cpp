/*
 * Checks the table that ties the main window's controls to database columns, and the class that
 * hands those controls out by handle. The first tests hold the table against a freshly made
 * claimant file and count its rows. The later ones build a full set of real widgets from the
 * table, spoil one entry at a time and expect an error that names the culprit.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "app/db/Database.h"
#include "app/db/QueryDef.h"
#include "app/db/Recordset.h"
#include "app/db/UpgradeSteps.h"
#include "app/db/tests/ClaimantFiles.h"
#include "app/mainwin/BoundControl.h"
#include "app/mainwin/BoundFields.h"
#include "app/mainwin/FieldControls.h"
#include "common/core/Error.h"
#include "controls/combo/QCombo.h"
#include "controls/datepick/DatePick.h"
#include "controls/yesno/BoolYN.h"
#include "common/tests/support/TempFolder.h"

namespace pc::app {
namespace {

// Every data control names a column the window's record set really has, so
// a misspelt field shows up here and not as an empty box on screen.
TEST(BoundFields, EveryFieldIsAColumnOfTheClaimantRecords) {
  pc::testing::TempFolder folder;
  const auto file = folder.path() / "ZORIQ.MDB";
  // Made at the current schema step, so the fields are compared with the newest layout and not
  // with an older file.
  claimantdb::testing::createFileAtStep(file, claimantdb::kCurrentSchemaStep);
  auto db = claimantdb::Database::open(file.string(), claimantdb::Database::Mode::Shared);
  auto query = db->queryDef("qdClaimantPension2");
  auto records = query->openRecordset(claimantdb::RecordsetType::Dynaset);
  // Compares without regard to case, so a field that differs from its column only in capitals
  // still passes.
  std::set<std::string, text::LessNoCase> columns;
  for (const auto& f : records->fields()) columns.insert(f.name);
  // EXPECT and not ASSERT, so one run lists all the misspelt fields, each with its control.
  for (const auto& f : boundFields()) EXPECT_TRUE(columns.count(std::string(f.field))) << f.control << " " << f.field;
}

TEST(BoundFields, SixtyNineControlsEachNamedOnce) {
  std::set<std::string_view> names;
  // One slot for each of the two tabs with bound controls; a row's tab is used directly as the
  // index, so it must be 0 or 1.
  int perTab[2] = {};
  for (const auto& f : boundFields()) {
    // insert() gives false in second when the name is already there, which catches a duplicate.
    EXPECT_TRUE(names.insert(f.control).second) << f.control;
    ++perTab[f.tab];
  }
  // 27 and 42 make the 69 of the test's name. Adding a bound field means changing one of these and
  // the count of bindings checked further down.
  EXPECT_EQ(perTab[0], 27);
  EXPECT_EQ(perTab[1], 42);
}

// A control of the class a row's kind needs.
QWidget* makeOfKind(ControlKind kind, QWidget* parent) {
  // There is no default branch, so a compiler can warn when a new kind is not handled. The three
  // list kinds share one combo class.
  switch (kind) {
    case ControlKind::Text: return new QLineEdit(parent);
    case ControlKind::Date: return new controls::DatePick(parent);
    case ControlKind::YesNo: return new controls::BoolYN(parent);
    case ControlKind::ListValue:
    case ControlKind::ListText:
    case ControlKind::GradeList: return new controls::QCombo(controls::ListOrder::AsAdded, parent);
    case ControlKind::Tick: return new QCheckBox(parent);
  }
  return nullptr;
}

// Every control and group of the table as a builder makes them, to be spoilt one at a time.
struct MadeControls {
  // Parent of every widget, binding and panel, and so their owner; the arrays below hold plain
  // pointers. A FieldControls taken from here must not outlive it.
  QWidget root;
  std::array<QWidget*, kFieldCount> widgets{};
  std::array<QWidget*, kPanelCount> panels{};
  std::vector<BoundControl*> bindings;

  MadeControls() {
    for (const BoundField& row : fieldTable()) {
      // Placed by handle and not by row position, as the tests look widgets up by handle.
      widgets[static_cast<size_t>(row.handle)] = makeOfKind(row.kind, &root);
      // Companion controls without a column, such as txtGrade, get a widget but no binding. The
      // "reached as bound" case relies on that.
      if (row.isBound())
        bindings.push_back(new BoundControl(widgets[static_cast<size_t>(row.handle)], row.kind,
                                            std::string(row.field), &root));
    }
    for (auto& panel : panels) panel = new QWidget(&root);
  }
  FieldControls take() const { return FieldControls(widgets, bindings, panels); }
};

Error raisedBy(const std::function<void()>& act) {
  try {
    act();
  } catch (const Error& e) {
    return e;
  }
  // A call that raises nothing must fail the test here; the Error returned after it only lets the
  // caller carry on to its own checks.
  ADD_FAILURE() << "no error raised";
  return Error(0, "", "");
}

TEST(FieldControls, GivesEachControlByItsHandleAndKind) {
  MadeControls made;
  const FieldControls fields = made.take();
  EXPECT_EQ(&fields.widget(Field::dtpADoL), made.widgets[static_cast<size_t>(Field::dtpADoL)]);
  // The typed accessor must give the very same object as the untyped one, so both are compared as
  // QWidget pointers.
  EXPECT_EQ(static_cast<QWidget*>(&fields.date(Field::dtpADoL)), made.widgets[static_cast<size_t>(Field::dtpADoL)]);
  EXPECT_EQ(fields.bound(Field::txtSurname).widget(), made.widgets[static_cast<size_t>(Field::txtSurname)]);
  EXPECT_EQ(fields.bindings().size(), 69u);
}

// A control the builder did not make, or made of another class, is an
// error naming it when the window is built, not a null pointer later; so
// is a typed reach of a row of another kind.
TEST(FieldControls, NamesTheControlThatIsMissingOrOfAnotherKind) {
  struct Case {
    const char* what;
    // Each case sets either spoil or reach and leaves the other null: spoilt sets must fail while
    // being built, reaches must fail on a good build.
    std::function<void(MadeControls&)> spoil;
    std::function<void(const FieldControls&)> reach;  // after a good build
    int32_t number;
    const char* named;
  };
  const Case cases[] = {
      {"missing", [](MadeControls& m) { m.widgets[static_cast<size_t>(Field::dtpSDOB)] = nullptr; }, nullptr,
       err::ObjectNotSet, "dtpSDOB"},
      {"of another class",
       [](MadeControls& m) { m.widgets[static_cast<size_t>(Field::dtpADoL)] = new QLineEdit(&m.root); }, nullptr,
       err::TypeMismatch, "dtpADoL"},
      {"unbound companion missing", [](MadeControls& m) { m.widgets[static_cast<size_t>(Field::chkDoEL)] = nullptr; },
       nullptr, err::ObjectNotSet, "chkDoEL"},
      {"group missing", [](MadeControls& m) { m.panels[static_cast<size_t>(Panel::elLW)] = nullptr; }, nullptr,
       err::ObjectNotSet, "elLW"},
      {"reached as a date", nullptr, [](const FieldControls& f) { f.date(Field::txtSurname); }, err::TypeMismatch,
       "txtSurname"},
      {"reached as bound", nullptr, [](const FieldControls& f) { f.bound(Field::txtGrade); }, err::ObjectNotSet,
       "txtGrade"},
  };
  for (const auto& c : cases) {
    // Made afresh for each case, so one case's damage can't show up in the next.
    MadeControls made;
    if (c.spoil) c.spoil(made);
    const Error e = raisedBy([&] {
      // Built inside the callable because for the spoilt cases the constructor itself is what
      // raises.
      const FieldControls fields = made.take();
      if (c.reach) c.reach(fields);
    });
    EXPECT_EQ(e.number(), c.number) << c.what;
    // The number alone would not say which control is at fault, so the description must contain
    // its name.
    EXPECT_NE(e.description().find(c.named), std::string::npos) << c.what << ": " << e.description();
  }
}

TEST(FieldControls, NamesAControlNameThatIsNotInTheTable) {
  // One letter short of a real name, which shows that a near match is refused; the last line shows
  // that the full name is found.
  const Error e = raisedBy([] { fieldNamed("txtSurnam"); });
  EXPECT_EQ(e.number(), err::ObjectNotSet);
  EXPECT_NE(e.description().find("txtSurnam"), std::string::npos);
  EXPECT_EQ(fieldNamed("txtSurname").handle, Field::txtSurname);
}

}  // namespace
}  // namespace pc::app
