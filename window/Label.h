#pragma once

#include <QLabel>

namespace tsifrel {

// A label as the layout places it: its text at the top left, on its parent's surface. It sizes
// itself to its text like a label of the layout, but never narrower than its layout width, so
// its place and size are the layout's whenever the text fits.
class Label final : public QLabel {
  Q_OBJECT

 public:
  Label(const QString& text, const QRect& layout, QWidget* parent);

  void SetCaption(const QString& text);
  int LayoutWidth() const { return LayoutWidth_; }

 signals:
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitToText();

  int LayoutWidth_;
};

}  // namespace tsifrel
