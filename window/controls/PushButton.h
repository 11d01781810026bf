#pragma once

#include <QAbstractButton>
#include <QIcon>

namespace tsifrel {

// A push button drawn the classic way: a raised face that sinks while held, the caption (with
// its access key underlined) and an optional small glyph beside it, centred together.
//
// Entered() is emitted when the keyboard focus really enters the button (FocusReallyEntered),
// and EntryReason() then says how it came: the buttons that act on entering (the cell buttons,
// Button221, BitBtn1) connect to it; the others use clicked(), and Enter presses them as Space
// does.
//
// A button hidden while the mouse holds it down (a struck cell) never sees the release, so it
// rests as it is hidden; shown again, it looks like every other button. The form keeps a press
// whose focus entry hid the button from reaching it (TForm1::eventFilter).
class PushButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit PushButton(QWidget* parent);

  // A glyph drawn to the left of the caption; its disabled look comes from the icon.
  void SetGlyph(const QIcon& glyph) { Glyph_ = glyph; }

  // The width the caption and the glyph take together, centred on the face.
  int ContentWidth() const;
  // The face inside its bevels, which the content must not overrun to show whole.
  int RoomForContent() const;

  // For a button whose job is its click: the Enter key clicks it too.
  void SetClickedByEnter(bool clicked) { ClickedByEnter_ = clicked; }

  // Whether the button acts when the focus enters it (something listens to Entered()) rather
  // than on its click.
  bool ActsOnEntry() const;
  // How the focus came in the last entry: Qt::MouseFocusReason for a click or a Press().
  Qt::FocusReason EntryReason() const { return EntryReason_; }
  // Whether Entered() is being emitted from the focus-in itself: the change of focus that
  // entered the button is not over until it returns.
  bool Entering() const { return Entering_; }

  // What a click of the primary mouse button on the button does, on an active or inactive
  // window alike.
  void Press();

  QSize sizeHint() const override;

 signals:
  void Entered();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QIcon Glyph_;
  bool ClickedByEnter_ = false;
  Qt::FocusReason EntryReason_ = Qt::OtherFocusReason;
  bool Entering_ = false;
};

}  // namespace tsifrel
