#include "FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace tsifrel::failing_allocation {
namespace {

// Allocations still to come before the one that fails; 0 when none is to fail.
thread_local std::size_t Countdown = 0;
thread_local int PauseDepth = 0;
thread_local bool Failed = false;

}  // namespace

void FailAllocation(std::size_t count) {
  Countdown = count;
  Failed = false;
}

void Disarm() {
  Countdown = 0;
}

bool HasFailed() {
  return Failed;
}

Pause::Pause() {
  ++PauseDepth;
}

Pause::~Pause() {
  --PauseDepth;
}

namespace {

void* Allocate(std::size_t size) {
  if (Countdown != 0 && PauseDepth == 0 && --Countdown == 0) {
    Failed = true;
    throw std::bad_alloc();
  }
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace
}  // namespace tsifrel::failing_allocation

// Every unaligned form of the global allocation functions, so that whatever is allocated here is
// released here. The aligned forms stay the library's; nothing in the game over-aligns.
void* operator new(std::size_t size) {
  return tsifrel::failing_allocation::Allocate(size);
}
void* operator new[](std::size_t size) {
  return tsifrel::failing_allocation::Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return tsifrel::failing_allocation::AllocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return tsifrel::failing_allocation::AllocateOrNull(size);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
