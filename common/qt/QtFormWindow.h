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
    Frame,       // the frame's, as the window was placed when it first opened
    ClientArea,  // the client area's: a window closed and opened again is put
                 // back exactly, also where the window manager does not say
                 // how wide the frame it took away was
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
