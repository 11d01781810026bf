#include "window/access/AccessibleNews.h"

#include <utility>

#include <QAccessible>
#include <QApplication>

#include "window/access/AccessibleTexts.h"
#include "window/controls/CellButton.h"
#include "window/controls/Panel.h"
#include "window/controls/UpDown.h"
#include "window/form/Unit1.h"

namespace tsifrel {
namespace {

QString NameOf(QWidget* control) {
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(control);
  return described == nullptr ? QString() : described->text(QAccessible::Name);
}

void Tell(QWidget* control, QAccessible::Event kind) {
  QAccessibleEvent event(control, kind);
  QAccessible::updateAccessibility(&event);
}

void TellChecked(QWidget* control) {
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(control, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

AccessibleNews::AccessibleNews(TForm1& form)
    : Game_(form.GameState()),
      Panel5_(form.ClientArea()->findChild<Panel*>(QStringLiteral("Panel5"))),
      UpDown1_(form.ClientArea()->findChild<UpDown*>(QStringLiteral("UpDown1"))) {
  for (PushButton* button : form.ClientArea()->findChildren<PushButton*>()) {
    if (auto* cell = dynamic_cast<CellButton*>(button); cell != nullptr) {
      Buttons_[static_cast<std::size_t>(cell->WindowRow())]
              [static_cast<std::size_t>(cell->Col() - 1)] = cell;
    }
  }
}

void AccessibleNews::ControlsSynced() {
  if (!QAccessible::isActive()) {
    return;
  }
  if (const QString name = NameOf(Panel5_); name != Panel5Name_) {
    Panel5Name_ = name;
    Tell(Panel5_, QAccessible::NameChanged);
  }

  const std::pair range{UpDown1_->Maximum(), UpDown1_->Position()};
  if (range != Range_) {
    Range_ = range;
    QAccessibleValueChangeEvent event(UpDown1_, UpDown1_->Position());
    QAccessible::updateAccessibility(&event);
    Tell(UpDown1_, QAccessible::DescriptionChanged);
  }

  CellButton* pending = PendingButton();
  if (pending != Pending_) {
    // A struck cell's button is hidden with its cell: its hiding says it all.
    if (Pending_ != nullptr && !Pending_->isHidden()) {
      TellChecked(Pending_);
    }
    Pending_ = pending;
    if (pending != nullptr) {
      TellChecked(pending);
    }
  }

  QWidget* focused = QApplication::focusWidget();
  const QString focusedName = focused == nullptr ? QString() : NameOf(focused);
  if (focused == Focused_ && focusedName != FocusedName_ && focused != Panel5_) {
    Tell(focused, QAccessible::NameChanged);
  }
  Focused_ = focused;
  FocusedName_ = focusedName;
}

// The grid button that shows the pending first cell, or the edge button that shows it while it
// lies outside the view.
CellButton* AccessibleNews::PendingButton() const {
  if (!Game_.FirstChosen) {
    return nullptr;
  }
  const CellRef first = Game_.FirstCell;
  const int windowRow = first.Row < Game_.TopRow                   ? CellButton::TopEdgeRow
                        : first.Row >= Game_.TopRow + ViewRowCount ? CellButton::BottomEdgeRow
                                                                   : first.Row - Game_.TopRow + 1;
  CellButton* button =
      Buttons_[static_cast<std::size_t>(windowRow)][static_cast<std::size_t>(first.Col - 1)];
  if (button == nullptr || button->isHidden() || !IsPendingCell(Game_, windowRow, first.Col)) {
    return nullptr;
  }
  return button;
}

}  // namespace tsifrel
