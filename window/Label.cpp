/*
 * A plain-text label at its layout rectangle that widens to its text's advance width, never below
 * the layout width, refits on caption and font changes, and emits Clicked on a left release inside
 * it.
 */
#include "window/Label.h"

#include <QEvent>
#include <QMouseEvent>

namespace tsifrel {

Label::Label(const QString& text, const QRect& layout, QWidget* parent)
    : QLabel(text, parent), LayoutWidth_(layout.width()) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setContentsMargins(0, 0, 0, 0);
  setIndent(0);
  setGeometry(layout);
  FitToText();
}

void Label::SetCaption(const QString& text) {
  // Unchanged text skips both setText and the refit.
  if (text == this->text()) {
    return;
  }
  setText(text);
  FitToText();
}

void Label::FitToText() {
  const int needed = fontMetrics().horizontalAdvance(text());
  // The height stays as laid out; a layout width of 80 with text needing 95 gives width 95.
  resize(std::max(LayoutWidth_, needed), height());
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    FitToText();
  }
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A release outside the label, after a press inside, is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Clicked();
  }
}

}  // namespace tsifrel
