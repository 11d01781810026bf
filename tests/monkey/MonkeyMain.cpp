// The monkey: drives the game's real window with random events for a given time, on the offscreen
// platform or on an X server with a window manager, checking after each event that the game and
// the window still hold together.
// See MonkeyOptions.h for the command line and Invariants.h for what is checked.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unistd.h>

#include <QApplication>

#include "EventLog.h"
#include "Monkey.h"
#include "MonkeyOptions.h"
#include "Report.h"
#include "UrlRecorder.h"
#include "Watchdog.h"
#include "window/desktop/Application.h"

namespace {

using namespace tsifrel::monkey;

std::mutex MessagesMutex;
std::map<std::string, int> QtMessages;

// Qt's warnings are counted and listed at the end; a fatal message is a finding.
void CountQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const std::string text = message.left(160).toStdString();
  if (type == QtFatalMsg) {
    PrintFinding("qt-fatal", text);
    std::abort();
  }
  if (type == QtDebugMsg || type == QtInfoMsg) {
    return;
  }
  const std::lock_guard lock(MessagesMutex);
  ++QtMessages[text];
}

// The run's own folder: the working directory (whose SAVEGAME the game creates and the file
// dialogs start in) and the home and settings folders the toolkit writes to.
std::filesystem::path MakeSandbox(const Options& options) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tsifrel-monkey-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("monkey: cannot create its temporary folder");
    std::exit(2);
  }
  // Canonical, as the file dialogs give their paths: the checks that keep every saved game
  // inside it compare the two.
  const std::filesystem::path sandbox = std::filesystem::canonical(pattern);
  const std::filesystem::path home = sandbox / "home";
  for (const char* folder : {".config", ".cache", ".local/share", ".local/state", "runtime"}) {
    std::filesystem::create_directories(home / folder);
  }
  std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
  setenv("XDG_STATE_HOME", (home / ".local/state").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
  setenv("QT_QPA_PLATFORM", options.Platform.c_str(), 1);
  std::filesystem::current_path(sandbox);
  return sandbox;
}

void PrintSummary(const Monkey& monkey, const EventLog& log, double seconds,
                  const UrlRecorder& urls) {
  const unsigned long long events = log.Count();
  std::printf(
      "monkey: %llu events in %.1f s, %.0f events/s, digest %016llx, largest sheet %zu rows\n",
      events, seconds, seconds > 0 ? static_cast<double>(events) / seconds : 0.0,
      static_cast<unsigned long long>(log.Digest()), monkey.LargestSheet());
  std::printf("monkey: what the run did:\n");
  for (const auto& [what, count] : monkey.Coverage()) {
    std::printf("  %8ld  %s\n", count, what.c_str());
  }
  for (const auto& [scheme, count] : urls.Opened()) {
    std::printf("  %8d  address opened: %s\n", count, scheme.c_str());
  }
  const std::lock_guard lock(MessagesMutex);
  if (!QtMessages.empty()) {
    std::printf("monkey: Qt's warnings:\n");
    for (const auto& [text, count] : QtMessages) {
      std::printf("  %8d  %s\n", count, text.c_str());
    }
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    return 2;
  }
  if (options->OnX11() && std::getenv("DISPLAY") == nullptr) {
    std::fputs(
        "monkey: --platform xcb runs on an X server with a window manager; start it under "
        "tests/window/run-under-openbox\n",
        stderr);
    return 2;
  }
  const std::filesystem::path sandbox = MakeSandbox(*options);
  EventLog log;
  SetReportContext(*options, log);
  ReportDeathsAsFindings();
  char length[64];
  if (options->Events) {
    std::snprintf(length, sizeof length, "up to %llu events",
                  static_cast<unsigned long long>(*options->Events));
  } else {
    std::snprintf(length, sizeof length, "%g s", options->Seconds);
  }
  std::printf("monkey: seed %u, %s, on %s, blocking files %s, in %s\n", options->Seed, length,
              options->OnX11() ? "xcb (X11 with a window manager)" : "offscreen",
              !options->BlockingFiles     ? "off"
              : options->BlockingPictures ? "on"
                                          : "on (not for pictures)",
              sandbox.c_str());
  std::fflush(stdout);

  int status = 0;
  {
    // The application as the game's main block sets it up, with the program's name only.
    int qtArgumentCount = 1;
    char* qtArguments[] = {argv[0], nullptr};
    const auto application = tsifrel::CreateApplication(qtArgumentCount, qtArguments);
    QApplication::setQuitOnLastWindowClosed(false);
    qInstallMessageHandler(CountQtMessage);
    const UrlRecorder urls;

    Watchdog watchdog(options->StallSeconds, [](int seconds) {
      PrintFinding("stall", "the event loop made no progress for " + std::to_string(seconds) +
                                " s; the main thread's stack follows");
    });
    Monkey monkey(*options, log, watchdog, sandbox / "SAVEGAME");
    const auto started = std::chrono::steady_clock::now();
    monkey.Start();
    QApplication::exec();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    PrintSummary(monkey, log, elapsed.count(), urls);
    if (monkey.Found()) {
      status = 1;
    } else {
      std::printf("monkey: no finding (seed %u, %s)\n", options->Seed, options->Platform.c_str());
    }
  }
  std::error_code ignored;
  std::filesystem::current_path(sandbox.parent_path(), ignored);
  std::filesystem::remove_all(sandbox, ignored);
  return status;
}
