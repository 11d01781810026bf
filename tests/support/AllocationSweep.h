#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "FailingAllocation.h"
#include "GameSnapshot.h"
#include "engine/Game.h"

namespace tsifrel {

// The sweep of the allocation-failure tests (link FailingAllocation.cpp): runs the command on a
// fresh subject from `prepare` once untouched, and then once for every allocation the command
// makes, with that allocation failing. Each run with a failing allocation must throw
// std::bad_alloc and leave the game (`gameOf` the subject) exactly as it was; with
// `runAgainAfterFailure`, the command run once more on that game must then do what it does
// untouched, so that nothing hidden was left behind. The run in which no allocation failed any
// more must leave the game as the untouched run did. Returns how many allocations failed.
template <typename Subject>
std::size_t SweepAllocationFailures(const std::function<std::unique_ptr<Subject>()>& prepare,
                                    const std::function<void(Subject&)>& command,
                                    const std::function<const Game&(const Subject&)>& gameOf,
                                    bool runAgainAfterFailure) {
  namespace fa = failing_allocation;
  const std::unique_ptr<Subject> untouched = prepare();
  command(*untouched);
  const GameSnapshot expected(gameOf(*untouched));

  std::size_t failures = 0;
  for (std::size_t count = 1;; ++count) {
    SCOPED_TRACE("allocation " + std::to_string(count) + " failing");
    const std::unique_ptr<Subject> subject = prepare();
    const GameSnapshot before(gameOf(*subject));

    bool threw = false;
    fa::FailAllocation(count);
    try {
      command(*subject);
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    const bool failed = fa::HasFailed();
    fa::Disarm();

    if (!failed) {
      // The command made fewer allocations than that: it ran to its end.
      EXPECT_EQ(GameSnapshot(gameOf(*subject)), expected);
      return failures;
    }
    ++failures;
    EXPECT_TRUE(threw);
    EXPECT_EQ(GameSnapshot(gameOf(*subject)), before);
    if (runAgainAfterFailure) {
      command(*subject);
      EXPECT_EQ(GameSnapshot(gameOf(*subject)), expected);
    }
    if (testing::Test::HasFailure()) {
      return failures;
    }
  }
}

}  // namespace tsifrel
