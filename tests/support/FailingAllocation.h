#pragma once

#include <cstddef>

// A replacement of the global operator new for tests of what a failed allocation leaves behind.
// Link FailingAllocation.cpp into the test program; allocations only fail when asked to.
namespace tsifrel::failing_allocation {

// Makes the count-th allocation from now (1: the next one) throw std::bad_alloc. Only that one
// fails; the allocations after it succeed again.
void FailAllocation(std::size_t count);

// Lets no allocation fail any more.
void Disarm();

// Whether the allocation asked for by FailAllocation has failed.
bool HasFailed();

// Allocations made while one of these lives neither fail nor count: the window's part of a
// command, which the engine relies on not to throw.
class Pause {
 public:
  Pause();
  ~Pause();
  Pause(const Pause&) = delete;
  Pause& operator=(const Pause&) = delete;
};

}  // namespace tsifrel::failing_allocation
