// Raw pointer sequences through the window core into the real dialog and its hit test: what
// reaches the scene, what the host is asked to do, and what the player sees happen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "app/CZorvanDlg.h"
#include "platform/RawInput.h"
#include "platform/test/TestWindowHost.h"
#include "scene/ATEventArgs.h"

namespace {

using platform::HostRequest;
using platform::PointerButton;
using platform::RawPointer;
using platform::TestWindowHost;
using scene_test::ProbeControl;

// Places are names that Window::ClientPoint resolves when the step runs, so NewGame and Info
// follow the controls' current rectangles.
enum class Where { NewGame, Info, Caption, Menu, BelowWindow };
enum class Act { Press, Release, Move, Leave, GrabBroken };

// For GrabBroken only act counts; the other fields are fillers that Run does not read.
struct Step {
  Act act;
  PointerButton button;
  Where where;
  uint32_t timeMs;
  // A left press therefore carries 0 and its release kL, and a right press while the left button
  // is down carries kL as well.
  int32_t keyState;  // before the event
};

constexpr auto L = PointerButton::Left;
constexpr auto R = PointerButton::Right;
constexpr int32_t kL = kMouseLeftButton;
constexpr int32_t kR = kMouseRightButton;

// The real dialog on the headless host, with the game's artwork and a help page to open.
struct Window {
  Window() {
    // Fixes the double-click time at 400 ms for every run. A second press 200 ms after the first
    // then makes a double click, and one 500 ms after it starts a new click.
    host.SetDoubleClick(platform::DoubleClickSettings{400, 5});
    host.Open(dlg);
    auto probe = std::make_unique<ProbeControl>(Rect{0, 0, 1, 1});
    // Taken before the move below, which leaves probe empty.
    scene = probe.get();
    // The probe hangs on the menu screen alone, so it hears nothing once another screen is active.
    // That is why the double click on New Game records only "down 1" and "up 0" for its five
    // steps.
    dlg.m_pMenuScreen->AddChild(std::move(probe));
    host.PaintWindow();
  }

