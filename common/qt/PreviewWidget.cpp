/*
 * Shows a document's pages as white sheets on grey in a scroll area, and prints them. The canvas
 * inside reads the document and the zoom from its owner whenever it measures or paints, so it
 * holds no copy that could go stale. Its size, however, is set only by refresh, which setZoom
 * calls itself.
 */
#include "common/qt/PreviewWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "common/qt/PreviewPainter.h"

namespace pc::preview {
namespace {

// Grey space around and between the pages, in pixels.
constexpr int kGap = 12;

// Paints the pages of the widget's document.
class PageCanvas : public QWidget {
 public:
  explicit PageCanvas(const PreviewWidget& owner) : owner_(owner) {}

  // At 96 dots to the inch and zoom 1 this is 96 / 1440, so a page 11906 twips wide takes 793
  // whole pixels.
  double scale() const { return owner_.zoom() * logicalDpiX() / 1440.0; }

  // The sums must match the steps in paintEvent, including the rounding down per page, or the last
  // sheet would not end one gap above the bottom.
  QSize contentSize() const {
    const PreviewDocument& document = owner_.document();
    int width = 0;
    int height = kGap;
    for (int i = 0; i < document.pageCount(); ++i) {
      const PreviewPage& page = document.page(i);
      width = std::max(width, static_cast<int>(page.width * scale()));
      height += static_cast<int>(page.height * scale()) + kGap;
    }
    return {width + 2 * kGap, height};
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(0x80, 0x80, 0x80));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const PreviewDocument& document = owner_.document();
    const double s = scale();
    int top = kGap;
    for (int i = 0; i < document.pageCount(); ++i) {
      const PreviewPage& page = document.page(i);
      const QRect sheet((width() - static_cast<int>(page.width * s)) / 2, top,
                        static_cast<int>(page.width * s), static_cast<int>(page.height * s));
      // Sheets outside the exposed area are not drawn, but top still moves past them.
      if (sheet.intersects(event->rect())) {
        painter.fillRect(sheet.translated(3, 3), QColor(0x40, 0x40, 0x40));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        // The clip and the move are in pixels, so both come before the scale to twips.
        painter.setClipRect(sheet);
        painter.translate(sheet.topLeft());
        painter.scale(s, s);
        paintPage(painter, page);
        painter.restore();
      }
      top += sheet.height() + kGap;
    }
  }

 private:
  const PreviewWidget& owner_;
};

}  // namespace

// canvas_ is initialised before zoom_, so the canvas constructor may only store the reference; the
// first measuring waits for refresh below.
PreviewWidget::PreviewWidget(QWidget* parent) : QScrollArea(parent), canvas_(new PageCanvas(*this)) {
  setWidget(canvas_);
  setWidgetResizable(false);
  setAlignment(Qt::AlignHCenter);
  setBackgroundRole(QPalette::Dark);
  refresh();
}

void PreviewWidget::refresh() {
  canvas_->resize(static_cast<PageCanvas*>(canvas_)->contentSize());
  canvas_->update();
}

void PreviewWidget::setZoom(double zoom) {
  zoom_ = zoom;
  refresh();
}

void PreviewWidget::print(QPrinter& printer) {
  emit notification(kPrintStarting);
  printDocument(document_, printer);
  emit notification(kPrintEnded);
}

}  // namespace pc::preview
