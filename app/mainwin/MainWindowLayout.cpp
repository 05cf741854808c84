#include "app/mainwin/MainWindowLayout.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>

#include "common/qt/QtText.h"
#include "app/mainwin/BoundControl.h"
#include "app/mainwin/BoundFields.h"
#include "controls/combo/QCombo.h"
#include "controls/datepick/DatePick.h"
#include "controls/yesno/BoolYN.h"

namespace pc::app {
namespace {


// The texts a list shows when typed text matches none of its items.
const std::map<std::string_view, std::string_view> kNotInListTexts = {
    {"qcboSex", "%T is not in the list - you must choose from the list"},
    {"qcboJurisdiction", "%T is not in the one of the available jurisdictions"},
    {"qcboLastEmployer", "%T is not in the one of the available last employers"},
    {"qcboSmallMineERL", "%T is not in the one of the available expected reasons for leaving"},
    {"qcboMarried", "%T is not one of the available options"},
    {"qcboSpAlive", "%T is not one of the available options"},
    {"qcboLEAdj", "You can only choose between 0,1 and -1"},
};

// A caption or tick text longer than a line is shown over several, broken
// between words (at its double space first), rather than widening its
// column. The lines are fixed: a label that wraps by itself is given too
// little height by a form's row, and shows cut off.
constexpr size_t kCaptionLine = 40;

QString brokenCaption(std::string_view caption) {
  QString text = toQString(caption);
  if (text.size() <= static_cast<qsizetype>(kCaptionLine)) return text;
  if (const qsizetype twoParts = text.indexOf(QStringLiteral("  ")); twoParts > 0)
    return text.left(twoParts) + QChar('\n') + text.mid(twoParts + 2);
  QString lines;
  qsizetype lineStart = 0;
  for (const QString& word : text.split(QChar(' '))) {
    if (!lines.isEmpty() && lines.size() - lineStart + 1 + word.size() > static_cast<qsizetype>(kCaptionLine)) {
      lines += QChar('\n');
      lineStart = lines.size();
    } else if (!lines.isEmpty()) {
      lines += QChar(' ');
    }
    lines += word;
  }
  return lines;
}

QWidget* makeControl(const BoundField& f, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (f.kind) {
    case ControlKind::Text: {
      auto* edit = new QLineEdit(parent);
      if (f.maxLength > 0) edit->setMaxLength(f.maxLength);
      if (f.readOnly) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, QColor(kReadOnlyGrey, kReadOnlyGrey, kReadOnlyGrey));
        edit->setPalette(palette);
      }
      widget = edit;
      break;
    }
    case ControlKind::Date:
      widget = new controls::DatePick(parent);
      break;
    case ControlKind::YesNo: {
      auto* box = new controls::BoolYN(parent);
      if (f.control == "bynExpectedStrike") box->setListText("Yes|No|N/A");
      widget = box;
      break;
    }
    case ControlKind::ListValue:
    case ControlKind::ListText: {
      auto* combo = new controls::QNSCombo(parent);
      if (const auto text = kNotInListTexts.find(f.control); text != kNotInListTexts.end())
        combo->setNotInListMsg(text->second);
      widget = combo;
      break;
    }
    case ControlKind::GradeList:
      widget = new controls::QCombo(controls::ListOrder::Sorted, parent);
      break;
    case ControlKind::Tick:
      widget = new QCheckBox(brokenCaption(f.caption), parent);
      break;
  }
  widget->setObjectName(toQString(f.control));
  return widget;
}

QGroupBox* makePanel(const char* name, const QString& title, QWidget* parent) {
  auto* panel = new QGroupBox(title, parent);
  panel->setObjectName(QString::fromLatin1(name));
  return panel;
}


// A page's panel in a scroll area of its own, without a frame of its own.
QScrollArea* scrolled(QWidget* panel, int tab) {
  auto* area = new QScrollArea(panel->parentWidget());
  area->setObjectName(QStringLiteral("scrTab(%1)").arg(tab));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(panel);
  return area;
}

// A form whose long captions wrap and whose fields go below their caption
// when the two do not fit side by side.
QFormLayout* makeForm(QWidget* panel) {
  auto* form = new QFormLayout(panel);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  return form;
}

}  // namespace

