// How every handler of the form runs: only while the window takes input, under the hourglass
// where the operation may take a while, with an error that escapes it shown at the boundary,
// and the controls, the keyboard play and the screen reader's news brought up to date after it.

#include <new>
#include <optional>

#include <QScopedValueRollback>

#include "window/controls/ModalBlock.h"
#include "window/desktop/Cursors.h"
#include "window/desktop/EngineTexts.h"
#include "window/dialogs/MessageBoxes.h"
#include "window/form/Unit1.h"

namespace tsifrel {

bool TForm1::TakesInput() const {
  return !HandlerRunning_ && !BlockedByABox(*this);
}

bool TForm1::RunHandler(Busy busy, const std::function<Done()>& work) {
  if (!TakesInput()) {
    return false;
  }
  const QScopedValueRollback running(HandlerRunning_, true);
  News_->Before();
  Done done;
  QString failure;
  {
    std::optional<OverrideCursor> hourglass;
    if (busy == Busy::Hourglass) {
      hourglass.emplace(Qt::WaitCursor);
    }
    try {
      done = work();
    } catch (const std::bad_alloc&) {
      failure = tr("Недостаточно памяти для этого действия.");
    } catch (const SaveFileError& error) {
      failure = Translated(error.Text());
    } catch (const std::exception& error) {
      failure = QString::fromUtf8(error.what());
    }
    SyncControls();
  }
  AfterHandler(done.Action);
  News_->After(done);
  if (!failure.isNull()) {
    ShowError(failure);
  }
  return failure.isNull();
}

void TForm1::ShowError(const QString& text) {
  ShowMessageBox(this, tr("Цифрель"), text);
}

}  // namespace tsifrel
