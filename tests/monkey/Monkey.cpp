#include "Monkey.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <QApplication>
#include <QFocusEvent>
#include <QKeySequence>
#include <QTest>

#include "Report.h"
#include "window/controls/FocusEntry.h"
#include "window/controls/Panel.h"
#include "window/dialogs/HelpViewer.h"
#include "window/form/Unit1.h"

namespace tsifrel::monkey {
namespace {

// Records, while it lives, the focus entering a control of an area in a way that counts as
// entering it (FocusReallyEntered): the focus coming back to the window must not.
class FocusEntryWatch final : public QObject {
 public:
  explicit FocusEntryWatch(const QWidget& area) : Area_(area) { qApp->installEventFilter(this); }
  ~FocusEntryWatch() override { qApp->removeEventFilter(this); }

  const std::string& Entered() const { return Entered_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && Entered_.empty() && watched->isWidgetType() &&
        Area_.isAncestorOf(static_cast<const QWidget*>(watched))) {
      const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
      if (FocusReallyEntered(reason)) {
        Entered_ = watched->objectName().toStdString() + " (focus reason " +
                   std::to_string(static_cast<int>(reason)) + ")";
      }
    }
    return false;
  }

 private:
  const QWidget& Area_;
  std::string Entered_;
};

}  // namespace

Monkey::Monkey(const Options& options, EventLog& log, Watchdog& watchdog,
               const std::filesystem::path& saveFolder)
    : Options_(options),
      Log_(log),
      Watchdog_(watchdog),
      Random_(options.Seed),
      Pool_(saveFolder, Random_, options.BlockingFiles, options.BlockingPictures),
      Input_(options.OnX11() ? WindowInput::Routing::AsWindowSystem : WindowInput::Routing::Direct),
      Started_(std::chrono::steady_clock::now()),
      OtherProgram_(std::make_unique<QWidget>()) {
  OtherProgram_->setObjectName(QStringLiteral("OtherProgram"));
  OtherProgram_->setWindowTitle(QStringLiteral("another program"));
  OtherProgram_->setGeometry(700, 500, 160, 120);
}

Monkey::~Monkey() {
  Controls_.reset();
  Form_.reset();
}

void Monkey::Start() {
  Started_ = std::chrono::steady_clock::now();
  QMetaObject::invokeMethod(this, &Monkey::Turn, Qt::QueuedConnection);
}

