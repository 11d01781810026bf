#include "window/form/Unit1.h"

#include <new>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

#include "window/access/Accessibility.h"
#include "window/access/AccessibleNews.h"
#include "window/access/ScreenReader.h"
#include "window/controls/CellButton.h"
#include "window/controls/Label.h"
#include "window/controls/LayoutStyle.h"
#include "window/controls/Panel.h"
#include "window/controls/PushButton.h"
#include "window/controls/UpDown.h"
#include "window/desktop/Cursors.h"
#include "window/desktop/GameFace.h"
#include "window/desktop/WindowIcon.h"
#include "window/dialogs/HelpViewer.h"
#include "window/dialogs/MessageBoxes.h"
#include "window/dialogs/ModalReturn.h"
#include "window/dialogs/SavedGameDialogs.h"

namespace tsifrel {

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  InstallAccessibility();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Цифрель Beta 1.10"));
  setWindowIcon(WindowIcon());
  setFont(LayoutFont(11));
  // The window's own face whatever colours the desktop hands the application (a dark theme
  // among them). Menus and dialogs, windows of their own, follow the desktop.
  setPalette(GameFacePalette());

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
  CreateKeyboardPlay();

  layout()->setSizeConstraint(QLayout::SetFixedSize);
  WatchControls();
  PlaceOnScreen();

  Help_ = new HelpViewer(this);
  // After every box and dialog the window is active again, its focus on the control of the client
  // area that had it.
  new ModalReturn(
      *this,
      [this](const QWidget* control) {
        return control == Client_ || Client_->isAncestorOf(control);
      },
      [this] { return FocusChild_.data(); });

  const AccessibleControls described{.Reading = this,
                                     .Board = Panel1,
                                     .PressedDigit = Panel5,
                                     .PairsCounter = Label2,
                                     .PairsCaption = Label1,
                                     .RowsCounter = Label4,
                                     .RowsCaption = Label3,
                                     .Scroll = UpDown1};
  DescribeControls(described);
  News_ = std::make_unique<AccessibleNews>(*this, described);
  SetKeyboardPlay(ScreenReaderRunning());

  FormCreate();
  SyncControls();
}

TForm1::~TForm1() {
  ForgetControls(this);
}

// ---------------------------------------------------------------------------------------------
// Window events

// The start-up steps run when the window first becomes active. A Wayland compositor may show a
// new window without activating it (and a program there cannot ask for it), so they also run
// once the window has been shown and the events of its showing have been handled, if it has
// not become active by then; either way they run once.
bool TForm1::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  switch (event->type()) {
    case QEvent::Show:
      if (!StartedUp_) {
        QMetaObject::invokeMethod(this, &TForm1::StartUp, Qt::QueuedConnection);
      }
      break;
    case QEvent::WindowActivate:
      News_->WindowActivated();
      if (!Activated_) {
        Activated_ = true;
        KeepFrameOnScreen();
      }
      StartUp();
      break;
    default:
      break;
  }
  return handled;
}

