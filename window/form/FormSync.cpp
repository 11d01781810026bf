// The form brought up to date with the game: the engine's way to the window (the WindowLink it
// implements), the controls repainted from the game's state, and each board cell's button.

#include "engine/BoardCells.h"
#include "window/controls/CellButton.h"
#include "window/controls/Label.h"
#include "window/controls/Panel.h"
#include "window/controls/PushButton.h"
#include "window/controls/UpDown.h"
#include "window/desktop/EngineTexts.h"
#include "window/dialogs/MessageBoxes.h"
#include "window/dialogs/SavedGameDialogs.h"
#include "window/form/Unit1.h"

namespace tsifrel {
namespace {

// An edge button shows its digit, or nothing.
QString EdgeCaption(const EdgeButton& button) {
  return button.Digit == 0 ? QString() : QString::number(button.Digit);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The engine's way to the window

void TForm1::BoardShown() {
  // The focus leaves the cell buttons first: hiding the button that holds it would otherwise
  // pass it on to another control. In the keyboard play it goes to the board, and stays on any
  // other control that holds it.
  if (!KeyboardPlay_) {
    ParkFocusOnPanel5();
  } else if (dynamic_cast<CellButton*>(focusWidget()) != nullptr) {
    FocusBoard();
  }
  for (int row = 0; row < ViewRowCount; ++row) {
    for (int col = 0; col < ColumnCount; ++col) {
      const Cell digit =
          Game_.ViewCells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      CellButton* button =
          GridButtons[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      // A struck cell's button is hidden and keeps its caption until it shows a digit again:
      // a new caption there would only tell a screen reader of a hidden button's new name.
      if (digit != 0) {
        button->setText(QString::number(digit));
      }
      button->setVisible(digit != 0);
    }
  }
}

void TForm1::Message(const UiText& caption, const UiText& text) {
  SyncControls();
  ShowMessageBox(this, Translated(caption), Translated(text));
}

Answer TForm1::Question(const UiText& caption, const UiText& text) {
  SyncControls();
  return AskQuestion(this, Translated(caption), Translated(text));
}

std::optional<std::filesystem::path> TForm1::ChooseSaveFile(
    const std::filesystem::path& startFolder) {
  SyncControls();
  return ChooseSavedGameToWrite(this, startFolder);
}

std::optional<std::filesystem::path> TForm1::ChooseOpenFile(
    const std::filesystem::path& startFolder) {
  SyncControls();
  return ChooseSavedGameToRead(this, startFolder);
}

// ---------------------------------------------------------------------------------------------
// Bringing the controls up to date

void TForm1::SyncControls() {
  const ControlState& controls = Game_.Controls;
  Label2->SetCaption(QString::fromUtf8(controls.Label2));
  Label4->SetCaption(QString::fromUtf8(controls.Label4));
  Panel5->SetCaption(QString::fromUtf8(controls.Panel5));
  Button221->setEnabled(controls.Button221Enabled);
  BitBtn1->setEnabled(controls.BitBtn1Enabled);
  N7->setEnabled(controls.N7Enabled);
  Panel6->SetBevels(controls.Panel6BevelOuter, controls.Panel6BevelInner, Panel6->BevelWidth(),
                    Panel6->BorderWidth());
  Panel6->setVisible(controls.Panel6Visible);
  UpDown1->SetRange(controls.UpDown1.Max, controls.UpDown1.Position);
  UpDown1->setEnabled(controls.UpDown1.Enabled);
  if (controls.CheckedLevelItem >= MinLevel && controls.CheckedLevelItem <= MaxLevel) {
    LevelItems[static_cast<std::size_t>(controls.CheckedLevelItem - 1)]->setChecked(true);
  }
  for (int col = 0; col < ColumnCount; ++col) {
    const auto index = static_cast<std::size_t>(col);
    TopEdgeButtons[index]->setText(EdgeCaption(controls.TopEdge[index]));
    BottomEdgeButtons[index]->setText(EdgeCaption(controls.BottomEdge[index]));
    TopEdgeButtons[index]->setEnabled(controls.TopEdge[index].Enabled);
    BottomEdgeButtons[index]->setEnabled(controls.BottomEdge[index].Enabled);
  }
}

QWidget* TForm1::ButtonOfCell(int boardRow, int col) const {
  const auto column = static_cast<std::size_t>(col - 1);
  if (boardRow == TopEdgeBoardRow) {
    return TopEdgeButtons[column];
  }
  if (boardRow == BottomEdgeBoardRow) {
    return BottomEdgeButtons[column];
  }
  return GridButtons[static_cast<std::size_t>(boardRow - 1)][column];
}

}  // namespace tsifrel
