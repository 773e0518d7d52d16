// Handler objects: member calls on a target, order within a list, the sender as ATObject.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/ATControlContainer.h"
#include "scene/ATEventHandler.h"

namespace {

// Stands in for an object whose member functions are attached to control events. Two of its
// methods log the method name, sender and argument pointer in Calls, and the third changes which
// container is active. The tests press and release over a button, then read the log to check the
// order of the handlers, what they were given, and that a screen switch during a click does not
// cut the dispatch short.
class Target {
 public:
  void First(ATObject* sender, ATMouseEventArgs* args) { Calls.push_back({"first", sender, args}); }
  void Second(ATObject* sender, ATMouseEventArgs* args) {
    Calls.push_back({"second", sender, args});
  }
  // Switches "screens" from inside a click, as a navigation command does.
  void SwitchScreen(ATObject*, ATMouseEventArgs*) { Active = Other; }

  struct Call {
    std::string method;
    ATObject* sender;
    ATMouseEventArgs* args;
  };
  std::vector<Call> Calls;
  // Neither pointer owns its container; the test keeps both alive.
  ATControlContainer* Active = nullptr;
  ATControlContainer* Other = nullptr;
};

TEST(EventHandlers, RunInAttachOrderWithTheRaisingControlAndTheSameRecord) {
  Target target;
  ATControl button(Rect{0, 0, 10, 10});
  AttachHandler(button.Click, &target, &Target::First);
  AttachHandler(button.Click, &target, &Target::Second);
  ATMouseEventArgs down{kMouseLeftButton, 5, 5, 0, 0};
  button.OnMouseDown(&down);
  ATMouseEventArgs up{0, 5, 5, 0, 0};
  button.OnMouseUp(&up);

  ASSERT_EQ(target.Calls.size(), 2u);
  EXPECT_EQ(target.Calls[0].method, "first");
  EXPECT_EQ(target.Calls[1].method, "second");
  for (const auto& call : target.Calls) {
    EXPECT_EQ(static_cast<ATControl*>(call.sender), &button);
    // Compares addresses: both handlers get the caller's release record itself, not a copy and not
    // the press record.
    EXPECT_EQ(call.args, &up);
  }
}

TEST(EventHandlers, SwitchingScreensInAClickStillDeliversTheUpToLaterChildren) {
  Target target;
  ATControlContainer menu(Rect{0, 0, 100, 100});
  ATControlContainer levels(Rect{0, 0, 100, 100});
  target.Active = &menu;
  target.Other = &levels;
  auto button = std::make_unique<ATControl>(Rect{0, 0, 50, 50});
  AttachHandler(button->Click, &target, &Target::SwitchScreen);
  // Covers the same area as the button and comes after it in the list, so its MouseUp is due only
  // once the button's click has switched screens.
  auto later = std::make_unique<ATControl>(Rect{0, 0, 50, 50});
  AttachHandler(later->MouseUp, &target, &Target::First);
  menu.AddChild(std::move(button));
  menu.AddChild(std::move(later));

  ATMouseEventArgs down{kMouseLeftButton, 10, 10, 0, 0};
  menu.OnMouseDown(&down);
  ATMouseEventArgs up{0, 10, 10, 0, 0};
  menu.OnMouseUp(&up);
  EXPECT_EQ(target.Active, &levels);
  ASSERT_EQ(target.Calls.size(), 1u);
  EXPECT_EQ(target.Calls[0].method, "first");
}

}  // namespace
