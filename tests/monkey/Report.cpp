#include "Report.h"

#include <csignal>
#include <cstdio>
#include <string>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define TSIFREL_MONKEY_SANITIZED 1
#endif

namespace tsifrel::monkey {
namespace {

const Options* TheOptions = nullptr;
const EventLog* TheLog = nullptr;

}  // namespace

void SetReportContext(const Options& options, const EventLog& log) {
  TheOptions = &options;
  TheLog = &log;
}

std::string ReplayCommand(unsigned long long events) {
  // On X11 the run needs its X server with a window manager again.
  std::string command = TheOptions->OnX11() ? "tests/window/run-under-openbox monkey" : "monkey";
  command += " --platform " + TheOptions->Platform + " --seed " + std::to_string(TheOptions->Seed) +
             " --events " + std::to_string(events);
  if (!TheOptions->BlockingFiles) {
    command += " --no-blocking-files";
  } else if (!TheOptions->BlockingPictures) {
    command += " --no-blocking-pictures";
  }
  for (const std::string& check : TheOptions->Ignored) {
    command += " --ignore " + check;
  }
  return command;
}

void PrintFinding(std::string_view check, std::string_view what) {
  if (TheOptions == nullptr || TheLog == nullptr) {
    return;
  }
  const unsigned long long events = TheLog->Count();
  std::string text = "monkey: FINDING [" + std::string(check) + "] after event " +
                     std::to_string(events) + " (seed " + std::to_string(TheOptions->Seed) +
                     "): " + std::string(what) + "\nmonkey: the last events:\n";
  for (const std::string& line : TheLog->Last()) {
    text += "  " + line + "\n";
  }
  text += "monkey: replay: " + ReplayCommand(events) + "\n";
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

void ReportDeathsAsFindings() {
#ifdef TSIFREL_MONKEY_SANITIZED
  __sanitizer_set_death_callback(
      [] { PrintFinding("crash", "the program died (see the report above)"); });
#endif
}

}  // namespace tsifrel::monkey

#ifdef TSIFREL_MONKEY_SANITIZED
// An abort (a failed assertion, a fatal Qt message, the watchdog) is reported by the sanitizer
// with the stack of the thread it hit, and then by the death callback above. The rest trades
// nothing the sanitizer finds for speed: no filling of fresh blocks (a debugging aid only), a
// smaller quarantine of freed blocks (still far more than one event frees) and shorter
// allocation stacks in reports. ASAN_OPTIONS overrides any of them.
extern "C" const char* __asan_default_options() {
  return "handle_abort=1:max_malloc_fill_size=0:quarantine_size_mb=32:malloc_context_size=12";
}
#endif
