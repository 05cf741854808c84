/*
 * Edits the four search texts held in the program-wide state. A table ties each box to its label,
 * its help number and its state variable; the constructor reads the variables through it and OK
 * writes them back through it. Nothing reaches the state before OK, so the other ways out need no
 * undo. Running the search is left to the caller.
 */
#include "app/mainwin/frmSearch.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "app/shell/WindowHelp.h"
#include "common/qt/HelpContext.h"

namespace pc::app {
namespace {

struct SearchBox {
  const char* label;
  // A pointer to member, so one row serves both for filling the box and for storing it.
  std::string modDataEntry::*variable;
  int helpContext;
};

// The row order fixes the box index, the object names and the order on screen.
const SearchBox kBoxes[] = {
    {"Solicitor's Reference:", &modDataEntry::SearchRef, 1707},
    {"VORNA Reference:", &modDataEntry::SearchVornaRef, 1706},
    {"Claimant Surname:", &modDataEntry::SearchName, 1705},
    {"ID:", &modDataEntry::SearchID, 1701},
};

}  // namespace

frmSearch::frmSearch(modDataEntry& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("frmSearch"));
  setWindowTitle(QStringLiteral("Search"));
  setHelpContextId(this, 1700);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  // The count of four is repeated in OK's loop, in the size of boxes_ and in the tab order list; a
  // new row needs all of them changed.
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(QString::fromLatin1(kBoxes[i].label), this);
    label->setObjectName(QStringLiteral("lblLabels(%1)").arg(i));
    // Opens with the texts of the last search, ready to be refined.
    boxes_[i] = new QLineEdit(QString::fromStdString(state_.*kBoxes[i].variable), this);
    boxes_[i]->setObjectName(QStringLiteral("txtSearch(%1)").arg(i));
    setHelpContextId(boxes_[i], kBoxes[i].helpContext);
    form->addRow(label, boxes_[i]);
  }
  auto* help = new QLabel(
      QStringLiteral("Enter details of the case you want to search for - a subset of all cases that match the "
                     "criteria entered will be returned. Leave boxes blank if you don't want to search on that "
                     "specific field."),
      this);
  help->setObjectName(QStringLiteral("lblSearchHelp"));
  help->setWordWrap(true);
  layout->addWidget(help);

  // Made after the boxes: a window's tab order starts in creation order.
  cmdOkay_ = new QPushButton(QStringLiteral("OK"), this);
  cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cmdClear_ = new QPushButton(QStringLiteral("&Clear"), this);
  cmdOkay_->setObjectName(QStringLiteral("cmdOkay"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdClear_->setObjectName(QStringLiteral("cmdClear"));
  cmdOkay_->setDefault(true);
  setHelpContextId(cmdOkay_, 1703);
  setHelpContextId(cmdCancel_, 1702);
  setHelpContextId(cmdClear_, 1704);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOkay_);
  buttons->addWidget(cmdClear_);
  buttons->addWidget(cmdCancel_);
  layout->addLayout(buttons);
  // The boxes top to bottom, then OK, Clear and Cancel; the user types
  // into the first box straight away.
  QWidget* const tabOrder[] = {boxes_[0], boxes_[1], boxes_[2], boxes_[3], cmdOkay_, cmdClear_, cmdCancel_};
  // Links neighbours in pairs: seven widgets give six calls, from box 0 to box 1 up to Clear to
  // Cancel. It is needed because Cancel was created before Clear.
  for (size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  boxes_[0]->setFocus();

  answerHelpKey(*this, state_, "Search screen help");

  // Esc and the close box reject the dialog, as Cancel does.
  connect(cmdOkay_, &QPushButton::clicked, this, [this] { cmdOkay_Click(); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdClear_, &QPushButton::clicked, this, [this] {
    // Touches the boxes only: Clear then Cancel keeps the old search, Clear then OK stores four
    // empty texts.
    for (auto* box : boxes_) box->clear();
  });
}

void frmSearch::cmdOkay_Click() {
  // All four are overwritten, blanks included, so emptying a box drops its old text. Nothing is
  // trimmed.
  for (int i = 0; i < 4; ++i) state_.*kBoxes[i].variable = boxes_[i]->text().toStdString();
  accept();
}

}  // namespace pc::app