void TForm1::StartUp() {
  if (!StartedUp_) {
    StartedUp_ = true;
    FormActivate();
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormCloseQuery(event);
}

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

void TForm1::Message(std::string_view caption, std::string_view text) {
  OpenedAFile_ = false;  // during Open, a box tells why the chosen file was not opened
  SyncControls();
  ShowMessageBox(this, QString::fromUtf8(caption), QString::fromUtf8(text));
}

Answer TForm1::Question(std::string_view caption, std::string_view text) {
  SyncControls();
  return AskQuestion(this, QString::fromUtf8(caption), QString::fromUtf8(text));
}

std::optional<std::filesystem::path> TForm1::ChooseSaveFile(
    const std::filesystem::path& startFolder) {
  SyncControls();
  return ChooseSavedGameToWrite(this, startFolder);
}

std::optional<std::filesystem::path> TForm1::ChooseOpenFile(
    const std::filesystem::path& startFolder) {
  SyncControls();
  auto file = ChooseSavedGameToRead(this, startFolder);
  OpenedAFile_ = file.has_value();
  return file;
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
    TopEdgeButtons[index]->setText(QString::fromUtf8(controls.TopEdge[index].Caption));
    BottomEdgeButtons[index]->setText(QString::fromUtf8(controls.BottomEdge[index].Caption));
    TopEdgeButtons[index]->setEnabled(controls.TopEdge[index].Enabled);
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
  if (KeyboardPlay_) {
    FocusBoard();
  } else {
    MoveFocus(GridButtons[0][0]);
  }
}

// Closing offers to save a game in progress, the save under the hourglass as from the menu;
// the window then closes whether the answer was Yes or No. It stays open when the prompt was
// closed without an answer, which would otherwise throw the game away unasked, and when the save
// failed: the error is shown.
void TForm1::FormCloseQuery(QCloseEvent* event) {
  bool goOn = false;
  if (RunHandler(Busy::Hourglass, [this, &goOn] { goOn = SavedGames_.OfferSave(); }) && goOn) {
    event->accept();
  } else {
    event->ignore();
  }
}

// "Выход" closes the window through the closing steps, with or without a game in progress.
void TForm1::N6Click() {
  close();
}

// ---------------------------------------------------------------------------------------------
// Game commands

void TForm1::N2Click() {
  RunHandler(
      Busy::Hourglass, [this] { Game_.N2Click(); }, PlayerAction::NewGame);
}

void TForm1::LevelItemClick(int level) {
  RunHandler(
      Busy::Hourglass, [this, level] { Game_.LevelItemClick(level); }, PlayerAction::NewGame);
}

void TForm1::N3Click() {
  OpenedAFile_ = false;
  RunHandler(
      Busy::Hourglass, [this] { SavedGames_.N3Click(); }, PlayerAction::Open);
}

void TForm1::N4Click() {
  RunHandler(Busy::Hourglass, [this] { SavedGames_.N4Click(); });
}

void TForm1::N7Click() {
  RunHandler(Busy::Hourglass, [this] { Game_.N7Click(); });
}

void TForm1::Button221Enter() {
  if (EntryActs(Button221)) {
    Rewrite();
  }
}

// Undo acts only while BitBtn1 holds the keyboard focus.
void TForm1::BitBtn1Enter() {
  if (BitBtn1->hasFocus() && EntryActs(BitBtn1)) {
    Undo();
  }
}

void TForm1::Rewrite() {
  RunHandler(
      Busy::Hourglass, [this] { Game_.Button221Enter(); }, PlayerAction::Rewrite);
}

void TForm1::Undo() {
  RunHandler(
      Busy::Hourglass, [this] { Game_.BitBtn1Enter(); }, PlayerAction::Undo);
}

void TForm1::Button11Enter(const CellButton* button) {
  if (!EntryActs(button)) {
    return;
  }
  if (KeyboardPlay_) {
    PutCursorOn(button);
  }
  RunHandler(
      Busy::No, [this, button] { Game_.Button11Enter(button->WindowRow(), button->Col()); },
      PlayerAction::ChooseCell);
}

void TForm1::Button1Enter(const CellButton* button) {
  if (!EntryActs(button)) {
    return;
  }
  RunHandler(
      Busy::No,
      [this, button] {
        Game_.Button1Enter(
            button->WindowRow() == CellButton::TopEdgeRow ? EdgeRow::Top : EdgeRow::Bottom,
            button->Col());
        if (KeyboardPlay_) {
          FocusBoard();
        } else {
          ParkFocusOnPanel5();
        }
      },
      PlayerAction::ChooseCell);
}

void TForm1::UpDown1ArrowClicked(Arrow arrow) {
  RunHandler(
      Busy::No, [this, arrow] { Game_.UpDown1ArrowClick(arrow); }, PlayerAction::Scroll);
}

bool TForm1::RunHandler(Busy busy, const std::function<void()>& work, PlayerAction action) {
  News_->Before();
  QString failure;
  {
    std::optional<OverrideCursor> hourglass;
    if (busy == Busy::Hourglass) {
      hourglass.emplace(Qt::WaitCursor);
    }
    try {
      work();
    } catch (const std::bad_alloc&) {
      failure = QStringLiteral("Недостаточно памяти для этого действия.");
    } catch (const std::exception& error) {
      failure = QString::fromUtf8(error.what());
    }
    SyncControls();
  }
  AfterHandler(action);
  if (!failure.isNull()) {
    ShowError(failure);
  }
  return failure.isNull();
}

void TForm1::ShowError(const QString& text) {
  ShowMessageBox(this, QStringLiteral("Цифрель"), text);
}

}  // namespace tsifrel
