#include "window/access/Accessibility.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include "engine/BoardCells.h"
#include "window/access/AccessibleTexts.h"
#include "window/controls/CellButton.h"
#include "window/controls/Label.h"
#include "window/controls/Mnemonic.h"
#include "window/controls/ModalBlock.h"
#include "window/controls/Panel.h"
#include "window/controls/PushButton.h"
#include "window/controls/RadioButton.h"
#include "window/controls/UpDown.h"

namespace tsifrel {
namespace {

// The texts of this file, under one context for the translators.
class Words {
  Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

struct Described {
  AccessibleControls Controls;
  QPointer<QWidget> ReaderFocus;
};

std::vector<Described>& Forms() {
  static std::vector<Described> forms;
  return forms;
}

// The described window that passes the test: the one that reads a game, or holds a control.
template <typename Test>
Described* FormWhere(Test test) {
  const auto found = std::ranges::find_if(Forms(), test);
  return found == Forms().end() ? nullptr : &*found;
}

Described* FormOf(const BoardReading* reading) {
  return FormWhere([reading](const Described& form) { return form.Controls.Reading == reading; });
}

// A control's own accessible name, where the window gave it one, wins over the worked-out one.
QString OwnName(const QWidget* control) {
  return control->accessibleName();
}

// The described window that holds the control.
const Described* FormHolding(const QWidget& control) {
  const QWidget* window = control.window();
  return FormWhere([window](const Described& described) {
    return described.Controls.Board != nullptr && described.Controls.Board->window() == window;
  });
}

// Whether the control's window is in the keyboard play.
bool InKeyboardPlay(const QWidget& control) {
  const Described* form = FormHolding(control);
  return form != nullptr && form->Controls.Reading->KeyboardPlay();
}

// A screen reader's action on a control of a window that takes no input now is refused; a
// window not described here takes none while a box keeps it from input.
bool ActionRefused(const QWidget& control) {
  const Described* form = FormHolding(control);
  return form != nullptr ? !form->Controls.Reading->TakesInput() : BlockedByABox(control);
}

// The window's controls as a screen reader sees them: every action refused while the window
// takes no input, else the control's own.
class ControlAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  void doAction(const QString& action) final {
    if (!ActionRefused(*widget())) {
      Act(action);
    }
  }

 protected:
  virtual void Act(const QString& action) { QAccessibleWidget::doAction(action); }
};

// A control that a screen reader presses as the player clicks it, or gives the focus to.
class PressableAccessible : public ControlAccessible {
 public:
  using ControlAccessible::ControlAccessible;

  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

 protected:
  // What a click of the primary mouse button on the control does.
  virtual void Press() = 0;

  void Act(const QString& action) override {
    if (action == pressAction()) {
      Press();
    } else {
      ControlAccessible::Act(action);
    }
  }
};

// ---- Push buttons, the cell buttons among them ----

class ButtonAccessible final : public PressableAccessible {
 public:
  explicit ButtonAccessible(PushButton* button)
      : PressableAccessible(button, QAccessible::Button) {}

  // In the keyboard play the game tells in words what each of its stops does, and a reader
  // names no role there: the player hears "Прокрутка", not the role of a button after it.
  QAccessible::Role role() const override {
    return InKeyboardPlay(*widget()) ? QAccessible::Whitespace : QAccessible::Button;
  }

  QString text(QAccessible::Text kind) const override {
    // The tooltip says again what the name says.
    if (kind == QAccessible::Description) {
      return {};
    }
    if (kind != QAccessible::Name) {
      return QAccessibleWidget::text(kind);
    }
    if (!OwnName(widget()).isEmpty()) {
      return OwnName(widget());
    }
    if (const auto cell = Cell(); cell) {
      return CellText(cell->first, cell->second);
    }
    return WithoutMnemonic(static_cast<const PushButton*>(widget())->text());
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (const auto cell = Cell(); cell) {
      state.checkable = true;
      state.checked = cell->first.Pending;
    }
    return state;
  }

 protected:
  void Press() override { static_cast<PushButton*>(widget())->Press(); }

