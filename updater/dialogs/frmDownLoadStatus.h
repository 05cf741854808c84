#pragma once
#include <QWidget>
#include <cstdint>
#include <string>

class QLabel;
class QPushButton;

namespace pc::updater {

class Progress;

// The progress window of a download: a caption, a bar and Cancel. A cancel
// is confirmed by the user and takes effect at the next ShowProgress.
class frmDownLoadStatus : public QWidget {
  Q_OBJECT
 public:
  explicit frmDownLoadStatus(QWidget* parent = nullptr);

  // Clears the cancel flag; the window shows at the first ShowProgress.
  void Start();
  // Shows or updates the window and lets the message loop run once, so the
  // user can cancel; Cancel becomes true once a cancel was confirmed.
  void ShowProgress(const std::string& Caption, int32_t Done, int32_t ToDo, bool& Cancel);
  // Closes the window without asking.
  void Complete();
  bool cancelRequested() const { return cancel_; }

  QLabel* lblCaption;
  Progress* prDownLoad;
  QPushButton* cmdCancel;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Asks "Are you sure ...?"; Yes sets the cancel flag.
  void confirmCancel();

  bool cancel_ = false;  // the user confirmed a cancel (or the window was completed)
};

}  // namespace pc::updater
