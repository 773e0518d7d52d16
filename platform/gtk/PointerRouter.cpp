// Hit testing and capture applied to raw pointer events.
#include "platform/gtk/PointerRouter.h"

namespace platform {
namespace {

MouseMessage ButtonMessage(PointerButton button, bool press) {
  if (button == PointerButton::Left) return press ? MouseMessage::LeftDown : MouseMessage::LeftUp;
  return press ? MouseMessage::RightDown : MouseMessage::RightUp;
}

// A default answer means client inside the client area and a frame part outside it.
bool IsClientHit(HitTestResult hit, Point client) {
  if (hit == HitTestResult::Client) return true;
  return hit == HitTestResult::Default &&
         PtInRect(Rect{0, 0, kClientWidth, kClientHeight}, client.x, client.y);
}

}  // namespace

HostAction RoutePointer(const PointerEvent& event, bool captured, WindowClient& client) {
  const Point at{event.window.x - kFrameLeft, event.window.y - kFrameTop};
  const HitTestResult hit = captured ? HitTestResult::Client : client.OnNcHitTest(event.screen);
  const bool inClient = IsClientHit(hit, at);

  if (event.kind == PointerEvent::Kind::Motion) {
    if (inClient) {
      client.OnMouse(MouseMessage::Move, event.keyState, at.x, at.y);
    } else {
      client.OnNcMouseMove(event.screen);
    }
    return HostAction::None;
  }

  // The middle button reaches no one; its state still travels in the flags.
  if (event.button == PointerButton::Middle) return HostAction::None;
  const bool press = event.kind == PointerEvent::Kind::Press;
  if (!inClient) {
    if (!press || hit != HitTestResult::Caption) return HostAction::None;
    return event.button == PointerButton::Left ? HostAction::BeginMove : HostAction::ShowSystemMenu;
  }
  const int32_t flag = event.button == PointerButton::Left ? kMouseLeftButton : kMouseRightButton;
  const int32_t keyState = press ? (event.keyState | flag) : (event.keyState & ~flag);
  client.OnMouse(ButtonMessage(event.button, press), keyState, at.x, at.y);
  return HostAction::None;
}

}  // namespace platform
