/*
 * Turns the command line into Options: each flag but the two switches takes the next argument as
 * its value. An unknown flag, a missing value or a bad number prints the usage and gives nullopt.
 */
#include "MonkeyOptions.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tsifrel::monkey {
namespace {

constexpr const char* Usage =
    "usage: monkey [--seed N] [--seconds S] [--events M] [--no-blocking-files]\n"
    "              [--no-blocking-pictures] [--ignore CHECK]... [--stall-seconds S]\n"
    "              [--platform offscreen|xcb]\n";

// The microseconds since the epoch, cut to their low 32 bits, so runs started a microsecond apart
// get different seeds.
std::uint32_t ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

template <typename Number>
bool ReadNumber(const char* text, Number& value) {
  char* end = nullptr;
  const unsigned long long read = std::strtoull(text, &end, 10);
  // Rejects empty text, trailing characters and a leading minus, which strtoull would accept and
  // negate.
  if (end == text || *end != '\0' || text[0] == '-') {
    return false;
  }
  value = static_cast<Number>(read);
  // False when the number does not fit Number: for a uint32_t seed, 4294967296 casts to 0 and no
  // longer equals read.
  return static_cast<unsigned long long>(value) == read;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char* argv[]) {
  Options options;
  options.Seed = ClockSeed();
  bool secondsGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    // Null when the flag is the last argument, which makes any flag that needs a value fail.
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    bool ok = true;
    if (name == "--no-blocking-files") {
      options.BlockingFiles = false;
      continue;
    }
    if (name == "--no-blocking-pictures") {
      options.BlockingPictures = false;
      continue;
    }
    if (value == nullptr) {
      ok = false;
    } else if (name == "--seed") {
      ok = ReadNumber(value, options.Seed);
    } else if (name == "--seconds") {
      char* end = nullptr;
      options.Seconds = std::strtod(value, &end);
      ok = end != value && *end == '\0' && options.Seconds > 0;
      secondsGiven = true;
    } else if (name == "--events") {
      std::uint64_t events = 0;
      ok = ReadNumber(value, events) && events > 0;
      options.Events = events;
    } else if (name == "--ignore") {
      options.Ignored.insert(value);
    } else if (name == "--platform") {
      options.Platform = value;
      ok = options.Platform == "offscreen" || options.Platform == "xcb";
    } else if (name == "--stall-seconds") {
      ok = ReadNumber(value, options.StallSeconds) && options.StallSeconds > 0;
    } else {
      ok = false;
    }
    if (!ok) {
      std::fputs(Usage, stderr);
      return std::nullopt;
    }
    // Skips the value just used, so it is not read as a flag.
    ++i;
  }
  // A replay by event count runs as long as it takes, unless told otherwise.
  if (options.Events && !secondsGiven) {
    // About thirty years, so only the event count ends the run.
    options.Seconds = 1e9;
  }
  return options;
}

}  // namespace tsifrel::monkey
