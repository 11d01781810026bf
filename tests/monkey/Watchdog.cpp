/*
 * Runs a second thread that polls the beat counter every 250 ms under the mutex. When the counter
 * stays the same for StallSeconds_, the thread calls the report, sends SIGABRT to the thread that
 * built the watchdog, then ends the process. The destructor sets Stopping_ under the mutex and
 * wakes the thread, so it can join.
 */
#include "Watchdog.h"

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace tsifrel::monkey {

Watchdog::Watchdog(int stallSeconds, std::function<void(int)> report)
    : StallSeconds_(stallSeconds),
      Report_(std::move(report)),
      Watched_(pthread_self()),
      Thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  {
    const std::lock_guard lock(Mutex_);
    Stopping_ = true;
  }
  Wake_.notify_all();
  Thread_.join();
}

void Watchdog::Watch() {
  using Clock = std::chrono::steady_clock;
  unsigned long long lastBeats = Beats_.load(std::memory_order_relaxed);
  Clock::time_point lastChange = Clock::now();
  std::unique_lock lock(Mutex_);
  // The predicate is checked under the lock, so a Stopping_ set before the wait still ends the
  // loop. The loop wakes every 250 ms otherwise.
  while (!Wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return Stopping_; })) {
    const unsigned long long beats = Beats_.load(std::memory_order_relaxed);
    const Clock::time_point now = Clock::now();
    // Any change of the count, however small, restarts the stall clock.
    if (beats != lastBeats) {
      lastBeats = beats;
      lastChange = now;
      continue;
    }
    if (now - lastChange < std::chrono::seconds(StallSeconds_)) {
      continue;
    }
    Report_(StallSeconds_);
    pthread_kill(Watched_, SIGABRT);
    // Should the main thread not die of it (no sanitizer handler), end the run anyway.
    Wake_.wait_for(lock, std::chrono::seconds(10));
    // The exit comes at most 10 s after the signal, or earlier should the destructor wake the
    // wait.
    std::_Exit(3);
  }
}

}  // namespace tsifrel::monkey
