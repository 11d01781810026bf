#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "EventLog.h"
#include "FilePool.h"
#include "Invariants.h"
#include "MonkeyOptions.h"
#include "MonkeyRandom.h"
#include "Watchdog.h"
#include "WindowInput.h"

class QAction;
class QColorDialog;
class QDialog;
class QFileDialog;
class QMessageBox;

namespace tsifrel {
class TForm1;
}

namespace tsifrel::monkey {

// Drives the real main window with random events until the time or the number of events runs
// out or an invariant breaks. Every turn of the event loop takes one event: on the open popup,
// else on the modal box or dialog, else on the main window (or the help viewer, or another
// program's window). A modal box runs its own event loop inside the handler that opened it, and
// the turns go on in there, answering it; between two events at the outermost level, where no
// handler is running, the invariants are checked.
class Monkey final : public QObject {
  Q_OBJECT

 public:
  Monkey(const Options& options, EventLog& log, Watchdog& watchdog,
         const std::filesystem::path& saveFolder);
  ~Monkey() override;

  // Takes the first turn as soon as the event loop runs; the loop is made to end at the end.
  void Start();

  const std::optional<Finding>& Found() const { return Found_; }

  // How often each kind of thing happened in the run: commands, boxes, dialogs and the files
  // handed to them, won games and the like.
  const std::map<std::string, long>& Coverage() const { return Coverage_; }

  // The most rows the sheet had between two events.
  std::size_t LargestSheet() const { return LargestSheet_; }

 private:
  // ---- The turns (Monkey.cpp) ----
  void Turn();
  bool TimeIsUp() const;
  void Act(QWidget* top);
  void AfterEvent();
  // The first finding ends the run; later ones and ignored checks are not reported.
  void Report(Finding found);
  void ReportProgress();
  void Stop();
  void Note(std::string event);
  void Count(const std::string& what) { ++Coverage_[what]; }
  bool MakeActive(QWidget* window);
  bool WaitFor(const std::function<bool()>& done, int milliseconds);
  // After the last box or dialog of an event has closed, or the help viewer that had the
  // keyboard: the main window active again, the focus in its client area, and nothing entered
  // by the returning focus (the check "main-active").
  void CheckKeyboardReturn();
  Game& TheGame() const;

  // ---- The main window and the other top-level windows (MonkeyWindows.cpp) ----
  void StartProgram();
  void ActOnWindows();
  void ActOnForm();
  void StartNewGameNow(const char* why);
  void ClickControl();
  void ClickAnywhere();
  void DoubleClickControl();
  void PressFormKey();
  void RunCommandDirectly();
  void OpenMenuWithMouse();
  void ActOnWindowFrame();
  void ActOnHelpViewer(QWidget* help);
  void ActOnOtherProgram();
  QAction* FormAction(const char* name) const;

  // ---- Popups, boxes and dialogs (MonkeyModals.cpp) ----
  void ActOnPopup(QWidget* popup);
  void ActOnModal(QWidget* modal);
  void AnswerMessageBox(QMessageBox& box);
  void AnswerFileDialog(QFileDialog& dialog);
  void MoveInFileList(QFileDialog& dialog);
  void AnswerColourDialog(QColorDialog& dialog);
  void AnswerOtherDialog(QDialog& dialog);

  // ---- Shared input helpers ----
  Qt::MouseButton AnyButton();
  QPoint AnyPointOf(const QWidget& widget);
  void KeyTo(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void ClickOn(QWidget* widget, QPoint point, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void DoubleClickOn(QWidget* widget, QPoint point, Qt::MouseButton button);
  // Notes where the window system sent an event other than where it was meant.
  void Routed(const std::string& route);
  static std::string NameOf(const QObject* object);
  static std::string KeyName(int key, Qt::KeyboardModifiers modifiers);

  const Options& Options_;
  EventLog& Log_;
  Watchdog& Watchdog_;
  MonkeyRandom Random_;
  FilePool Pool_;
  WindowInput Input_;
  std::chrono::steady_clock::time_point Started_;

  std::unique_ptr<TForm1> Form_;
  std::unique_ptr<FormControls> Controls_;
  std::unique_ptr<QWidget> OtherProgram_;

  // The popups and modal windows that turns further out are acting on, outermost first (null
  // for the main window): a turn acts only on a window that none of them is acting on.
  std::vector<QPointer<QWidget>> Acting_;
  QPointer<QWidget> LastModalCounted_;
  bool Stopped_ = false;
  std::optional<Finding> Found_;
  std::map<std::string, long> Coverage_;
  std::size_t LargestSheet_ = 0;
  bool BannerCounted_ = false;
  bool BoxSeen_ = false;          // a box or dialog was answered in this event
  bool HelpHadKeyboard_ = false;  // the help viewer had the keyboard before this event
  double NextProgressReport_ = 60;
};

}  // namespace tsifrel::monkey
