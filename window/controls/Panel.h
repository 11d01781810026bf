#pragma once

#include <QWidget>

#include "engine/Controls.h"

namespace tsifrel {

// A panel: a surface in the button-face colour with an outer and an inner bevel (each lowered,
// raised, a plain space or none, `BevelWidth` pixels wide), `BorderWidth` pixels of plain face
// between them, and a caption drawn centred in the panel and clipped by its edges.
//
// A panel takes the keyboard focus only when the program or an arrow key gives it; the Tab key
// passes over it.
//
// With a single border the panel draws a sunken two-pixel edge around a client area, and its
// controls go into Client(), placed relative to that area.
class Panel : public QWidget {
  Q_OBJECT

 public:
  explicit Panel(QWidget* parent);

  void SetBevels(Bevel outer, Bevel inner, int bevelWidth = 1, int borderWidth = 0);
  Bevel BevelOuter() const { return Outer_; }
  Bevel BevelInner() const { return Inner_; }
  int BevelWidth() const { return BevelWidth_; }
  int BorderWidth() const { return BorderWidth_; }

  void SetSingleBorder();
  bool HasSingleBorder() const { return ClientArea_ != this; }

  // Where the panel's own controls go.
  QWidget* Client() { return ClientArea_; }

  void SetCaption(const QString& caption);
  const QString& Caption() const { return Caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Bevel Outer_ = Bevel::Raised;
  Bevel Inner_ = Bevel::None;
  int BevelWidth_ = 1;
  int BorderWidth_ = 0;
  QString Caption_;
  QWidget* ClientArea_;
};

}  // namespace tsifrel
