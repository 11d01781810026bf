/*
 * Keeps a log of events that several threads share under one timed mutex. Record numbers each
 * event, folds its text into a running digest and stores it in a ring of the last Kept texts. Fold
 * adds state fingerprints to the same digest. Last reads the ring and waits only briefly for the
 * lock.
 */
#include "EventLog.h"

#include <chrono>

namespace tsifrel::monkey {

std::uint64_t EventLog::Record(std::string text) {
  const std::lock_guard lock(Mutex_);
  ++Count_;
  FoldLocked(text);
  // Event n goes into slot n % Kept and overwrites event n - Kept.
  Ring_[Count_ % Kept] = std::move(text);
  return Count_;
}

void EventLog::Fold(const std::string& state) {
  const std::lock_guard lock(Mutex_);
  FoldLocked(state);
}

// FNV-1a over the bytes, one text after another.
void EventLog::FoldLocked(const std::string& text) {
  for (const char c : text) {
    Digest_ ^= static_cast<unsigned char>(c);
    Digest_ *= 1099511628211ULL;
  }
  // A 0xff byte closes each text, so "ab" followed by "c" folds differently from "a" followed by
  // "bc".
  Digest_ ^= 0xff;
  Digest_ *= 1099511628211ULL;
}

std::uint64_t EventLog::Count() const {
  const std::lock_guard lock(Mutex_);
  return Count_;
}

std::uint64_t EventLog::Digest() const {
  const std::lock_guard lock(Mutex_);
  return Digest_;
}

std::vector<std::string> EventLog::Last() const {
  std::unique_lock lock(Mutex_, std::defer_lock);
  if (!lock.try_lock_for(std::chrono::milliseconds(500))) {
    return {"(the event log is held by the stuck thread)"};
  }
  std::vector<std::string> last;
  // With Count 30 and Kept 24, for example, the lines are numbered 7 to 30.
  const std::uint64_t first = Count_ >= Kept ? Count_ - Kept + 1 : 1;
  for (std::uint64_t number = first; number <= Count_; ++number) {
    last.push_back("#" + std::to_string(number) + " " + Ring_[number % Kept]);
  }
  return last;
}

}  // namespace tsifrel::monkey
