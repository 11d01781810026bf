#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>

class QWidget;

namespace tsifrel {

// Gives the keyboard back to a window when a box or a dialog it owns closes (a message box, a
// file dialog, the colour dialog, the help viewer: any window whose parent it is) that had the
// keyboard, while the program still holds it: a box closed from outside while the player is in
// another program takes nothing from that program. Once no box is left open, the owner is made
// the active window again (the desktop is asked to activate it; a window manager's own choice may
// be another window) and its keyboard focus goes back to the control that held it. Qt tells that
// focus as a returning one (Qt::ActiveWindowFocusReason), which no control counts as being
// entered.
//
// Where the focus returns is the owner's focus child while that is one of `ownControls()` that
// can take the focus; else (the menu bar held the keyboard, or the control was hidden) the
// control `focusHome()` names, when it can take the focus.
class ModalReturn final : public QObject {
  Q_OBJECT

 public:
  using Controls = std::function<bool(const QWidget*)>;
  using Home = std::function<QWidget*()>;

  // Watches the whole application for the owner's windows closing; lives as the owner's child.
  ModalReturn(QWidget& owner, Controls ownControls, Home focusHome);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsOwnersBox(const QWidget& window) const;
  void GiveKeyboardBack();
  QWidget* FocusTarget() const;

  QWidget& Owner_;
  Controls OwnControls_;
  Home FocusHome_;
  std::vector<QPointer<QWidget>> HadKeyboard_;  // the owner's open boxes that were active
  bool Pending_ = false;
  bool KeyboardWasOurs_ = false;        // when the last of the boxes closed
  QPointer<QWidget> ActiveAsItClosed_;  // the box that was the active window as it hid
};

}  // namespace tsifrel
