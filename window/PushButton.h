#pragma once

#include <QAbstractButton>
#include <QIcon>

namespace tsifrel {

// A push button drawn the classic way: a raised face that sinks while held, the caption (with
// its access key underlined) and an optional small glyph beside it, centred together.
//
// Entered() is emitted when the keyboard focus really enters the button (FocusReallyEntered):
// the buttons that act on entering (the cell buttons, Button221, BitBtn1) connect to it; the
// others use clicked().
class PushButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit PushButton(QWidget* parent);

  // A glyph drawn to the left of the caption; its disabled look comes from the icon.
  void SetGlyph(const QIcon& glyph) { Glyph_ = glyph; }

  QSize sizeHint() const override;

 signals:
  void Entered();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  QIcon Glyph_;
};

}  // namespace tsifrel
