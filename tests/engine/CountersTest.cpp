/*
 * Tests how counter text becomes an int32. ParseCounter accepts only an optional single sign
 * followed by decimal digits whose value fits the range, and gives no value otherwise. ReadCounter
 * gives the same number, or 0 where ParseCounter gives none.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Counters.h"

namespace tsifrel {
namespace {

TEST(CounterTextTest, ReadsAnOptionalSignAndDecimalDigits) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  // -2147483647 - 1 spells the minimum because 2147483648 alone does not fit an int.
  const std::vector<Case> cases{
      {"0", 0},
      {"9", 9},
      {"007", 7},
      {"+5", 5},
      {"-12", -12},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"", 0},
      {"2147483648", 0},
      {"1a", 0},
      {"+-1", 0},
      {" 1", 0},
      {"+", 0},
      {"0x10", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadCounter(c.text), c.value) << '"' << c.text << '"';
  }
}

// What ParseCounter takes for an integer; the labels, the saved counters and the checksum line
// are all read with it.
TEST(CounterTextTest, IntegersAsTheGameReadsThem) {
  const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases = {
      {"0", 0},
      {"007", 7},
      {"+5", 5},
      {"-5", -5},
      {"-0", 0},
      {"+0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"000000000000000000000012", 12},
      {"-000000000002147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"-+1", std::nullopt},
      {"--1", std::nullopt},
      {"++1", std::nullopt},
      {"1-", std::nullopt},
      {"1 ", std::nullopt},
      {"0x1F", std::nullopt},
      {"1e3", std::nullopt},
      {"\xd9", std::nullopt},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE("text \"" + text + "\"");
    EXPECT_EQ(ParseCounter(text), value);
    // Every rejected text reads as 0, so ReadCounter cannot tell "" from "0"; only ParseCounter
    // can.
    EXPECT_EQ(ReadCounter(text), value.value_or(0));
  }
}

}  // namespace
}  // namespace tsifrel
