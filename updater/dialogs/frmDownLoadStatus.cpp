/*
 * Shows how far a download has come and collects the user's wish to stop it. The button, Escape
 * and the close box all lead to confirmCancel, which sets cancel_ on Yes; the next ShowProgress
 * hands that to the caller and hides the window. Complete sets the same flag, so Start must run
 * before the window serves another download.
 */
#include "updater/dialogs/frmDownLoadStatus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/Services.h"
#include "common/qt/clsMousePointer.h"
#include "updater/dialogs/Progress.h"

namespace pc::updater {

frmDownLoadStatus::frmDownLoadStatus(QWidget* parent)
    : QWidget(parent, Qt::Window),
      lblCaption(new QLabel("Downloading...", this)),
      prDownLoad(new Progress(this)),
      cmdCancel(new QPushButton("Cancel", this)) {
  setWindowTitle("Download Status");
  setFont(QFont("Arial", 9));
  prDownLoad->setCaption("");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblCaption);
  layout->addWidget(prDownLoad);
  layout->addLayout(buttons);
  resize(380, 120);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { confirmCancel(); });
}

void frmDownLoadStatus::Start() { cancel_ = false; }

void frmDownLoadStatus::ShowProgress(const std::string& Caption, int32_t Done, int32_t ToDo,
                                     bool& Cancel) {
  clsMousePointer pointer;
  pointer.setMousePointer(0);
  // Cancel is written only here; otherwise it keeps the caller's value.
  if (cancel_) {
    Cancel = true;
    hide();
    return;
  }
  show();
  cmdCancel->setFocus();
  // A click handled here can run confirmCancel inside this call. The flag was tested above, so the
  // caller learns of it one call later.
  QApplication::processEvents();
  lblCaption->setText(QString::fromStdString(Caption));
  prDownLoad->setMax(ToDo);
  prDownLoad->setProgress(Done);
  repaint();
}

void frmDownLoadStatus::Complete() {
  // With the flag set, closeEvent accepts a later close without a question.
  cancel_ = true;
  hide();
}

void frmDownLoadStatus::confirmCancel() {
  const int answer = messageBox().show("Are you sure you want to cancel the download?",
                                       mb::YesNo | mb::Question | mb::DefaultButton2,
                                       "Cancel download?", {}, 0);
  if (answer == mb::AnswerYes) cancel_ = true;
}

void frmDownLoadStatus::closeEvent(QCloseEvent* event) {
  if (cancel_) {
    event->accept();
    return;
  }
  // Closing is a request to cancel, and never closes the window itself.
  confirmCancel();
  event->ignore();
}

void frmDownLoadStatus::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) confirmCancel();
  else QWidget::keyPressEvent(event);
}

}  // namespace pc::updater
