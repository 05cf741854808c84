#pragma once
#include <QScrollArea>

#include "common/qt/PreviewDocument.h"

class QPrinter;

namespace pc::preview {

// Shows a preview document's pages one under the other, scaled to the
// screen, and prints it. It owns the document the window builds.
class PreviewWidget : public QScrollArea {
  Q_OBJECT
 public:
  // Codes of `notification`: printing is about to start, and has ended.
  static constexpr int kPrintStarting = 5;
  static constexpr int kPrintEnded = 2;

  explicit PreviewWidget(QWidget* parent = nullptr);

  PreviewDocument& document() { return document_; }
  const PreviewDocument& document() const { return document_; }
  // Call after the document changed, to lay the pages out again.
  void refresh();

  // Screen pixels per twip at zoom 1 (the screen's own resolution).
  double zoom() const { return zoom_; }
  void setZoom(double zoom);

  // Prints the document on `printer`, telling kPrintStarting before and
  // kPrintEnded after.
  void print(QPrinter& printer);

 signals:
  void notification(int code);

 private:
  PreviewDocument document_;
  QWidget* canvas_;
  double zoom_ = 1.0;
};

}  // namespace pc::preview
