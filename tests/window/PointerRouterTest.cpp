// Which message a raw pointer event over the window becomes, and what the host does itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gtk/PointerRouter.h"

namespace {

using platform::HitTestResult;
using platform::HostAction;
using platform::MouseMessage;
using platform::PointerButton;
using platform::PointerEvent;

// The window's top-left corner on the screen.
constexpr Point kOrigin{100, 200};

// Answers the hit test as the game's dialog does: a close button at client (461, 6)-(481, 26)
// is client, rows above 30 are caption, the rest is default. Records what reaches it.
class RecordingClient : public platform::WindowClient {
 public:
  // An override that appends nothing to calls, here or below, leaves no trace: the expectations
  // would not notice the router invoking it.
  void OnInitDialog() override {}
  void OnSize() override {}
  void OnNcPaint(platform::DrawingContext&, const Rect&) override {}
  void OnPaint(platform::DrawingContext&, const Rect&) override {}
  void OnMouse(MouseMessage message, int32_t flags, int32_t x, int32_t y) override {
    // Indexed by the enumerator's value, so the order must follow MouseMessage's declaration, and
    // a message added there needs its name here.
    static const char* const kNames[] = {"move", "left down", "left up", "right down", "right up"};
    calls.push_back(std::string(kNames[static_cast<int>(message)]) + " flags " +
                    std::to_string(flags) + " at " + std::to_string(x) + "," + std::to_string(y));
  }
  // Non-client moves arrive in screen coordinates, client messages in client ones: window point
  // (51, 11) is recorded here as 151,211, but by OnMouse as 50,10 when the pointer is captured.
  void OnNcMouseMove(Point screen) override {
    calls.push_back("nc move at " + std::to_string(screen.x) + "," + std::to_string(screen.y));
  }
  HitTestResult OnNcHitTest(Point screen) override {
    // Undoes the window's origin and then the frame: screen x 151 less 100 leaves 51 in the window
    // and 50 in the client.
    const int32_t x = screen.x - kOrigin.x - platform::kFrameLeft;
    const int32_t y = screen.y - kOrigin.y - platform::kFrameTop;
    // Has to come before the caption test, since the button's rows also lie above 30 and a press
    // on it would otherwise move the window.
    if (PtInRect(Rect{461, 6, 481, 26}, x, y)) return HitTestResult::Client;
    // Rows above the client count as caption too: window row 0 is client row -1, so a left press
    // there begins a move. Default leaves the choice to the router, which treats (50, 60) as
    // client but (-1, 99), on the left frame, as non-client.
    return y < 30 ? HitTestResult::Caption : HitTestResult::Default;
  }
  void OnTimer(int) override {}
  bool OnSysCommand(int) override { return false; }
  void OnOK() override {}
  void OnCancel() override {}
  void OnKey(const platform::KeyPress&) override {}

  std::vector<std::string> calls;
};

// The test compares actions by these names, so each HostAction needs its own; two values that both
// fell through to "?" would compare equal.
const char* Name(HostAction action) {
  switch (action) {
    case HostAction::None:
      return "none";
    case HostAction::BeginMove:
      return "begin move";
    case HostAction::ShowSystemMenu:
      return "system menu";
  }
  return "?";
}

TEST(PointerRouterTest, EventsBecomeClientMessagesNonClientMovesOrHostActions) {
  using Kind = PointerEvent::Kind;
  constexpr auto L = PointerButton::Left;
  constexpr auto R = PointerButton::Right;
  constexpr auto M = PointerButton::Middle;
  struct Case {
    const char* what;
    Kind kind;
    PointerButton button;
    int32_t windowX;
    int32_t windowY;
    int32_t keyState;
    // Capture overrides the hit test: a left release on the caption is dropped without it but
    // reaches the client with it, and a captured move may carry coordinates outside the window,
    // such as -21,399.
    bool captured;
    const char* reachesClient;  // empty when nothing does
    HostAction action;
  };
  // keyState is the state before the event, so a press adds its button's bit and a release clears
  // it: right press 0x8 gives 10, right release 0x3 gives 1. Motion passes it on unchanged, and
  // motion rows name L even when another button is held.
  const Case cases[] = {
      {"move in the client", Kind::Motion, L, 51, 61, 0, false, "move flags 0 at 50,60",
       HostAction::None},
      {"move over the caption", Kind::Motion, L, 51, 11, 0, false, "nc move at 151,211",
       HostAction::None},
      {"move on the left frame below the caption", Kind::Motion, L, 0, 100, 0, false,
       "nc move at 100,300", HostAction::None},
      {"captured move over the caption keeps the key state", Kind::Motion, L, 51, 11, 0x1, true,
       "move flags 1 at 50,10", HostAction::None},
      {"captured move outside the window", Kind::Motion, L, -20, 400, 0x1, true,
       "move flags 1 at -21,399", HostAction::None},
      {"move with the middle button held", Kind::Motion, L, 51, 61, 0x10, false,
       "move flags 16 at 50,60", HostAction::None},
      {"left press in the client adds its button", Kind::Press, L, 51, 61, 0x4, false,
       "left down flags 5 at 50,60", HostAction::None},
      {"left press on the caption moves the window", Kind::Press, L, 51, 11, 0, false, "",
       HostAction::BeginMove},
      {"left press on the frame row", Kind::Press, L, 51, 0, 0, false, "", HostAction::BeginMove},
      {"left press in the close button", Kind::Press, L, 471, 11, 0, false,
       "left down flags 1 at 470,10", HostAction::None},
      {"left press on the frame below the caption", Kind::Press, L, 0, 100, 0, false, "",
       HostAction::None},
      {"right press on the caption opens the system menu", Kind::Press, R, 51, 11, 0, false, "",
       HostAction::ShowSystemMenu},
      {"right press in the client with control", Kind::Press, R, 51, 61, 0x8, false,
       "right down flags 10 at 50,60", HostAction::None},
      {"left release in the client drops its button", Kind::Release, L, 51, 61, 0x1, false,
       "left up flags 0 at 50,60", HostAction::None},
      {"right release in the client", Kind::Release, R, 51, 61, 0x3, false,
       "right up flags 1 at 50,60", HostAction::None},
      {"left release on the caption", Kind::Release, L, 51, 11, 0x1, false, "", HostAction::None},
      {"captured left release on the caption", Kind::Release, L, 51, 11, 0x1, true,
       "left up flags 0 at 50,10", HostAction::None},
      {"right release on the caption", Kind::Release, R, 51, 11, 0x2, false, "", HostAction::None},
      {"middle press in the client", Kind::Press, M, 51, 61, 0, false, "", HostAction::None},
      {"middle release in the client", Kind::Release, M, 51, 61, 0x10, false, "", HostAction::None},
  };
  for (const Case& c : cases) {
    // A new client for each row, so that calls holds that row's messages alone.
    RecordingClient client;
    PointerEvent event;
    event.kind = c.kind;
    event.button = c.button;
    event.window = Point{c.windowX, c.windowY};
    // Both positions must describe one point, because the client's hit test starts from the screen
    // position and subtracts the same origin.
    event.screen = Point{c.windowX + kOrigin.x, c.windowY + kOrigin.y};
    event.keyState = c.keyState;
    const HostAction action = platform::RoutePointer(event, c.captured, client);
    EXPECT_STREQ(Name(action), Name(c.action)) << c.what;
    // Comparing the whole list also catches a surplus message, such as a non-client move sent
    // along with a client one.
    const std::vector<std::string> expected = *c.reachesClient == '\0'
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.reachesClient};
    EXPECT_EQ(client.calls, expected) << c.what;
  }
}

}  // namespace
