#include "window/form/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLayout>
#include <QMenuBar>

#include "engine/BoardCells.h"
#include "window/access/Accessibility.h"
#include "window/access/AccessibleNews.h"
#include "window/access/ScreenReader.h"
#include "window/controls/CellButton.h"
#include "window/controls/Label.h"
#include "window/controls/LayoutStyle.h"
#include "window/controls/Panel.h"
#include "window/controls/PushButton.h"
#include "window/controls/UpDown.h"
#include "window/desktop/GameFace.h"
#include "window/desktop/Translation.h"
#include "window/desktop/WindowIcon.h"
#include "window/dialogs/HelpViewer.h"
#include "window/dialogs/ModalReturn.h"

namespace tsifrel {
TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  InstallAccessibility();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(tr("Цифрель Beta 1.10"));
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
// Start-up and closing

void TForm1::FormCreate() {
  Help_->SetHelpFile(ResourceInProgramLanguage(QStringLiteral(":/tsifrel/Readme.html")));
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
// the window then closes after No, or after Yes once the game is saved. It stays open with the
// game when the player backs out of the question or of the save dialog, which would otherwise
// throw the game away unasked, and when the save failed: the error is shown.
void TForm1::FormCloseQuery(QCloseEvent* event) {
  bool goOn = false;
  if (RunHandler(Busy::Hourglass,
                 [this, &goOn] {
                   goOn = SavedGames_.OfferSave();
                   return PlayerAction::Other;
                 }) &&
      goOn) {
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
  RunHandler(Busy::Hourglass, [this] {
    Game_.N2Click();
    return PlayerAction::NewGame;
  });
}

void TForm1::LevelItemClick(int level) {
  RunHandler(Busy::Hourglass, [this, level] {
    Game_.LevelItemClick(level);
    return PlayerAction::NewGame;
  });
}

// Open is told as such only when the chosen file became the game.
void TForm1::N3Click() {
  RunHandler(Busy::Hourglass, [this]() -> Done {
    const SaveCommands::Opened opened = SavedGames_.N3Click();
    if (opened.Outcome != SaveCommands::OpenOutcome::Loaded) {
      return PlayerAction::Other;
    }
    return {PlayerAction::Open, QFile::decodeName(opened.File.filename().c_str())};
  });
}

void TForm1::N4Click() {
  RunHandler(Busy::Hourglass, [this]() -> Done {
    const auto file = SavedGames_.N4Click();
    if (!file) {
      return PlayerAction::Other;
    }
    return {PlayerAction::Save, QFile::decodeName(file->filename().c_str())};
  });
}

// In the keyboard play the cursor then stands on the first cell of the pair the hint names.
void TForm1::N7Click() {
  RunHandler(Busy::Hourglass, [this] {
    const std::int32_t hintsBefore = Game_.HintsGiven;
    Game_.N7Click();
    if (KeyboardPlay_ && Game_.HintsGiven != hintsBefore) {
      PutCursorOnHint();
    }
    return PlayerAction::Other;
  });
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
  RunHandler(Busy::Hourglass, [this] {
    Game_.Button221Enter();
    return PlayerAction::Rewrite;
  });
}

void TForm1::Undo() {
  RunHandler(Busy::Hourglass, [this] {
    Game_.BitBtn1Enter();
    return PlayerAction::Undo;
  });
}

void TForm1::Button11Enter(const CellButton* button) {
  if (!EntryActs(button)) {
    return;
  }
  if (KeyboardPlay_) {
    PutCursorOn(button);
  }
  RunHandler(Busy::No, [this, button] {
    Game_.Button11Enter(button->WindowRow(), button->Col());
    return PlayerAction::ChooseCell;
  });
}

void TForm1::Button1Enter(const CellButton* button) {
  if (!EntryActs(button)) {
    return;
  }
  RunHandler(Busy::No, [this, button] {
    Game_.Button1Enter(button->WindowRow() == TopEdgeBoardRow ? EdgeRow::Top : EdgeRow::Bottom,
                       button->Col());
    if (KeyboardPlay_) {
      FocusBoard();
    } else {
      ParkFocusOnPanel5();
    }
    return PlayerAction::ChooseCell;
  });
}

void TForm1::UpDown1ArrowClicked(Arrow arrow) {
  RunHandler(Busy::No, [this, arrow] {
    Game_.UpDown1ArrowClick(arrow);
    return PlayerAction::Scroll;
  });
}

}  // namespace tsifrel
