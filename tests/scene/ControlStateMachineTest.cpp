// Hover, press and click tracking of a single control, driven by mouse sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventRecorder.h"
#include "scene/ATControl.h"

namespace {

// Feeds sequences of mouse input to a single control and compares the events it raises with an
// expected trace. Each row of the table gives a starting hover state, the inputs and the trace;
// one loop builds a new control and recorder per row, so no state carries over. The last test
// leaves the table and checks the local coordinates a handler receives.
enum class Kind { Move, Down, Up };

struct Input {
  Kind kind;
  int32_t flags;
  int32_t x;
  int32_t y;
};

constexpr int32_t L = kMouseLeftButton;
constexpr int32_t R = kMouseRightButton;
// The control under test covers (10, 10) to (50, 30); these points are inside and outside it.
constexpr int32_t IN = 20;
// Used for either axis: 20 lies within both 10 to 50 and 10 to 30, and 80 lies beyond both.
constexpr int32_t OUT = 80;

struct Case {
  const char* name;
  // Written straight into the control before the first input, so the trace has no MouseEnter for
  // it.
  bool startHovered;
  std::vector<Input> inputs;
  std::vector<std::string> trace;
};

// Comparing one string instead of two lists makes a failure print both traces in full.
std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& e : v) s += (s.empty() ? "" : ", ") + e;
  return s;
}

// The second and third rows have the same inputs and differ only in the hover state. A hovered
// control raises MouseLeave on the way out and loses its press, so the release does not click. A
// control not yet hovered has nothing to leave and keeps its press. In the row with two releases
// the first one, with the left flag still set, uses up the press, and the second raises MouseUp
// alone.
const std::vector<Case> kCases = {
    {"left down and up inside click once",
     false,
     {{Kind::Down, L, IN, IN}, {Kind::Up, 0, IN, IN}},
     {"c:MouseDown", "c:MouseUp", "c:Click"}},
    {"leaving while pressed cancels the click",
     true,
     {{Kind::Down, L, IN, IN},
      {Kind::Move, L, OUT, IN},
      {Kind::Move, L, IN, IN},
      {Kind::Up, 0, IN, IN}},
     {"c:MouseDown", "c:MouseLeave", "c:MouseEnter", "c:MouseMove", "c:MouseUp"}},
    {"a press not yet hovered survives the way out and back",
     false,
     {{Kind::Down, L, IN, IN},
      {Kind::Move, L, OUT, IN},
      {Kind::Move, L, IN, IN},
      {Kind::Up, 0, IN, IN}},
     {"c:MouseDown", "c:MouseEnter", "c:MouseMove", "c:MouseUp", "c:Click"}},
    {"right button never clicks",
     false,
     {{Kind::Down, R, IN, IN}, {Kind::Up, 0, IN, IN}},
     {"c:MouseDown", "c:MouseUp"}},
    {"right release clicks a left-pressed control, the left release does not",
     false,
     {{Kind::Down, L, IN, IN}, {Kind::Up, L, IN, IN}, {Kind::Up, 0, IN, IN}},
     {"c:MouseDown", "c:MouseUp", "c:Click", "c:MouseUp"}},
    {"enter comes before move, leave has no move",
     false,
     {{Kind::Move, 0, IN, IN}, {Kind::Move, 0, IN + 1, IN}, {Kind::Move, 0, OUT, IN}},
     {"c:MouseEnter", "c:MouseMove", "c:MouseMove", "c:MouseLeave"}},
    {"an up outside keeps the press, a later up inside clicks",
     false,
     {{Kind::Down, L, IN, IN}, {Kind::Up, 0, OUT, IN}, {Kind::Up, 0, IN, IN}},
     {"c:MouseDown", "c:MouseUp", "c:Click"}},
    {"right edge and bottom edge are outside, top-left corner inside",
     false,
     {{Kind::Down, L, 50, 20}, {Kind::Down, L, 20, 30}, {Kind::Down, L, 10, 10}},
     {"c:MouseDown"}},
    {"events outside raise nothing",
     false,
     {{Kind::Move, 0, OUT, OUT}, {Kind::Down, L, OUT, OUT}, {Kind::Up, 0, OUT, OUT}},
     {}},
};

TEST(ControlStateMachine, SequencesGiveExpectedTraces) {
  for (const Case& c : kCases) {
    ATControl control(Rect{10, 10, 50, 30});
    EventRecorder recorder;
    recorder.Watch(&control, "c");
    control.Hovered = c.startHovered;
    for (const Input& in : c.inputs) {
      ATMouseEventArgs args{in.flags, in.x, in.y, 0, 0};
      switch (in.kind) {
        case Kind::Move:
          control.OnMouseMove(&args);
          break;
        case Kind::Down:
          control.OnMouseDown(&args);
          break;
        case Kind::Up:
          control.OnMouseUp(&args);
          break;
      }
    }
    EXPECT_EQ(Join(recorder.Trace), Join(c.trace)) << c.name;
    // The trace carries only names, so the sender's identity is checked separately.
    for (ATObject* sender : recorder.Senders) EXPECT_EQ(sender, &control) << c.name;
  }
}

TEST(ControlStateMachine, HandlersSeeLocalCoordinatesOfTheirControl) {
  ATControl control(Rect{10, 10, 50, 30});
  control.OriginX = 100;
  control.OriginY = 200;
  struct Reader : ATBaseEventHandler<ATMouseEventArgs> {
    // Start values that differ from the expected 5 and 2, so a handler that did not run is
    // noticed.
    int32_t x = -1, y = -1;
    void Invoke(ATObject*, ATMouseEventArgs* a) override { x = a->LocalX, y = a->LocalY; }
  };
  auto reader = std::make_unique<Reader>();
  // The control owns the handler after the move, so the results are read through this pointer
  // while the control lives.
  Reader* seen = reader.get();
  control.MouseDown.push_back(std::move(reader));
  ATMouseEventArgs args{L, 115, 212, 0, 0};
  control.OnMouseDown(&args);
  // Both the origin and the control's own corner are taken off: 115 - 100 - 10 = 5 and 212 - 200 -
  // 10 = 2.
  EXPECT_EQ(seen->x, 5);
  EXPECT_EQ(seen->y, 2);
}

}  // namespace
