#include "window/controls/Label.h"

#include <algorithm>

#include <QEvent>
#include <QMouseEvent>

namespace tsifrel {
namespace {

constexpr int NarrowestStretch = 80;  // percent of the font's own width

// The room a text takes: its advance, or more where the last letter's ink reaches beyond it.
int TextWidth(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  return std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right() + 1);
}

}  // namespace

Label::Label(const QString& text, const QRect& layout, QWidget* parent, Sizing sizing)
    : QLabel(parent), LayoutWidth_(layout.width()), Sizing_(sizing) {
  setTextFormat(Qt::PlainText);
  // Set here rather than by QLabel's constructor: while that runs, the label is a plain
  // QLabel to assistive technology, which would describe it for good as one.
  setText(text);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setContentsMargins(0, 0, 0, 0);
  setIndent(0);
  setGeometry(layout);
  FitToText();
}

void Label::SetCaption(const QString& text) {
  if (text == this->text()) {
    return;
  }
  setText(text);
  FitToText();
}

void Label::FitToText() {
  if (Fitting_) {
    return;
  }
  Fitting_ = true;
  if (Sizing_ == Sizing::KeepLayoutWidth) {
    // Narrower drawing does not scale the width exactly, so the stretch is lowered step by
    // step from the estimate until the text fits.
    QFont fitted = font();
    fitted.setStretch(QFont::Unstretched);
    const int naturalWidth = TextWidth(fitted, text());
    if (naturalWidth > LayoutWidth_) {
      int stretch = std::max(NarrowestStretch, 100 * LayoutWidth_ / naturalWidth);
      fitted.setStretch(stretch);
      while (stretch > NarrowestStretch && TextWidth(fitted, text()) > LayoutWidth_) {
        fitted.setStretch(--stretch);
      }
    }
    if (fitted != font()) {
      setFont(fitted);
    }
  }
  resize(std::max(LayoutWidth_, TextWidth(font(), text())), height());
  Fitting_ = false;
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    FitToText();
  }
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Clicked();
  }
}

}  // namespace tsifrel
