#include "window/Unit1.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QRadioButton>

#include "window/CellButton.h"
#include "window/Cursors.h"
#include "window/HelpViewer.h"
#include "window/Label.h"
#include "window/LayoutStyle.h"
#include "window/MessageBoxes.h"
#include "window/Panel.h"
#include "window/PushButton.h"
#include "window/SavedGameDialogs.h"
#include "window/UpDown.h"

namespace tsifrel {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Цифрель Beta 1.10"));
  setWindowIcon(QIcon(QStringLiteral(":/tsifrel/icon.png")));
  setFont(LayoutFont(11));

  Client_ = new QWidget(this);
  Client_->setObjectName(QStringLiteral("Form1Client"));
  Client_->setFixedSize(ClientWidth, ClientHeight);
  setCentralWidget(Client_);

  // Creation order is stacking order: the bevels and labels lie beneath the other controls,
  // and the overlay panels above the board.
  CreateFrameAndCounters();
  CreateGameControls();
  CreateBoard();
  CreateBanner();
  CreateAboutPanel();
  CreateSettingsPanel();
  CreateMenu();
  CreateFocusOrder();

  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(345, 107);

  Help_ = new HelpViewer(this);
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &TForm1::FocusChanged);

  FormCreate();
  SyncControls();
}

TForm1::~TForm1() {
  qApp->removeEventFilter(this);
  disconnect(qApp, nullptr, this, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Window events

bool TForm1::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate && !Activated_) {
    Activated_ = true;
    FormActivate();
  }
  return handled;
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormCloseQuery(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* focused = static_cast<QWidget*>(watched);
    if (focused == QApplication::focusWidget() && focused->window() == this &&
        HandleNavigationKey(focused, static_cast<const QKeyEvent&>(*event))) {
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Qt asks for the next control when the one that has the focus is hidden or disabled. As on
// the window's own terms no other control is entered then, the focus goes to the window itself.
bool TForm1::focusNextPrevChild(bool) {
  Client_->setFocus(Qt::OtherFocusReason);
  return true;
}

bool TForm1::HandleNavigationKey(QWidget* focused, const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const bool inOrder = std::ranges::find(Focus_.Controls(), focused) != Focus_.Controls().end();
  if (!inOrder && focused != Client_) {
    return false;
  }
  if (key.key() == Qt::Key_Backtab ||
      (key.key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier)) {
    if (QWidget* next = Focus_.NextTabStop(focused, false)) {
      next->setFocus(Qt::BacktabFocusReason);
    }
    return true;
  }
  if (key.key() == Qt::Key_Tab && modifiers == Qt::NoModifier) {
    if (QWidget* next = Focus_.NextTabStop(focused, true)) {
      next->setFocus(Qt::TabFocusReason);
    }
    return true;
  }
  if (modifiers != Qt::NoModifier) {
    return false;
  }
  bool forward = false;
  switch (key.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      forward = true;
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      forward = false;
      break;
    default:
      return false;
  }
  QWidget* next = Focus_.NextSibling(focused, forward);
  if (next == nullptr || next == focused) {
    return inOrder;
  }
  next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // A radio button that the arrow keys reach becomes the chosen one.
  if (auto* radio = qobject_cast<QRadioButton*>(next); radio != nullptr && next->hasFocus()) {
    radio->setChecked(true);
  }
  return true;
}

void TForm1::ParkFocusOnPanel5() {
  Panel5->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// The engine's way to the window

void TForm1::BoardShown() {
  // The focus leaves the cell buttons first: hiding the button that holds it would otherwise
  // pass it on to another control.
  ParkFocusOnPanel5();
  for (int row = 0; row < ViewRowCount; ++row) {
    for (int col = 0; col < ColumnCount; ++col) {
      const Cell digit =
          Game_.ViewCells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      CellButton* button =
          GridButtons[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      button->setVisible(digit != 0);
      button->setText(QString::number(digit));
    }
  }
}

void TForm1::Message(std::string_view caption, std::string_view text) {
  SyncControls();
  ShowMessageBox(this, FromUtf8(caption), FromUtf8(text));
}

bool TForm1::Question(std::string_view caption, std::string_view text) {
  SyncControls();
  return AskQuestion(this, FromUtf8(caption), FromUtf8(text));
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
  Label2->SetCaption(FromUtf8(controls.Label2));
  Label4->SetCaption(FromUtf8(controls.Label4));
  Panel5->SetCaption(FromUtf8(controls.Panel5));
  Button221->setEnabled(controls.Button221Enabled);
  BitBtn1->setEnabled(controls.BitBtn1Enabled);
  N7->setEnabled(controls.N7Enabled);
  Panel6->SetBevels(controls.Panel6BevelOuter, controls.Panel6BevelInner, 2, 2);
  Panel6->setVisible(controls.Panel6Visible);
  UpDown1->SetRange(controls.UpDown1.Max, controls.UpDown1.Position);
  UpDown1->setEnabled(controls.UpDown1.Enabled);
  if (controls.CheckedLevelItem >= MinLevel && controls.CheckedLevelItem <= MaxLevel) {
    LevelItems[static_cast<std::size_t>(controls.CheckedLevelItem - 1)]->setChecked(true);
  }
  for (int col = 0; col < ColumnCount; ++col) {
    const auto index = static_cast<std::size_t>(col);
    TopEdgeButtons[index]->setText(FromUtf8(controls.TopEdge[index].Caption));
    TopEdgeButtons[index]->setEnabled(controls.TopEdge[index].Enabled);
    BottomEdgeButtons[index]->setText(FromUtf8(controls.BottomEdge[index].Caption));
    BottomEdgeButtons[index]->setEnabled(controls.BottomEdge[index].Enabled);
  }
}

// ---------------------------------------------------------------------------------------------
// Start-up and closing

void TForm1::FormCreate() {
  Help_->SetHelpFile(QStringLiteral(":/tsifrel/Readme.html"));
}

// The start-up steps, when the window first becomes active; they do not run again.
void TForm1::FormActivate() {
  Game_.FormActivate();
  std::error_code noWorkingDirectory;
  SavedGames_.PrepareSaveFolder(std::filesystem::current_path(noWorkingDirectory));
  SyncControls();
  GridButtons[0][0]->setFocus(Qt::OtherFocusReason);
}

// Closing offers to save a game in progress; the window then closes whatever the answer,
// unless that save failed: the error is shown and the window stays open.
void TForm1::FormCloseQuery(QCloseEvent* event) {
  try {
    SavedGames_.OfferSave();
  } catch (const SaveFileError& error) {
    ShowSaveError(error);
    event->ignore();
    return;
  }
  SyncControls();
  event->accept();
}

void TForm1::ShowSaveError(const SaveFileError& error) {
  SyncControls();
  ShowMessageBox(this, QStringLiteral("Цифрель"), QString::fromUtf8(error.what()));
}

// "Выход" closes the window through the closing steps, with or without a game in progress.
void TForm1::N6Click() {
  close();
}

// ---------------------------------------------------------------------------------------------
// Game commands

void TForm1::N2Click() {
  const Hourglass hourglass;
  Game_.N2Click();
  SyncControls();
}

void TForm1::LevelItemClick(int level) {
  const Hourglass hourglass;
  Game_.LevelItemClick(level);
  SyncControls();
}

void TForm1::N3Click() {
  RunSavedGameCommand(&SaveCommands::N3Click);
}

void TForm1::N4Click() {
  RunSavedGameCommand(&SaveCommands::N4Click);
}

// Save and Open under the hourglass; a save that fails is shown in the error box.
void TForm1::RunSavedGameCommand(void (SaveCommands::*command)()) {
  {
    const Hourglass hourglass;
    try {
      (SavedGames_.*command)();
    } catch (const SaveFileError& error) {
      ShowSaveError(error);
    }
  }
  SyncControls();
}

void TForm1::N7Click() {
  const Hourglass hourglass;
  Game_.N7Click();
  SyncControls();
}

void TForm1::Button221Enter() {
  const Hourglass hourglass;
  Game_.Button221Enter();
  SyncControls();
}

void TForm1::BitBtn1Enter() {
  const bool focused = BitBtn1->hasFocus();
  if (focused) {
    const Hourglass hourglass;
    Game_.BitBtn1Enter(focused);
  }
  SyncControls();
}

void TForm1::Button11Enter(const CellButton* button) {
  Game_.Button11Enter(button->WindowRow(), button->Col());
  SyncControls();
}

void TForm1::Button1Enter(const CellButton* button) {
  Game_.Button1Enter(button->WindowRow() == CellButton::TopEdgeRow ? EdgeRow::Top : EdgeRow::Bottom,
                     button->Col());
  ParkFocusOnPanel5();
  SyncControls();
}

void TForm1::UpDown1ArrowClicked(Arrow arrow) {
  if (Game_.UpDown1ArrowClick(arrow)) {
    SyncControls();
  }
}

}  // namespace tsifrel