 private:
  const Described* Form() const {
    const QWidget* board = widget()->parentWidget();
    return FormWhere([board](const Described& form) { return form.Controls.Board == board; });
  }

  // The board cell the button shows, with its board row.
  std::optional<std::pair<BoardCell, int>> Cell() const {
    const auto* button = dynamic_cast<const CellButton*>(widget());
    const Described* form = button == nullptr ? nullptr : Form();
    if (form == nullptr) {
      return std::nullopt;
    }
    const int boardRow = button->WindowRow();
    return std::pair{BoardCellAt(form->Controls.Reading->ShownGame(), boardRow, button->Col()),
                     boardRow};
  }
};

// ---- Panels: Panel5 says the pressed digit; the board in the keyboard play is heard through
// its lines of news; a panel without a name is a filler ----

class PanelAccessible final : public ControlAccessible {
 public:
  explicit PanelAccessible(Panel* panel) : ControlAccessible(panel, QAccessible::Pane) {}

  QAccessible::Role role() const override {
    if (PressedDigitOf() != nullptr) {
      return QAccessible::StaticText;
    }
    return OwnName(widget()).isEmpty() || KeyboardBoard() ? QAccessible::Whitespace
                                                          : QAccessible::Pane;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) {
      return QAccessibleWidget::text(kind);
    }
    if (const Described* form = PressedDigitOf(); form != nullptr) {
      // From the game rather than the caption, which a repaint in the middle of a handler has
      // not brought up to date yet when the focus comes to Panel5.
      return PressedDigitText(form->Controls.Reading->ShownGame());
    }
    // The board's lines tell the cursor's cell as the board takes the focus.
    return KeyboardBoard() ? QString() : OwnName(widget());
  }

  // While one of the board's lines holds the reader's attention, the line reports the focus.
  QAccessible::State state() const override {
    QAccessible::State state = ControlAccessible::state();
    if (const Described* form = BoardOf(); form != nullptr && ReaderFocus(form->Controls.Reading)) {
      state.focused = false;
    }
    return state;
  }

 private:
  const Described* PressedDigitOf() const {
    const QWidget* panel = widget();
    return FormWhere(
        [panel](const Described& form) { return form.Controls.PressedDigit == panel; });
  }
  const Described* BoardOf() const {
    const QWidget* panel = widget();
    return FormWhere([panel](const Described& form) { return form.Controls.Board == panel; });
  }
  bool KeyboardBoard() const {
    const Described* form = BoardOf();
    return form != nullptr && form->Controls.Reading->KeyboardPlay();
  }
};

// ---- Labels: a counter says its caption with its value; the caption is not read again ----

class LabelAccessible final : public ControlAccessible {
 public:
  explicit LabelAccessible(Label* label) : ControlAccessible(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    const auto* label = static_cast<const Label*>(widget());
    if (kind == QAccessible::Value) {
      return label->text();
    }
    if (kind != QAccessible::Name) {
      return QAccessibleWidget::text(kind);
    }
    if (!OwnName(label).isEmpty()) {
      return OwnName(label);
    }
    if (const Described* form = Form(); form != nullptr) {
      const Game& game = form->Controls.Reading->ShownGame();
      if (form->Controls.PairsCounter == label) {
        return PairsText(game);
      }
      if (form->Controls.RowsCounter == label) {
        return RowsText(game);
      }
    }
    return label->text();
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (IsCaption()) {
      state.invisible = true;
    }
    return state;
  }

 private:
  const Described* Form() const {
    const QWidget* label = widget();
    return FormWhere([label](const Described& form) {
      return form.Controls.PairsCounter == label || form.Controls.RowsCounter == label;
    });
  }

