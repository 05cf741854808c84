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
#include <array>
#include <variant>
#include <vector>

#include "common/qt/QtText.h"
#include "app/mainwin/BoundControl.h"
#include "app/mainwin/BoundFields.h"
#include "controls/combo/QCombo.h"
#include "controls/datepick/DatePick.h"
#include "controls/yesno/BoolYN.h"

namespace pc::app {
namespace {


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
        // Out of the tab order, but a click focuses it, so its help line and F1 still answer.
        edit->setFocusPolicy(Qt::ClickFocus);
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
      if (f.handle == Field::bynExpectedStrike) box->setListText("Yes|No|N/A");
      widget = box;
      break;
    }
    case ControlKind::ListValue:
    case ControlKind::ListText: {
      auto* combo = new controls::QNSCombo(parent);
      if (const auto* rules = std::get_if<ListCheck>(&f.check); rules && !rules->notInList.empty())
        combo->setNotInListMsg(rules->notInList);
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

QGroupBox* makePanel(std::string_view name, const QString& title, QWidget* parent) {
  auto* panel = new QGroupBox(title, parent);
  panel->setObjectName(toQString(name));
  return panel;
}

// An unbound control of the table, in its row's group below the row it follows.
QWidget* addUnbound(const BoundField& f, QFormLayout& form) {
  QWidget* control = makeControl(f, form.parentWidget());
  if (f.kind == ControlKind::Tick) {
    form.addRow(control);
    return control;
  }
  // The grade the Small Mine and contractor layouts show; hidden in the British Coal one.
  auto* grade = static_cast<QLineEdit*>(control);
  grade->setText(QStringLiteral("Small Mine"));
  grade->setReadOnly(true);
  form.addRow(brokenCaption(f.caption), grade);
  form.setRowVisible(grade, false);
  return grade;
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
  std::array<QWidget*, kPanelCount> groups{};
  std::array<QFormLayout*, kPanelCount> forms{};
  auto* tab0 = new QHBoxLayout(pages.panels[0]);
  auto* miner = makePanel("elMinerDetail", QStringLiteral("Miner's Details:"), pages.panels[0]);
  auto* minerLayout = new QVBoxLayout(miner);
  tab0->addWidget(miner, 1);
  // Pension Data: the groups in two columns.
  auto* tab1 = new QGridLayout(pages.panels[1]);
  int slot = 0;
  for (const PanelRow& group : panelTable()) {
    const auto i = static_cast<size_t>(group.handle);
    if (group.tab == 1) {
      groups[i] = makePanel(group.name, QString(), pages.panels[1]);
      tab1->addWidget(groups[i], slot / 2, slot % 2);
      ++slot;
    } else if (group.handle == Panel::elClaimant) {
      minerLayout->addStretch();
      groups[i] = makePanel(group.name, QString(), pages.panels[0]);
      tab0->addWidget(groups[i], 1);
    } else {
      groups[i] = makePanel(group.name, QString(), miner);
      minerLayout->addWidget(groups[i]);
    }
    forms[i] = makeForm(groups[i]);
  }

  std::array<QWidget*, kFieldCount> controls{};
  std::vector<BoundControl*> bindings;
  for (const auto& f : boundFields()) {
    QFormLayout* form = forms[static_cast<size_t>(f.panel)];
    QWidget* parent = form->parentWidget();
    if (f.handle == Field::dtpDoECE) {
      auto* label = new QLabel(toQString(f.caption), parent);
      label->setObjectName(QStringLiteral("lblDoECE"));
      label->setWordWrap(true);
      form->addRow(label);
    }
    QWidget* control = makeControl(f, parent);
    controls[static_cast<size_t>(f.handle)] = control;
    if (f.kind == ControlKind::Tick || f.handle == Field::dtpDoECE) {
      form->addRow(control);
    } else {
      form->addRow(brokenCaption(f.caption), control);
    }
    bindings.push_back(new BoundControl(control, f.kind, std::string(f.field), &owner));

    // The controls that are not bound sit with the group they belong to.
    if (f.handle == Field::qcboSP) {
      auto* serps = new QLabel(QStringLiteral("Assumed Period of SERPS Service"), parent);
      serps->setObjectName(QStringLiteral("lblSERPS"));
      form->addRow(serps);
    }
    for (const auto& unbound : fieldTable().subspan(kBoundFieldCount)) {
      if (unbound.after == f.handle) controls[static_cast<size_t>(unbound.handle)] = addUnbound(unbound, *form);
    }
  }
  for (Panel hidden : {Panel::elSmallMine, Panel::elCMCPS}) groups[static_cast<size_t>(hidden)]->hide();
  pages.fields = FieldControls(controls, bindings, groups);
  return pages;
}

}  // namespace pc::app
