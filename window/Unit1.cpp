#include "window/Unit1.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include "window/CellButton.h"
#include "window/Cursors.h"
#include "window/HelpViewer.h"
#include "window/Label.h"
#include "window/LayoutStyle.h"
#include "window/MessageBoxes.h"
#include "window/Panel.h"
#include "window/PushButton.h"
#include "window/SavedGameDialogs.h"
#include "window/ScreenPlacement.h"
#include "window/UpDown.h"

namespace tsifrel {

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
  WatchControls();
  PlaceOnScreen();

  Help_ = new HelpViewer(this);

  FormCreate();
  SyncControls();
}

TForm1::~TForm1() = default;

// ---------------------------------------------------------------------------------------------
// Window events

bool TForm1::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate && !Activated_) {
    Activated_ = true;
    KeepFrameOnScreen();
    FormActivate();
  }
  return handled;
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormCloseQuery(event);
}

// The form watches every control of its client area (and the area itself).
void TForm1::WatchControls() {
  QList<QWidget*> controls = Client_->findChildren<QWidget*>();
  controls << Client_;
  for (QWidget* control : controls) {
    control->installEventFilter(this);
    // Qt gives a control the focus on a press of any mouse button, before a filter sees the
    // press. Such a control keeps the focus from the keyboard, and the filter gives it the
    // focus on a press of the primary button only.
    if ((control->focusPolicy() & Qt::ClickFocus) != 0) {
      control->setFocusPolicy(Qt::TabFocus);
    }
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  auto* control = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      // Only the primary button presses buttons, chooses cells or scrolls; the others do
      // nothing anywhere on the form.
      if (static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton) {
        return true;
      }
      if (event->type() != QEvent::MouseButtonRelease && control->isEnabled() &&
          (control->focusPolicy() & Qt::TabFocus) != 0) {
        // The focus entering a cell's button may strike its cell, which hides the button, and
        // the board may then show it again for another cell, still under the mouse. Qt no
        // longer sends the release to a control hidden during its press, so pressing it now
        // would leave it drawn pressed; the press has done its work and goes no further.
        PressedControl_ = control;
        PressedControlHidden_ = false;
        control->setFocus(Qt::MouseFocusReason);
        PressedControl_ = nullptr;
        if (PressedControlHidden_ || !control->isVisible()) {
          return true;
        }
      }
      break;
    case QEvent::Hide:
      if (control == PressedControl_) {
        PressedControlHidden_ = true;
      }
      break;
    case QEvent::KeyPress:
      if (control == QApplication::focusWidget() &&
          HandleNavigationKey(control, static_cast<const QKeyEvent&>(*event))) {
        return true;
      }
      break;
    case QEvent::FocusIn:
      HidePanelsTheFocusLeft();
      break;
    default:
      break;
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
  MoveFocus(Panel5);
}

// While the window is not active (a dialog has just closed) the focus moves without an event,
// so the panels are checked here as well.
void TForm1::MoveFocus(QWidget* control) {
  control->setFocus(Qt::OtherFocusReason);
  HidePanelsTheFocusLeft();
}

// A panel is left when the window's own focus child moves from a control inside the panel to
// another control of the window. The focus child stays where it was while another window or
// the menu bar has the keyboard, so neither leaves a panel.
void TForm1::HidePanelsTheFocusLeft() {
  QWidget* now = focusWidget();
  if (now == nullptr || (now != Client_ && !Client_->isAncestorOf(now))) {
    return;
  }
  const QWidget* old = std::exchange(FocusChild_, now);
  if (old == nullptr || old == now) {
    return;
  }
  if (Panel7->isAncestorOf(old) && !Panel7->isAncestorOf(now)) {
    Panel7Exit();
  }
  if (Panel8->isAncestorOf(old) && !Panel8->isAncestorOf(now)) {
    Panel8Exit();
  }
}

// ---------------------------------------------------------------------------------------------
// The window's place on the screen

// The frame's corner goes to the designed position. The frame is not known before the window
// is shown, so the position is handed to the window system as that of the frame.
void TForm1::PlaceOnScreen() {
  adjustSize();
  const QScreen* screen = QGuiApplication::screenAt(DesignedPosition);
  if (screen == nullptr) {
    screen = QGuiApplication::primaryScreen();
  }
  const QPoint place = screen == nullptr ? DesignedPosition
                                         : FramePlacement(DesignedPosition, frameGeometry().size(),
                                                          screen->availableGeometry());
  move(place);
  winId();
  windowHandle()->setFramePosition(place);
}

// Once shown, with its frame known, a window that does not fit moves just inside the screen.
void TForm1::KeepFrameOnScreen() {
  const QRect frame = frameGeometry();
  const QPoint place = FramePlacement(frame.topLeft(), frame.size(), screen()->availableGeometry());
  if (place != frame.topLeft()) {
    windowHandle()->setFramePosition(place);
  }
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
  ShowMessageBox(this, QString::fromUtf8(caption), QString::fromUtf8(text));
}

bool TForm1::Question(std::string_view caption, std::string_view text) {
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
    TopEdgeButtons[index]->setText(QString::fromUtf8(controls.TopEdge[index].Caption));
    TopEdgeButtons[index]->setEnabled(controls.TopEdge[index].Enabled);
    BottomEdgeButtons[index]->setText(QString::fromUtf8(controls.BottomEdge[index].Caption));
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
  MoveFocus(GridButtons[0][0]);
}

// Closing offers to save a game in progress, the save under the hourglass as from the menu;
// the window then closes whatever the answer, unless that save failed: the error is shown and
// the window stays open.
void TForm1::FormCloseQuery(QCloseEvent* event) {
  if (RunHandler(Busy::Hourglass, [this] { SavedGames_.OfferSave(); })) {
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
  RunHandler(Busy::Hourglass, [this] { Game_.N2Click(); });
}

void TForm1::LevelItemClick(int level) {
  RunHandler(Busy::Hourglass, [this, level] { Game_.LevelItemClick(level); });
}

void TForm1::N3Click() {
  RunHandler(Busy::Hourglass, [this] { SavedGames_.N3Click(); });
}

void TForm1::N4Click() {
  RunHandler(Busy::Hourglass, [this] { SavedGames_.N4Click(); });
}

void TForm1::N7Click() {
  RunHandler(Busy::Hourglass, [this] { Game_.N7Click(); });
}

void TForm1::Button221Enter() {
  RunHandler(Busy::Hourglass, [this] { Game_.Button221Enter(); });
}

// Undo acts only while BitBtn1 holds the keyboard focus.
void TForm1::BitBtn1Enter() {
  if (BitBtn1->hasFocus()) {
    RunHandler(Busy::Hourglass, [this] { Game_.BitBtn1Enter(); });
  }
}

void TForm1::Button11Enter(const CellButton* button) {
  RunHandler(Busy::No, [this, button] { Game_.Button11Enter(button->WindowRow(), button->Col()); });
}

void TForm1::Button1Enter(const CellButton* button) {
  RunHandler(Busy::No, [this, button] {
    Game_.Button1Enter(
        button->WindowRow() == CellButton::TopEdgeRow ? EdgeRow::Top : EdgeRow::Bottom,
        button->Col());
    ParkFocusOnPanel5();
  });
}

void TForm1::UpDown1ArrowClicked(Arrow arrow) {
  RunHandler(Busy::No, [this, arrow] { Game_.UpDown1ArrowClick(arrow); });
}

bool TForm1::RunHandler(Busy busy, const std::function<void()>& work) {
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
  if (!failure.isNull()) {
    ShowError(failure);
  }
  return failure.isNull();
}

void TForm1::ShowError(const QString& text) {
  ShowMessageBox(this, QStringLiteral("Цифрель"), text);
}

}  // namespace tsifrel
