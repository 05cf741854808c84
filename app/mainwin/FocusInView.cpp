#include "app/mainwin/FocusInView.h"

#include <QApplication>
#include <QFormLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace pc::app {
namespace {

// Room left between the field and the edge of the page.
constexpr int kMargin = 6;

// The scrolling page whose contents hold `widget`; null for none.
QScrollArea* pageHolding(QWidget* widget) {
  for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
    if (auto* page = qobject_cast<QScrollArea*>(w); page && page->widget() && page->widget()->isAncestorOf(widget))
      return page;
  return nullptr;
}

// The field `focus` is part of (a picker's day box is part of the picker)
// and its caption, as one rectangle in the page's contents.
QRect fieldArea(QWidget* focus, QWidget& contents) {
  QWidget* field = focus;
  while (field->parentWidget() && field->parentWidget() != &contents &&
         !qobject_cast<QFormLayout*>(field->parentWidget()->layout()))
    field = field->parentWidget();
  QRect area(field->mapTo(&contents, QPoint(0, 0)), field->size());
  if (auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout()))
    if (QWidget* caption = form->labelForField(field); caption && caption->isVisible())
      area |= QRect(caption->mapTo(&contents, QPoint(0, 0)), caption->size());
  return area;
}

// Moves one scroll bar as little as it takes to show [first, last] with the
// margin in a view `shown` long; a span longer than the view is centred.
void bringInto(QScrollBar& bar, int shown, int first, int last) {
  first -= kMargin;
  last += kMargin;
  const int from = bar.value();
  if (last - first + 1 > shown)
    bar.setValue((first + last) / 2 - shown / 2);
  else if (last >= from + shown)
    bar.setValue(last - shown + 1);
  else if (first < from)
    bar.setValue(first);
}

}  // namespace

FocusInView::FocusInView(QWidget& window) : QObject(&window) {
  // The focus as it stands when told, not the widget the signal names: a
  // refused check has put it back into its field while the move away from
  // it is still being announced.
  connect(qApp, &QApplication::focusChanged, this, [&window] { bringFocusIntoView(window); });
}

void bringFocusIntoView(const QWidget& window) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus->window() != &window) return;
  QScrollArea* page = pageHolding(focus);
  if (!page || !page->isVisible()) return;
  const QRect area = fieldArea(focus, *page->widget());
  bringInto(*page->verticalScrollBar(), page->viewport()->height(), area.top(), area.bottom());
  bringInto(*page->horizontalScrollBar(), page->viewport()->width(), area.left(), area.right());
}

}  // namespace pc::app
