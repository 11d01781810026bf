#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace tsifrel::monkey {

// Watches that the main thread's event loop keeps answering: the loop beats at every turn,
// and when no beat comes for the given time the watchdog reports (from its own thread) and
// stops the main thread with SIGABRT, so that the sanitizer prints where it was stuck.
class Watchdog {
 public:
  // Created on the main thread, which it then watches.
  Watchdog(int stallSeconds, std::function<void(int seconds)> report);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void Beat() { Beats_.fetch_add(1, std::memory_order_relaxed); }

 private:
  void Watch();

  const int StallSeconds_;
  const std::function<void(int)> Report_;
  const pthread_t Watched_;
  std::atomic<unsigned long long> Beats_{0};
  std::mutex Mutex_;
  std::condition_variable Wake_;
  bool Stopping_ = false;
  std::thread Thread_;
};

}  // namespace tsifrel::monkey
