// Container dispatch: input order, origins down the tree, clip culling and child ownership.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventRecorder.h"
#include "platform/DrawingContext.h"
#include "scene/ATControlContainer.h"

namespace {

// Drives small trees of controls through mouse and paint calls on the root container and compares
// what reached the children, joined into one line of text. Recorders are attached before the
// calls, so the trace shows both which controls were reached and in what order. Other tests read
// positions after a paint pass, or count live objects to see what clearing a container frees. The
// controls are built on the heap and handed to their container, while raw pointers kept beforehand
// let the test go on using them.
std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& e : v) s += (s.empty() ? "" : ", ") + e;
  return s;
}

// A container of 100 x 100 at (0, 0) with two overlapping children.
struct TwoChildren {
  ATControlContainer screen{Rect{0, 0, 100, 100}};
  ATControl* first;
  ATControl* second;
  // The handlers attached to the three controls point back to this recorder, so no event may be
  // raised once it is gone.
  EventRecorder recorder;

  TwoChildren() {
    auto a = std::make_unique<ATControl>(Rect{10, 10, 60, 60});
    auto b = std::make_unique<ATControl>(Rect{40, 40, 90, 90});
    // Taken before the move below, which empties a and b but leaves the controls where they are.
    first = a.get();
    second = b.get();
    screen.AddChild(std::move(a));
    screen.AddChild(std::move(b));
    recorder.Watch(&screen, "screen");
    recorder.Watch(first, "first");
    recorder.Watch(second, "second");
  }
};

TEST(ControlContainer, OverlappingChildrenBothClickInListOrderAfterTheContainer) {
  TwoChildren t;
  // (50, 50) lies in both children, which share the area from 40 to 60 on each axis.
  ATMouseEventArgs down{kMouseLeftButton, 50, 50, 0, 0};
  t.screen.OnMouseDown(&down);
  ATMouseEventArgs up{0, 50, 50, 0, 0};
  t.screen.OnMouseUp(&up);
  EXPECT_EQ(
      Join(t.recorder.Trace),
      "screen:MouseDown, first:MouseDown, second:MouseDown, "
      "screen:MouseUp, screen:Click, first:MouseUp, first:Click, second:MouseUp, second:Click");
}

// The move to (500, 500) misses the container, yet it has to be passed on, or the first child
// would stay hovered. The second child is absent from the trace because (20, 20) is outside it.
TEST(ControlContainer, AMoveOutsideTheContainerStillReachesAHoveredChild) {
  TwoChildren t;
  ATMouseEventArgs in{0, 20, 20, 0, 0};
  t.screen.OnMouseMove(&in);
  ATMouseEventArgs out{0, 500, 500, 0, 0};
  t.screen.OnMouseMove(&out);
  EXPECT_EQ(Join(t.recorder.Trace),
            "screen:MouseEnter, screen:MouseMove, first:MouseEnter, first:MouseMove, "
            "screen:MouseLeave, first:MouseLeave");
}

TEST(ControlContainer, OriginsAccumulateDownTheTree) {
  ATControlContainer screen(Rect{0, 0, 300, 300});
  auto panel = std::make_unique<ATControlContainer>(Rect{100, 50, 200, 150});
  auto leaf = std::make_unique<ATControl>(Rect{10, 20, 30, 40});
  ATControl* leafPtr = leaf.get();
  panel->AddChild(std::move(leaf));
  screen.AddChild(std::move(panel));

  platform::DrawingContext dc(300, 300);
  ATPaintEventArgs paint{&dc, {}, Rect{0, 0, 300, 300}};
  screen.Paint(&paint);

  // The offsets add up to 100 + 10 = 110 across and 50 + 20 = 70 down, and the leaf measures 20 by
  // 20. Its right edge, 130, is already outside.
  EXPECT_EQ(leafPtr->AbsoluteRect(), (Rect{110, 70, 130, 90}));
  EXPECT_TRUE(leafPtr->HitTest(110, 70));
  EXPECT_FALSE(leafPtr->HitTest(130, 70));
}

