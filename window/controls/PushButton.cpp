#include "window/controls/PushButton.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOption>

#include "window/controls/Bevels.h"
#include "window/controls/FocusEntry.h"
#include "window/controls/FocusRectangle.h"
#include "window/controls/Mnemonic.h"
#include "window/controls/ModalBlock.h"

namespace tsifrel {
namespace {

constexpr int GlyphSize = 16;
constexpr int GlyphSpacing = 4;
// The raised face's bevel on each side (DrawButtonBevel).
constexpr int BevelWidth = 2;
// The size a button of the layout has when it is given none: the classic push button's.
constexpr QSize DefaultButtonSize{75, 25};
// The focus rectangle stands this far inside the face, and keeps at least this much of the face
// inside it on a small button.
constexpr int FocusInset = 3;
constexpr int SmallestFocusRectangle = 9;

}  // namespace

PushButton::PushButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

QSize PushButton::sizeHint() const {
  return DefaultButtonSize;
}

int PushButton::ContentWidth() const {
  return QFontMetrics(font()).horizontalAdvance(WithoutMnemonic(text())) +
         (Glyph_.isNull() ? 0 : GlyphSize + GlyphSpacing);
}

int PushButton::RoomForContent() const {
  return width() - 2 * BevelWidth;
}

void PushButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const QRect face = rect();
  const QBrush faceColour = colours.button();
  DrawButtonBevel(painter, face, colours, isDown(), faceColour);
  const QRect content = isDown() ? face.translated(1, 1) : face;
  constexpr int flags = Qt::TextShowMnemonic;
  const bool hasGlyph = !Glyph_.isNull();
  const int groupWidth = ContentWidth();
  const int textWidth = groupWidth - (hasGlyph ? GlyphSize + GlyphSpacing : 0);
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
    EntryReason_ = event->reason();
    const QScopedValueRollback entering(Entering_, true);
    emit Entered();
  }
}

// A click of the primary button, whatever the window's state: a button that acts on entering is
// entered, unless it holds the window's focus already; the others are clicked. On a window that
// is not active, the focus only moves where the window will give it when it becomes active, and
// that focus-in does not count as an entry; the entry is made here instead. While a box keeps
// the window from input, a press does nothing, as a click does nothing then.
void PushButton::Press() {
  if (!isEnabled() || !isVisibleTo(window()) || BlockedByABox(*this)) {
    return;
  }
  if (!ActsOnEntry()) {
    click();
    return;
  }
  if (window()->focusWidget() == this) {
    return;
  }
  setFocus(Qt::MouseFocusReason);
  if (!hasFocus() && window()->focusWidget() == this) {
    EntryReason_ = Qt::MouseFocusReason;
    emit Entered();
  }
}

}  // namespace tsifrel
