#pragma once
#include <QPointer>
#include <QWidget>

#include "FormWindow.h"

namespace pc {

// A Qt widget as window position memory sees it.
class QtFormWindow : public FormWindow {
 public:
  // What the left and top of the bounds are.
  enum class Corner {
    Frame,       // the frame's, where the user sees the window's corner
    ClientArea,  // the client area's, which the window system always reports
                 // exactly: a window closed and opened again goes back to the
                 // same place also where the window manager does not tell the
                 // size of the frame it took away on closing
  };

  explicit QtFormWindow(QWidget& widget, Corner corner = Corner::Frame)
      : widget_(&widget), corner_(corner) {}

  bool exists() const override { return !widget_.isNull(); }
  std::string name() const override;
  PixelRect bounds() const override;
  PixelRect normalBounds() const override;
  int32_t state() const override;
  void setState(int32_t state) override;
  void setBounds(const PixelRect& bounds) override;
  std::optional<PixelRect> parentClientArea() const override;
  void processEvents() override;

 private:
  QPointer<QWidget> widget_;
  Corner corner_;  // whose corner left and top are
};

}  // namespace pc