// Which of the controls paints for a given clip rectangle.
TEST(ControlContainer, PaintCullsByTheClipRectangle) {
  struct Case {
    const char* name;
    Rect clip;
    std::string painted;
  };
  // In the touching case the clip starts at x = 60, where the inside child ends, and stops at 90,
  // where the outside child starts, so neither paints. In the last case the clip does meet the
  // outside child, but the container is missed and its children are not asked.
  const Case cases[] = {
      {"whole screen", Rect{0, 0, 200, 200}, "screen:Painted, inside:Painted, outside:Painted"},
      {"only the inside child", Rect{15, 15, 20, 20}, "screen:Painted, inside:Painted"},
      {"edges touching are not meeting", Rect{60, 0, 90, 90}, "screen:Painted"},
      // The child beyond the container paints when the container meets the clip...
      {"child outside the container", Rect{95, 95, 150, 150}, "screen:Painted, outside:Painted"},
      // ...and not when the container does not.
      {"container missed", Rect{101, 101, 150, 150}, ""},
  };
  for (const Case& c : cases) {
    ATControlContainer screen(Rect{0, 0, 100, 100});
    auto inside = std::make_unique<ATControl>(Rect{10, 10, 60, 60});
    auto outside = std::make_unique<ATControl>(Rect{90, 90, 160, 160});
    EventRecorder recorder;
    // Watch comes before AddChild because the moves below leave inside and outside null.
    recorder.Watch(&screen, "screen");
    recorder.Watch(inside.get(), "inside");
    recorder.Watch(outside.get(), "outside");
    screen.AddChild(std::move(inside));
    screen.AddChild(std::move(outside));

    platform::DrawingContext dc(200, 200);
    ATPaintEventArgs paint{&dc, {}, c.clip};
    screen.Paint(&paint);
    EXPECT_EQ(Join(recorder.Trace), c.painted) << c.name;
  }
}

TEST(ControlContainer, BackgroundContainerRepaintsAllChildrenAndRestoresTheClip) {
  ATControlContainer screen(Rect{0, 0, 200, 200});
  auto panel = std::make_unique<ATControlContainer>(Rect{0, 0, 100, 100});
  // With a background the panel repaints its child even where the clip misses it, as the first
  // clip, 0 to 10, misses the child at 60 to 90.
  panel->DrawBackground = true;
  panel->AddChild(std::make_unique<ATControl>(Rect{60, 60, 90, 90}));
  ATControlContainer* panelPtr = panel.get();
  auto sibling = std::make_unique<ATControl>(Rect{150, 150, 190, 190});
  EventRecorder recorder;
  recorder.Watch(panelPtr->Children()[0], "panelChild");
  recorder.Watch(sibling.get(), "sibling");
  screen.AddChild(std::move(panel));
  screen.AddChild(std::move(sibling));

  platform::DrawingContext dc(200, 200);
  // Covers only a corner of the panel and the sibling.
  ATPaintEventArgs paint{&dc, {}, Rect{0, 0, 200, 200}};
  paint.ClipRect = Rect{0, 0, 10, 10};
  screen.Paint(&paint);
  EXPECT_EQ(Join(recorder.Trace), "panelChild:Painted");

  recorder.Trace.clear();
  // Reaches the sibling at 150 this time.
  paint.ClipRect = Rect{5, 5, 180, 180};
  screen.Paint(&paint);
  EXPECT_EQ(Join(recorder.Trace), "panelChild:Painted, sibling:Painted");
  // The record is shared by the whole pass, so a clip changed for the panel must be put back for
  // those painted after it.
  EXPECT_EQ(paint.ClipRect, (Rect{5, 5, 180, 180}));
}

// Counts live instances so a test can see what destruction freed.
struct Counted {
  static int live;
  Counted() { ++live; }
  ~Counted() { --live; }
  // A copy would not pass through the counting constructor, yet its destruction would lower the
  // count.
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
};
int Counted::live = 0;

class CountedControl : public ATControl, Counted {
 public:
  CountedControl() : ATControl(Rect{0, 0, 10, 10}) {}
};

class CountedHandler : public ATBaseEventHandler<ATMouseEventArgs>, Counted {
 public:
  void Invoke(ATObject*, ATMouseEventArgs*) override {}
};

TEST(ControlContainer, ClearChildrenDestroysOwnedChildrenAndTheirHandlersButNotSharedOnes) {
  // Declared outside the block so that it outlives the container that refers to it.
  CountedControl shared;
  {
    ATControlContainer screen(Rect{0, 0, 100, 100});
    for (int i = 0; i < 3; ++i) {
      auto child = std::make_unique<CountedControl>();
      child->Click.push_back(std::make_unique<CountedHandler>());
      child->MouseEnter.push_back(std::make_unique<CountedHandler>());
      screen.AddChild(std::move(child));
    }
    screen.AddSharedChild(&shared);
    // One shared control, plus three children that each count themselves and two handlers.
    EXPECT_EQ(Counted::live, 1 + 3 * 3);
    screen.ClearChildren();
    EXPECT_EQ(Counted::live, 1);
    EXPECT_TRUE(screen.Children().empty());
    // Clearing an empty container must do nothing.
    screen.ClearChildren();
    // Left in place so that the container's own destructor has a child to free.
    screen.AddChild(std::make_unique<CountedControl>());
  }
  EXPECT_EQ(Counted::live, 1);
}

}  // namespace
