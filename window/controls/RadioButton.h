#pragma once

#include <QRadioButton>

namespace tsifrel {

// A radio button that also reports a double click, which runs its handler again even when it
// is the chosen one already.
class RadioButton final : public QRadioButton {
  Q_OBJECT

 public:
  using QRadioButton::QRadioButton;

 signals:
  void DoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace tsifrel