  bool IsCaption() const {
    const QWidget* label = widget();
    return FormWhere([label](const Described& form) {
             return form.Controls.PairsCaption == label || form.Controls.RowsCaption == label;
           }) != nullptr;
  }
};

// ---- UpDown1: a scroll control whose value is how far down the view is ----

class UpDownAccessible final : public ControlAccessible, public QAccessibleValueInterface {
 public:
  explicit UpDownAccessible(UpDown* upDown) : ControlAccessible(upDown, QAccessible::ScrollBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return ControlAccessible::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return OwnName(widget()).isEmpty() ? Words::tr("Листание строк") : OwnName(widget());
      case QAccessible::Description:
      case QAccessible::Value:
        if (const Described* form = Form(); form != nullptr) {
          return RowsInViewText(form->Controls.Reading->ShownGame());
        }
        return {};
      default:
        return QAccessibleWidget::text(kind);
    }
  }

  QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // ---- QAccessibleValueInterface: the rows above the view, 0 at the top ----
  QVariant currentValue() const override {
    const Described* form = Form();
    return form == nullptr ? 0 : form->Controls.Reading->ShownGame().TopRow;
  }
  // The view moves only by the arrows, one row at a time, as the player clicks them.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return std::max(Control()->Maximum(), 0); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 protected:
  // Increase is the up arrow (towards the start of the sheet), decrease the down arrow.
  void Act(const QString& action) override {
    auto* upDown = static_cast<UpDown*>(widget());
    if (!upDown->isEnabled() || !upDown->isVisible()) {
      return;
    }
    if (action == increaseAction()) {
      emit upDown->ArrowClicked(Arrow::Up);
    } else if (action == decreaseAction()) {
      emit upDown->ArrowClicked(Arrow::Down);
    }
  }

 private:
  const UpDown* Control() const { return static_cast<const UpDown*>(widget()); }
  const Described* Form() const {
    const QWidget* upDown = widget();
    return FormWhere([upDown](const Described& form) { return form.Controls.Scroll == upDown; });
  }
};

// ---- Radio buttons: chosen by their press, as by a click ----

class RadioAccessible final : public PressableAccessible {
 public:
  explicit RadioAccessible(RadioButton* radio)
      : PressableAccessible(radio, QAccessible::RadioButton) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) {
      return WithoutMnemonic(static_cast<const RadioButton*>(widget())->text());
    }
    return ControlAccessible::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = ControlAccessible::state();
    state.checkable = true;
    state.checked = static_cast<const RadioButton*>(widget())->isChecked();
    return state;
  }

 protected:
  void Press() override { static_cast<RadioButton*>(widget())->click(); }
};

// The window's interface factory. Qt's accessibility cache owns the interfaces it returns.
QAccessibleInterface* Describe(const QString&, QObject* object) {
  auto* control = qobject_cast<QWidget*>(object);
  if (control == nullptr) {
    return nullptr;
  }
  if (auto* button = qobject_cast<PushButton*>(control); button != nullptr) {
    return new ButtonAccessible(button);
  }
  if (auto* panel = qobject_cast<Panel*>(control); panel != nullptr) {
    return new PanelAccessible(panel);
  }
  if (auto* upDown = qobject_cast<UpDown*>(control); upDown != nullptr) {
    return new UpDownAccessible(upDown);
  }
  if (auto* label = qobject_cast<Label*>(control); label != nullptr) {
    return new LabelAccessible(label);
  }
  if (auto* radio = qobject_cast<RadioButton*>(control); radio != nullptr) {
    return new RadioAccessible(radio);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Describe);
    return true;
  }();
  static_cast<void>(installed);
}

void DescribeControls(const AccessibleControls& controls) {
  ForgetControls(controls.Reading);
  Forms().push_back({.Controls = controls, .ReaderFocus = nullptr});
}

void ForgetControls(const BoardReading* reading) {
  std::erase_if(Forms(),
                [reading](const Described& form) { return form.Controls.Reading == reading; });
}

void SetReaderFocus(const BoardReading* reading, QWidget* object) {
  if (Described* form = FormOf(reading); form != nullptr) {
    form->ReaderFocus = object;
  }
}

QWidget* ReaderFocus(const BoardReading* reading) {
  const Described* form = FormOf(reading);
  if (form == nullptr || !form->Controls.Board->hasFocus()) {
    return nullptr;
  }
  return form->ReaderFocus.data();
}

}  // namespace tsifrel
