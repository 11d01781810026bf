#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace tsifrel::monkey {

// The events of a run as they happen: how many, the last few in words, and a digest of all of
// them with the game's state after each, which two runs of one seed must share. Readable from
// the watchdog thread and from a sanitizer's dying report while the main thread writes it.
class EventLog {
 public:
  static constexpr std::size_t Kept = 24;

  // Numbers and records one event; returns its number (from 1).
  std::uint64_t Record(std::string text);

  // Folds a fingerprint of the state after an event into the digest.
  void Fold(const std::string& state);

  std::uint64_t Count() const;
  std::uint64_t Digest() const;

  // The last events, oldest first, each with its number. When the writer is stuck while
  // holding the log (it never is for long), returns what it can without waiting.
  std::vector<std::string> Last() const;

 private:
  void FoldLocked(const std::string& text);

  mutable std::timed_mutex Mutex_;
  std::array<std::string, Kept> Ring_;
  std::uint64_t Count_ = 0;
  std::uint64_t Digest_ = 14695981039346656037ULL;
};

}  // namespace tsifrel::monkey