bool Monkey::TimeIsUp() const {
  if (Options_.Events && Log_.Count() >= *Options_.Events) {
    return true;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - Started_;
  return elapsed.count() >= Options_.Seconds;
}

// One turn of the event loop, one event. The next turn is asked for first, so that the turns go
// on inside any modal loop that this one's event opens.
void Monkey::Turn() {
  Watchdog_.Beat();
  if (Stopped_) {
    return;
  }
  QMetaObject::invokeMethod(this, &Monkey::Turn, Qt::QueuedConnection);
  QWidget* top = QApplication::activePopupWidget();
  if (top == nullptr) {
    top = QApplication::activeModalWidget();
  }
  if (!Acting_.empty()) {
    // Inside a turn further out: only a popup or a modal window that opened since is ours.
    if (top == nullptr ||
        std::ranges::any_of(Acting_, [top](const auto& window) { return window == top; })) {
      return;
    }
  } else if (Found_ || TimeIsUp()) {
    Stop();
    return;
  }
  if (Acting_.empty() && Form_) {
    const auto* help = Form_->findChild<HelpViewer*>();
    HelpHadKeyboard_ = help != nullptr && help->isVisible() && help->isActiveWindow();
  }
  Acting_.emplace_back(top);
  Act(top);
  Acting_.pop_back();
  if (Acting_.empty()) {
    AfterEvent();
  }
}

void Monkey::Act(QWidget* top) {
  if (top == nullptr) {
    ActOnWindows();
  } else if (top == QApplication::activePopupWidget()) {
    ActOnPopup(top);
  } else {
    ActOnModal(top);
  }
}

void Monkey::AfterEvent() {
  if (!Form_) {
    return;
  }
  const Game& game = TheGame();
  LargestSheet_ = std::max(LargestSheet_, game.Sheet.size());
  if (game.Controls.Panel6Visible && !Controls_->Panel6->isHidden() && !BannerCounted_) {
    Count("game won");
  }
  BannerCounted_ = game.Controls.Panel6Visible;
  CheckKeyboardReturn();
  Log_.Fold(StateFingerprint(game));
  ReportProgress();
  if (std::optional<Finding> found = CheckWindow(game, *Controls_, Options_.Ignored)) {
    Report(std::move(*found));
  }
}

// A line a minute, so that a long run shows that it is alive and how fast it goes.
void Monkey::ReportProgress() {
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - Started_;
  if (elapsed.count() < NextProgressReport_) {
    return;
  }
  NextProgressReport_ += 60;
  std::printf("monkey: %llu events after %.0f s\n", static_cast<unsigned long long>(Log_.Count()),
              elapsed.count());
  std::fflush(stdout);
}

void Monkey::Report(Finding found) {
  if (Found_ || Options_.Ignored.contains(found.Check)) {
    return;
  }
  PrintFinding(found.Check, found.What);
  Found_ = std::move(found);
}

void Monkey::Stop() {
  Stopped_ = true;
  // exit, not quit: quit would first ask every window to close, and the game would ask to save.
  QCoreApplication::exit(0);
}

void Monkey::Note(std::string event) {
  if (Acting_.size() > 1) {
    event.insert(0, 2 * (Acting_.size() - 1), ' ');
  }
  Log_.Record(std::move(event));
}

// The window manager's part: a window the player turns to becomes the active one. On X11 the
// window manager decides, a little later.
bool Monkey::MakeActive(QWidget* window) {
  if (window->isActiveWindow()) {
    return true;
  }
  window->raise();
  window->activateWindow();
  QCoreApplication::processEvents();
  if (Options_.OnX11()) {
    WaitFor([window] { return window->isActiveWindow(); }, 2000);
  }
  return window->isActiveWindow();
}

// Handles events until `done` holds or the time is up; no turn acts meanwhile.
bool Monkey::WaitFor(const std::function<bool()>& done, int milliseconds) {
  Acting_.emplace_back(nullptr);
  const bool held = QTest::qWaitFor(done, milliseconds);
  Acting_.pop_back();
  return held;
}

void Monkey::CheckKeyboardReturn() {
  const auto* help = Form_->findChild<HelpViewer*>();
  const bool helpClosed = HelpHadKeyboard_ && (help == nullptr || !help->isVisible());
  const bool boxClosed = std::exchange(BoxSeen_, false);
  if ((!boxClosed && !helpClosed) || !Form_->isVisible() || Form_->isMinimized() ||
      QApplication::activeModalWidget() != nullptr ||
      QApplication::activePopupWidget() != nullptr) {
    return;
  }
  const QWidget* client = Form_->ClientArea();
  const auto keyboardBack = [this, client] {
    const QWidget* focus = QApplication::focusWidget();
    return Form_->isActiveWindow() && focus != nullptr &&
           (focus == client || client->isAncestorOf(focus));
  };
  const FocusEntryWatch entries(*client);
  // On X11 the window manager activates the window a little later.
  WaitFor(keyboardBack, Options_.OnX11() ? 5000 : 1000);
  // And whatever the window had queued for its return runs too.
  WaitFor([] { return false; }, 50);
  const std::string after = boxClosed ? "a box or dialog" : "the help viewer";
  if (!keyboardBack()) {
    Report({"main-active", "after " + after +
                               " the main window is not active again with the focus in its "
                               "client area (active window: " +
                               NameOf(QApplication::activeWindow()) + ", focus on " +
                               NameOf(QApplication::focusWidget()) + ")"});
  } else if (!entries.Entered().empty()) {
    Report({"main-active", "after " + after + " the returning focus entered " + entries.Entered()});
  }
}

Game& Monkey::TheGame() const {
  return Form_->GameState();
}

Qt::MouseButton Monkey::AnyButton() {
  switch (Random_.Weighted({80, 10, 10})) {
    case 0:
      return Qt::LeftButton;
    case 1:
      return Qt::RightButton;
    default:
      return Qt::MiddleButton;
  }
}

QPoint Monkey::AnyPointOf(const QWidget& widget) {
  return {
      static_cast<int>(Random_.Below(static_cast<std::uint32_t>(std::max(1, widget.width())))),
      static_cast<int>(Random_.Below(static_cast<std::uint32_t>(std::max(1, widget.height()))))};
}

void Monkey::KeyTo(QWidget* window, int key, Qt::KeyboardModifiers modifiers) {
  QWindow* handle = window != nullptr ? window->windowHandle() : nullptr;
  if (handle == nullptr) {
    return;
  }
  Routed(Input_.Key(handle, key, modifiers, WindowInput::TextOf(key)));
}

void Monkey::ClickOn(QWidget* widget, QPoint point, Qt::MouseButton button,
                     Qt::KeyboardModifiers modifiers) {
  Routed(Input_.Click(widget, point, button, modifiers));
}

void Monkey::DoubleClickOn(QWidget* widget, QPoint point, Qt::MouseButton button) {
  Routed(Input_.DoubleClick(widget, point, button));
}

void Monkey::Routed(const std::string& route) {
  if (!route.empty()) {
    Note("  " + route);
  }
}

std::string Monkey::NameOf(const QObject* object) {
  if (object == nullptr) {
    return "(nothing)";
  }
  const QString name = object->objectName();
  return name.isEmpty() ? std::string(object->metaObject()->className()) : name.toStdString();
}

std::string Monkey::KeyName(int key, Qt::KeyboardModifiers modifiers) {
  return QKeySequence(static_cast<int>(modifiers) | key).toString().toStdString();
}

}  // namespace tsifrel::monkey
