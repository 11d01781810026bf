#pragma once

#include <QLabel>

namespace tsifrel {

// A label as the layout places it: its text at the top left, on its parent's surface.
//
// The layout's sizes fit its texts in the layout's own, narrower font. A label with a fixed
// text keeps its layout size and draws the text up to a fifth narrower where this font needs
// more room, so nothing is cut off and no label runs into its neighbour. A label whose text
// the game changes (a counter) grows with its text instead, never below its layout width.
class Label final : public QLabel {
  Q_OBJECT

 public:
  enum class Sizing { KeepLayoutWidth, GrowWithText };

  Label(const QString& text, const QRect& layout, QWidget* parent,
        Sizing sizing = Sizing::KeepLayoutWidth);

  void SetCaption(const QString& text);
  int LayoutWidth() const { return LayoutWidth_; }
  Sizing LabelSizing() const { return Sizing_; }

 signals:
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitToText();

  int LayoutWidth_;
  Sizing Sizing_;
  bool Fitting_ = false;
};

}  // namespace tsifrel