  Point ClientPoint(Where where) const {
    const auto centre = [](const ATControl& c) {
      const Rect r = c.AbsoluteRect();
      return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    switch (where) {
      case Where::NewGame: {
        // Near its top-left corner, where the first level button appears once it is clicked.
        const Rect r = dlg.Control("new_game")->AbsoluteRect();
        return Point{r.left + 20, r.top + 12};
      }
      case Where::Info:
        return centre(*dlg.Control("info"));
      case Where::Caption:
        // This point and the two below are fixed numbers, not taken from a control. They must stay
        // on the title strip clear of its button, on the menu beside its buttons, and under the
        // window's bottom edge; a changed layout can break that.
        return Point{100, 12};
      case Where::Menu:
        return Point{20, 200};
      case Where::BelowWindow:
        return Point{200, 340};
    }
    return Point{};
  }

  void Run(const Step& step) {
    // A broken grab has no position or button, so it goes to the host directly and no event is
    // built.
    if (step.act == Act::GrabBroken) {
      host.GrabBroken();
      return;
    }
    const Point at = ClientPoint(step.where);
    RawPointer event;
    // An act not named here becomes a motion, so a new Act needs its own branch.
    event.kind = step.act == Act::Press     ? RawPointer::Kind::Press
                 : step.act == Act::Release ? RawPointer::Kind::Release
                 : step.act == Act::Leave   ? RawPointer::Kind::Leave
                                            : RawPointer::Kind::Motion;
    event.button = step.button;
    // Both positions come from the same client point, so the window and screen coordinates of an
    // event agree.
    event.window = host.ClientToWindow(at.x, at.y);
    event.root = host.ClientToScreen(at.x, at.y);
    event.timeMs = step.timeMs;
    event.keyState = step.keyState;
    host.Pointer(event);
  }

  // The host must stay declared before the dialog: dlg takes its address when it is built, and
  // members are destroyed in reverse order, so the host outlives the dialog.
  TestWindowHost host;
  CZorvanDlg dlg{&host,
                 ShippedFiles{ZORVAN_RES_DIR "/image/", "file:///help/index.html", {}, "", ""}};
  ProbeControl* scene = nullptr;  // owned by the menu screen
};

TEST(WindowInputTest, PointerSequences) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    // Each entry is the kind of call and the button flags after the event: 1 for left, 2 for
    // right, 3 for both. A right press with the left button already down starts from kL and
    // arrives as "down 3". The second press of a double click leaves no "down", only its "up 0".
    std::vector<std::string> scene;  // what the menu screen passed on
    // In the order they were asked for. A caption press with the left button asks for a move at
    // once; the system menu waits for the right button's release, which must also be on the
    // caption.
    std::vector<HostRequest> requests;
    const char* screen;
    // Counts clicks that got through to Info, each of which opens the help page: one for a double
    // click, two for separate clicks.
    size_t pagesOpened;
    // A left press on the menu takes the capture. It ends with the release, a broken grab, or a
    // move that no longer carries the left flag. A right press takes none, so after the one move
    // that leaves the window nothing more arrives from outside.
    bool capturedAfter;
  };
  const Case cases[] = {
      {"a double click on Info clicks it once",
       {{Act::Press, L, Where::Info, 1000, 0},
        {Act::Release, L, Where::Info, 1080, kL},
        {Act::Press, L, Where::Info, 1200, 0},
        {Act::Release, L, Where::Info, 1280, kL}},
       {"down 1", "up 0", "up 0"},
       {},
       "menu",
       1,
       false},
      {"a double click on New Game shows the levels and starts no game",
       {{Act::Press, L, Where::NewGame, 1000, 0},
        {Act::Release, L, Where::NewGame, 1080, kL},
        {Act::Move, L, Where::NewGame, 1100, 0},
        {Act::Press, L, Where::NewGame, 1200, 0},
        {Act::Release, L, Where::NewGame, 1280, kL}},
       {"down 1", "up 0"},
       {},
       "levels",
       0,
       false},
      {"two clicks further apart in time are two clicks",
       {{Act::Press, L, Where::Info, 1000, 0},
        {Act::Release, L, Where::Info, 1080, kL},
        {Act::Press, L, Where::Info, 1500, 0},
        {Act::Release, L, Where::Info, 1580, kL}},
       {"down 1", "up 0", "down 1", "up 0"},
       {},
       "menu",
       2,
       false},
      {"a double click on the title strip moves the window once and reaches no one",
       {{Act::Press, L, Where::Caption, 1000, 0},
        {Act::Release, L, Where::Caption, 1080, kL},
        {Act::Press, L, Where::Caption, 1200, 0},
        {Act::Release, L, Where::Caption, 1280, kL}},
       {},
       {HostRequest::BeginMove},
       "menu",
       0,
       false},
      {"a caption press asks for a move; moves over it reach the scene without flags",
       {{Act::Move, L, Where::Caption, 1000, 0},
        {Act::Press, L, Where::Caption, 1010, 0},
        {Act::Move, L, Where::Caption, 1020, kL}},
       {"move 0", "move 0"},
       {HostRequest::BeginMove},
       "menu",
       0,
       false},
      {"a right click on the caption opens the system menu",
       {{Act::Press, R, Where::Caption, 1000, 0}, {Act::Release, R, Where::Caption, 1080, kR}},
       {},
       {HostRequest::SystemMenuAtPointer},
       "menu",
       0,
       false},
      {"the menu waits for the right button's release, however slow",
       {{Act::Press, R, Where::Caption, 1000, 0}, {Act::Release, R, Where::Caption, 1800, kR}},
       {},
       {HostRequest::SystemMenuAtPointer},
       "menu",
       0,
       false},
      {"a right press on the title strip alone opens nothing",
       {{Act::Press, R, Where::Caption, 1000, 0}},
       {},
       {},
       "menu",
       0,
       false},
      {"a right click that begins on the title strip and ends below it opens nothing",
       {{Act::Press, R, Where::Caption, 1000, 0}, {Act::Release, R, Where::Menu, 1080, kR}},
       {"up 0"},
       {},
       "menu",
       0,
       false},
      {"a right click soon after the menu it opened closed opens the menu again",
       {{Act::Press, R, Where::Caption, 1000, 0},
        {Act::Release, R, Where::Caption, 1080, kR},
        {Act::Press, R, Where::Caption, 1300, 0},
        {Act::Release, R, Where::Caption, 1380, kR}},
       {},
       {HostRequest::SystemMenuAtPointer, HostRequest::SystemMenuAtPointer},
       "menu",
       0,
       false},
      {"while captured a caption press goes to the scene",
       {{Act::Press, L, Where::Menu, 1000, 0}, {Act::Press, R, Where::Caption, 1600, kL}},
       {"down 1", "down 3"},
       {},
       "menu",
       0,
       true},
      {"a broken grab frees the capture: the next caption press moves the window",
       {{Act::Press, L, Where::Menu, 1000, 0},
        {Act::GrabBroken, L, Where::Menu, 0, 0},
        {Act::Press, L, Where::Caption, 1600, 0}},
       {"down 1"},
       {HostRequest::BeginMove},
       "menu",
       0,
       false},
      {"the left button held outside the window keeps the scene hearing it",
       {{Act::Press, L, Where::Menu, 1000, 0},
        {Act::Move, L, Where::BelowWindow, 1010, kL},
        {Act::Release, L, Where::BelowWindow, 1020, kL}},
       {"down 1", "move 1", "up 0"},
       {},
       "menu",
       0,
       false},
      {"the right button held while leaving the window: where it left arrives, nothing beyond",
       {{Act::Press, R, Where::Menu, 1000, 0},
        {Act::Move, R, Where::BelowWindow, 1010, kR},
        {Act::Move, R, Where::BelowWindow, 1015, kR},
        {Act::Release, R, Where::BelowWindow, 1020, kR},
        {Act::Move, R, Where::Menu, 1030, 0}},
       {"down 2", "move 2", "move 0"},
       {},
       "menu",
       0,
       false},
      {"the window system's leave tells where the pointer went, once, unless captured",
       {{Act::Move, L, Where::Menu, 1000, 0},
        {Act::Leave, L, Where::BelowWindow, 1010, 0},
        {Act::Leave, L, Where::BelowWindow, 1015, 0},
        {Act::Move, L, Where::Menu, 1020, 0},
        {Act::Press, L, Where::Menu, 1030, 0},
        {Act::Leave, L, Where::BelowWindow, 1040, kL}},
       {"move 0", "move 0", "move 0", "down 1"},
       {},
       "menu",
       0,
       true},
      {"a popup takes the capture with the release: the next move with the button up frees it",
       {{Act::Press, L, Where::Menu, 1000, 0}, {Act::Move, L, Where::BelowWindow, 1010, 0}},
       {"down 1", "move 0"},
       {},
       "menu",
       0,
       false},
  };
  // Each case gets a new window, so no capture, active screen or earlier press time carries over,
  // and the times can start at 1000 again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window window;
    for (const Step& step : c.steps) window.Run(step);
    // The whole log is compared, so an extra call fails just as a missing or reordered one does.
    EXPECT_EQ(window.scene->calls, c.scene);
    EXPECT_EQ(window.host.Requests(), c.requests);
    EXPECT_EQ(window.dlg.ActiveScreenId(), c.screen);
    EXPECT_EQ(window.host.OpenedAddresses().size(), c.pagesOpened);
    EXPECT_EQ(window.host.Captured(), c.capturedAfter);
  }
}

}  // namespace