MainWindowPages buildMainWindowPages(QTabWidget& tabs, QWidget& owner) {
  MainWindowPages pages;
  const char* tabNames[] = {"Claimant/Case Details", "Pension Data", "Calculation"};
  QWidget* frames[3];
  for (int i = 0; i < 3; ++i) {
    frames[i] = new QWidget(&tabs);
    frames[i]->setObjectName(QStringLiteral("fraTab(%1)").arg(i));
    auto* frameLayout = new QVBoxLayout(frames[i]);
    frameLayout->setContentsMargins(4, 4, 4, 4);
    pages.panels[i] = new QWidget(frames[i]);
    pages.panels[i]->setObjectName(QStringLiteral("elTab(%1)").arg(i));
    if (i < 2) {
      // The fields' pages scroll in a window smaller than their fields, so
      // that the window fits a small screen and every field stays reachable.
      frameLayout->addWidget(scrolled(pages.panels[i], i));
    } else {
      frameLayout->addWidget(pages.panels[i]);
    }
    tabs.addTab(frames[i], QString::fromLatin1(tabNames[i]));
  }

  // Claimant/Case Details: the miner's details beside the claimant's.
  auto* tab0 = new QHBoxLayout(pages.panels[0]);
  auto* miner = makePanel("elMinerDetail", QStringLiteral("Miner's Details:"), pages.panels[0]);
  auto* minerLayout = new QVBoxLayout(miner);
  tab0->addWidget(miner, 1);
  std::map<std::string_view, QFormLayout*> forms;
  for (const char* name : {"elBase", "elDeceased", "elExtra"}) {
    auto* panel = makePanel(name, QString(), miner);
    minerLayout->addWidget(panel);
    forms[name] = makeForm(panel);
  }
  minerLayout->addStretch();
  auto* claimant = makePanel("elClaimant", QString(), pages.panels[0]);
  tab0->addWidget(claimant, 1);
  forms["elClaimant"] = makeForm(claimant);

  // Pension Data: the groups in two columns.
  auto* tab1 = new QGridLayout(pages.panels[1]);
  const char* groups[] = {"elMarried", "elLE",    "elMPS", "elBCSSS",  "elCMCPS", "elSmallMine",
                          "elSerps",   "elLeave", "elLW",  "elStrike", "elOW",    "elOther"};
  int slot = 0;
  for (const char* name : groups) {
    auto* panel = makePanel(name, QString(), pages.panels[1]);
    forms[name] = makeForm(panel);
    tab1->addWidget(panel, slot / 2, slot % 2);
    ++slot;
  }

  for (const auto& f : boundFields()) {
    QFormLayout* form = forms.at(f.panel);
    QWidget* parent = form->parentWidget();
    if (f.control == "dtpDoECE") {
      auto* label = new QLabel(toQString(f.caption), parent);
      label->setObjectName(QStringLiteral("lblDoECE"));
      label->setWordWrap(true);
      form->addRow(label);
    }
    QWidget* control = makeControl(f, parent);
    if (f.kind == ControlKind::Tick || f.control == "dtpDoECE") {
      form->addRow(control);
    } else {
      form->addRow(brokenCaption(f.caption), control);
    }
    pages.bound.push_back(new BoundControl(control, f.kind, std::string(f.field), &owner));

    // The controls that are not bound sit with the group they belong to.
    if (f.control == "qcboSP") {
      auto* serps = new QLabel(QStringLiteral("Assumed Period of SERPS Service"), parent);
      serps->setObjectName(QStringLiteral("lblSERPS"));
      form->addRow(serps);
    } else if (f.control == "bynLCOPD") {
      auto* tick = new QCheckBox(
          brokenCaption("Was loss of earnings paid from a different date to date of leaving mining?"), parent);
      tick->setObjectName(QStringLiteral("chkDoEL"));
      form->addRow(tick);
    } else if (f.control == "dtpDoEL") {
      auto* grade = new QLineEdit(QStringLiteral("Small Mine"), parent);
      grade->setObjectName(QStringLiteral("txtGrade"));
      grade->setReadOnly(true);
      form->addRow(QStringLiteral("Grade used for loss of earnings:"), grade);
      form->setRowVisible(grade, false);
    }
  }
  for (const char* hidden : {"elSmallMine", "elCMCPS"}) forms.at(hidden)->parentWidget()->hide();
  return pages;
}

}  // namespace pc::app
