#pragma once
#include <QPointer>
#include <QWidget>

#include "FormWindow.h"

namespace pc {

// A Qt widget as window position memory sees it.
class QtFormWindow : public FormWindow {
 public:
  explicit QtFormWindow(QWidget& widget) : widget_(&widget) {}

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
};

}  // namespace pc
