// The window's speed: start-up until the first paint, and a struck pair with the repaint of
// the board on a long sheet. Runs on the offscreen platform.

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "window/desktop/Application.h"
#include "window/form/Unit1.h"

namespace tsifrel {
namespace {

// Notes the first paint of a window.
class PaintWatcher final : public QObject {
 public:
  explicit PaintWatcher(QWidget* window) : Window_(window) { qApp->installEventFilter(this); }
  ~PaintWatcher() override { qApp->removeEventFilter(this); }
  bool Painted() const { return Painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == Window_) {
      Painted_ = true;
    }
    return false;
  }

 private:
  QWidget* Window_;
  bool Painted_ = false;
};

void WaitUntilActive(QWidget& window) {
  window.activateWindow();
  while (!window.isActiveWindow()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

void BM_WindowStartup(benchmark::State& state) {
  for (auto _ : state) {
    auto form = std::make_unique<TForm1>();
    const PaintWatcher watcher(form.get());
    form->show();
    while (!watcher.Painted()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    state.PauseTiming();
    form.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowStartup)->Unit(benchmark::kMillisecond);

// A sheet of `rows` rows of "191919190": column 9 holds no digit anywhere, so filling the edge
// rows searches every row above and below the view, the slowest case; at 1000000 rows the sheet
// is at its cap. The view stands in the middle of the sheet, which is made once. Each iteration
// strikes the 1 and the 9 at the start of window row 10 with the focus entering their buttons,
// as two clicks do, and paints the whole window; the move is undone outside the timing.
void BM_RepaintAfterMove(benchmark::State& state) {
  const auto rows = static_cast<std::int32_t>(state.range(0));
  TForm1 form;
  form.show();
  WaitUntilActive(form);
  Game& game = form.GameState();
  game.Sheet.assign(static_cast<std::size_t>(rows), SheetRow{1, 9, 1, 9, 1, 9, 1, 9, 0});
  game.LastRowFill = ColumnCount;
  game.Controls.Button221Enabled = true;
  game.Live = true;
  game.TopRow = rows / 2;
  game.SetUpPosition();
  form.SyncControls();
  form.repaint();

  auto* first = form.findChild<QWidget*>(QStringLiteral("Button101"));
  auto* second = form.findChild<QWidget*>(QStringLiteral("Button102"));
  for (auto _ : state) {
    first->setFocus(Qt::MouseFocusReason);
    second->setFocus(Qt::MouseFocusReason);
    form.repaint();
    state.PauseTiming();
    if (game.History.size() != 1) {
      state.SkipWithError("the pair was not struck");
      break;
    }
    game.BitBtn1Enter();
    form.SyncControls();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RepaintAfterMove)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The offscreen platform warns about window features it lacks (size hints, raising); those
// lines would only bury the results.
void QuietPlatformWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support"))) {
    return;
  }
  fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace
}  // namespace tsifrel

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qInstallMessageHandler(tsifrel::QuietPlatformWarnings);
  int qtArgumentCount = 1;
  char* qtArguments[] = {argv[0], nullptr};
  const auto application = tsifrel::CreateApplication(qtArgumentCount, qtArguments);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
