#include "window/access/Accessibility.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include "window/access/AccessibleTexts.h"
#include "window/controls/CellButton.h"
#include "window/controls/Label.h"
#include "window/controls/Panel.h"
#include "window/controls/PushButton.h"
#include "window/controls/UpDown.h"
#include "window/form/Unit1.h"

namespace tsifrel {
namespace {

// The button whose late focus announcement is left out, until the event loop turns again.
QPointer<QWidget>& PassedOnButton() {
  static QPointer<QWidget> button;
  return button;
}

int& QuietDepth() {
  static int depth = 0;
  return depth;
}

const Game* GameOf(const QWidget* control) {
  const auto* form = qobject_cast<const TForm1*>(control->window());
  return form == nullptr ? nullptr : &form->GameState();
}

QString WithoutAccessKey(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

// A control's own accessible name, where the layout gave it one, wins over the computed one.
QString OwnName(const QWidget* control) {
  return control->accessibleName();
}

// ---- Push buttons, the cell buttons among them ----

class ButtonAccessible final : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(PushButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  // An interface that is not valid has its events dropped by the toolkit.
  bool isValid() const override {
    return QAccessibleWidget::isValid() && widget() != PassedOnButton() &&
           (QuietDepth() == 0 || Cell() == nullptr);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) {
      return QAccessibleWidget::text(kind);
    }
    if (!OwnName(widget()).isEmpty()) {
      return OwnName(widget());
    }
    const auto* button = static_cast<const PushButton*>(widget());
    if (const CellButton* cell = Cell(); cell != nullptr) {
      if (const Game* game = GameOf(cell); game != nullptr) {
        return CellButtonName(*game, cell->WindowRow(), cell->Col(), cell->text(),
                              !cell->isHidden());
      }
    }
    return WithoutAccessKey(button->text());
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (const CellButton* cell = Cell(); cell != nullptr) {
      state.checkable = true;
      if (const Game* game = GameOf(cell); game != nullptr) {
        state.checked = !cell->isHidden() && IsPendingCell(*game, cell->WindowRow(), cell->Col());
      }
    }
    return state;
  }

  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

  // "Press" is a click: a button that acts when the focus enters it (a cell, Undo, the rewrite)
  // is entered, so a button that already holds the focus does nothing; the others are clicked.
  void doAction(const QString& action) override {
    auto* button = static_cast<PushButton*>(widget());
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (!button->isEnabled() || !button->isVisible()) {
      return;
    }
    if (button->ActsOnEntry()) {
      button->setFocus(Qt::OtherFocusReason);
    } else {
      button->click();
    }
  }

 private:
  const CellButton* Cell() const { return dynamic_cast<const CellButton*>(widget()); }
};

// ---- Panels: Panel5 says the pressed digit, the others what they are ----

QString PanelName(const Panel& panel) {
  static const QHash<QString, QString> names{
      {QStringLiteral("Panel1"), QStringLiteral("Доска")},
      {QStringLiteral("Panel3"), QStringLiteral("Край доски сверху")},
      {QStringLiteral("Panel4"), QStringLiteral("Край доски снизу")},
      {QStringLiteral("Panel6"), QStringLiteral("ПОБЕДА")},
      {QStringLiteral("Panel7"), QStringLiteral("О программе")},
      {QStringLiteral("Panel8"), QStringLiteral("Параметры фона")},
  };
  return names.value(panel.objectName());
}

class PanelAccessible final : public QAccessibleWidget {
 public:
  explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

  QAccessible::Role role() const override {
    return IsPanel5(widget()) ? QAccessible::StaticText : QAccessible::Pane;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) {
      return QAccessibleWidget::text(kind);
    }
    const auto* panel = static_cast<const Panel*>(widget());
    if (!OwnName(panel).isEmpty()) {
      return OwnName(panel);
    }
    if (IsPanel5(panel)) {
      // From the game rather than the caption, which a repaint in the middle of a handler
      // has not brought up to date yet when it announces the focus on Panel5.
      const Game* game = GameOf(panel);
      return game == nullptr
                 ? panel->Caption()
                 : PressedDigitName(*game, QString::fromStdString(game->Controls.Panel5));
    }
    return PanelName(*panel);
  }

  static bool IsPanel5(const QWidget* panel) {
    return panel->objectName() == QLatin1String("Panel5");
  }
};

// ---- Labels: the counters say their captions with their values ----

// The caption label of each counter.
QString CaptionLabelOf(const QWidget& counter) {
  if (counter.objectName() == QLatin1String("Label2")) {
    return QStringLiteral("Label1");
  }
  if (counter.objectName() == QLatin1String("Label4")) {
    return QStringLiteral("Label3");
  }
  return {};
}

class LabelAccessible final : public QAccessibleWidget {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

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
    const Label* caption = Caption();
    return caption == nullptr ? label->text()
                              : QStringLiteral("%1: %2").arg(caption->text(), label->text());
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    if (Label* caption = Caption(); caption != nullptr && match.testFlag(QAccessible::Label)) {
      found.append({QAccessible::queryAccessibleInterface(caption), QAccessible::Label});
    }
    return found;
  }

 private:
  // The caption label of a counter; none for the other labels.
  Label* Caption() const {
    const QString name = CaptionLabelOf(*widget());
    const QWidget* parent = widget()->parentWidget();
    return name.isEmpty() || parent == nullptr
               ? nullptr
               : parent->findChild<Label*>(name, Qt::FindDirectChildrenOnly);
  }
};

// ---- UpDown1: a scroll control whose value is its position ----

class UpDownAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit UpDownAccessible(UpDown* upDown) : QAccessibleWidget(upDown, QAccessible::ScrollBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return OwnName(widget()).isEmpty() ? QStringLiteral("Листание строк") : OwnName(widget());
      case QAccessible::Description:
      case QAccessible::Value:
        if (const Game* game = GameOf(widget()); game != nullptr) {
          return RowsInViewText(*game);
        }
        return {};
      default:
        return QAccessibleWidget::text(kind);
    }
  }

  QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }

  // Increase is the up arrow (towards the start of the sheet), decrease the down arrow.
  void doAction(const QString& action) override {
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

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // ---- QAccessibleValueInterface ----
  QVariant currentValue() const override { return Control()->Position(); }
  // The position changes only by the arrows, one row at a time, as the player clicks them.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return std::max(Control()->Maximum(), 0); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  const UpDown* Control() const { return static_cast<const UpDown*>(widget()); }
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

QuietCellNames::QuietCellNames() {
  ++QuietDepth();
}

QuietCellNames::~QuietCellNames() {
  --QuietDepth();
}

void FocusMovedOnDuringEntry(QWidget* button) {
  PassedOnButton() = button;
  QTimer::singleShot(0, button, [] { PassedOnButton() = nullptr; });
}

}  // namespace tsifrel
