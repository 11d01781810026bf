#include "window/controls/PushButton.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "window/access/Accessibility.h"
#include "window/controls/Bevels.h"
#include "window/controls/FocusEntry.h"
#include "window/controls/FocusRectangle.h"

namespace tsifrel {
namespace {

constexpr int GlyphSize = 16;
constexpr int GlyphSpacing = 4;
// The size a button of the layout has when it is given none: the classic push button's.
constexpr QSize DefaultButtonSize{75, 25};
// The focus rectangle stands this far inside the face, and keeps at least this much of the face
// inside it on a small button.
constexpr int FocusInset = 3;
constexpr int SmallestFocusRectangle = 9;

// The caption as the button shows it: an '&' marks the access key and is not shown, "&&" shows
// one '&'. The caption is measured by its advance, as it is laid out in the button; the size of
// the laid-out text would add the last letter's overhang.
QString ShownCaption(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
      ++i;
    }
    shown += caption[i];
  }
  return shown;
}

}  // namespace

PushButton::PushButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

QSize PushButton::sizeHint() const {
  return DefaultButtonSize;
}

void PushButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const QRect face = rect();
  const QBrush faceColour = colours.button();
  DrawButtonBevel(painter, face, colours, isDown(), faceColour);
  const QRect content = isDown() ? face.translated(1, 1) : face;
  constexpr int flags = Qt::TextShowMnemonic;
  const int textWidth = QFontMetrics(font()).horizontalAdvance(ShownCaption(text()));
  const bool hasGlyph = !Glyph_.isNull();
  const int groupWidth = textWidth + (hasGlyph ? GlyphSize + GlyphSpacing : 0);
  int left = content.left() + (content.width() - groupWidth) / 2;
  if (hasGlyph) {
    const QRect glyphArea(left, content.top() + (content.height() - GlyphSize) / 2, GlyphSize,
                          GlyphSize);
    QPixmap glyph = Glyph_.pixmap(glyphArea.size(), devicePixelRatio());
    if (!isEnabled()) {
      // Greyed from the button's own colours, not the desktop's.
      QStyleOption option;
      option.initFrom(this);
      glyph = style()->generatedIconPixmap(QIcon::Disabled, glyph, &option);
    }
    painter.drawPixmap(glyphArea, glyph);
    left += GlyphSize + GlyphSpacing;
  }
  painter.setFont(font());
  painter.setPen(
      colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  const QRect textArea(left, content.top(), textWidth + 1, content.height());
  painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | flags, text());
  if (hasFocus()) {
    const int inset = std::min({FocusInset, (face.width() - SmallestFocusRectangle) / 2,
                                (face.height() - SmallestFocusRectangle) / 2});
    DrawFocusRectangle(painter, face.adjusted(inset, inset, -inset, -inset));
  }
}

bool PushButton::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut && isEnabled() && focusPolicy() != Qt::NoFocus) {
    setFocus(Qt::ShortcutFocusReason);
  }
  return QAbstractButton::event(event);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (ClickedByEnter_ && enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void PushButton::hideEvent(QHideEvent* event) {
  setDown(false);
  QAbstractButton::hideEvent(event);
}

bool PushButton::ActsOnEntry() const {
  return isSignalConnected(QMetaMethod::fromSignal(&PushButton::Entered));
}

void PushButton::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  if (FocusReallyEntered(event->reason())) {
    emit Entered();
    if (!hasFocus()) {
      FocusMovedOnDuringEntry(this);
    }
  }
}

}  // namespace tsifrel
