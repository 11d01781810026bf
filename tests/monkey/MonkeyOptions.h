#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace tsifrel::monkey {

// What a run does, from its command line:
//   --seed N             the seed of every random choice (default: from the clock)
//   --seconds S          stop after S seconds (default 60)
//   --events M           stop after M events (replays a finding reported at event M)
//   --no-blocking-files  leave the FIFO and /dev/zero out of the file dialogs' choices
//   --no-blocking-pictures  leave them out of the picture dialog's choices only
//   --ignore CHECK       do not report the named check (repeatable); the names are printed
//                        with every finding
//   --stall-seconds S    how long the event loop may make no progress (default 10)
//   --platform NAME      offscreen (default), or xcb: an X server with a window manager, which
//                        tests/window/run-under-openbox provides
struct Options {
  std::uint32_t Seed = 0;
  double Seconds = 60;
  std::optional<std::uint64_t> Events;
  bool BlockingFiles = true;
  bool BlockingPictures = true;
  std::set<std::string> Ignored;
  int StallSeconds = 10;
  std::string Platform = "offscreen";

  bool OnX11() const { return Platform == "xcb"; }
};

// Reads the options; on a mistake prints the usage to stderr and returns nullopt.
std::optional<Options> ParseOptions(int argc, char* argv[]);

}  // namespace tsifrel::monkey
