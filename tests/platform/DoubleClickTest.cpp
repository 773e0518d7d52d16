// Which presses complete a double click: same button, within the time and the distance, and
// never a third press in a row.
#include <gtest/gtest.h>

#include <vector>

#include "platform/DoubleClick.h"

namespace {

using platform::DoubleClick;
using platform::PointerButton;
using platform::RawPointer;

// Times are unsigned 32-bit milliseconds, so a sequence may run past the largest value and start
// again near zero.
struct Press {
  PointerButton button;
  uint32_t timeMs;
  Point root;
};

// One DoubleClick sees the whole sequence, so each answer depends on the presses before it; a new
// object per call keeps the cases apart.
std::vector<bool> SecondPresses(const std::vector<Press>& presses) {
  DoubleClick doubleClick(platform::DoubleClickSettings{400, 5});
  std::vector<bool> seconds;
  for (const Press& p : presses) {
    RawPointer event;
    event.kind = RawPointer::Kind::Press;
    event.button = p.button;
    event.timeMs = p.timeMs;
    event.root = p.root;
    seconds.push_back(doubleClick.IsSecondPress(event));
  }
  return seconds;
}

TEST(DoubleClickTest, SecondPressesByButtonTimeAndDistance) {
  constexpr auto L = PointerButton::Left;
  constexpr auto R = PointerButton::Right;
  struct Case {
    const char* what;
    std::vector<Press> presses;
    std::vector<bool> second;
  };
  // The limits of 400 and 5 are inclusive: 100 to 500 pairs and 501 does not, 10 to 15 pairs and
  // 16 does not. A completed pair is used up, so the press at 300 is a first one although it comes
  // only 100 ms after the second. Across the wrap, 0x10 - 0xFFFFFF00 in unsigned arithmetic is
  // 0x110, or 272 ms, which is within the limit.
  const Case cases[] = {
      {"on the spot", {{L, 100, {10, 10}}, {L, 300, {10, 10}}}, {false, true}},
      {"at the time limit", {{L, 100, {10, 10}}, {L, 500, {10, 10}}}, {false, true}},
      {"too late", {{L, 100, {10, 10}}, {L, 501, {10, 10}}}, {false, false}},
      {"at the distance on both axes", {{L, 100, {10, 10}}, {L, 200, {15, 5}}}, {false, true}},
      {"too far", {{L, 100, {10, 10}}, {L, 200, {16, 10}}}, {false, false}},
      {"another button", {{L, 100, {10, 10}}, {R, 200, {10, 10}}}, {false, false}},
      {"a third press starts afresh",
       {{L, 100, {10, 10}}, {L, 200, {10, 10}}, {L, 300, {10, 10}}, {L, 400, {10, 10}}},
       {false, true, false, true}},
      {"a late press pairs with the next",
       {{L, 0, {0, 0}}, {L, 900, {0, 0}}, {L, 1000, {0, 0}}},
       {false, false, true}},
      {"across the clock's wrap-around",
       {{L, 0xFFFFFF00u, {0, 0}}, {L, 0x10, {0, 0}}},
       {false, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(SecondPresses(c.presses), c.second) << c.what;
}

}  // namespace
