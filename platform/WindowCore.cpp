// Pointer routing, keys, system commands and painting for both hosts.
#include "platform/WindowCore.h"

#include <utility>

#include "platform/DrawingContext.h"
#include "platform/MouseFlags.h"

namespace platform {
namespace {

MouseMessage ButtonMessage(PointerButton button, bool press) {
  if (button == PointerButton::Left) return press ? MouseMessage::LeftDown : MouseMessage::LeftUp;
  return press ? MouseMessage::RightDown : MouseMessage::RightUp;
}

// GTK's keys for a context menu, which reach the game where the desktop keeps Alt+Space for its
// own window menu.
bool OpensContextMenu(const KeyPress& key) {
  return (key.key == Key::F10 && key.Only(kKeyShift)) || (key.key == Key::Menu && key.Only(0));
}

// What the window shows where neither the frame's painter nor the client paints.
constexpr Colour kUnpaintedFrame = Rgb(0, 0, 0);

}  // namespace

WindowCore::WindowCore(WindowClient& client, WindowLayout layout, DoubleClickSettings doubleClick)
    : client_(client), layout_(std::move(layout)), doubleClick_(doubleClick) {}

void WindowCore::Open() {
  client_.OnSize();
  client_.OnInitDialog();
}

Point WindowCore::ScreenToClient(Point screen) const {
  return Point{screen.x - windowOrigin_.x - layout_.frame.left,
               screen.y - windowOrigin_.y - layout_.frame.top};
}

// A default answer means client inside the client area and a frame part outside it.
bool WindowCore::InClient(HitTestResult hit, Point client) const {
  if (hit == HitTestResult::Client) return true;
  return hit == HitTestResult::Default && PtInRect(ClientRect(), client.x, client.y);
}

void WindowCore::LoseCapture() {
  captured_ = false;
  client_.OnCaptureLost();
}

HostRequest WindowCore::Popping(HostRequest request) {
  if (request == HostRequest::SystemMenuAtPointer || request == HostRequest::SystemMenuAtCorner) {
    LoseCapture();
  }
  return request;
}

HostRequest WindowCore::Pointer(const RawPointer& event) {
  windowOrigin_ = Point{event.root.x - event.window.x, event.root.y - event.window.y};
  // The release went elsewhere, to a popup or a box: the capture ended with it.
  if (captured_ && (event.keyState & kMouseLeftButton) == 0) captured_ = false;
  const Point at = ScreenToClient(event.root);
  // Without the capture the window hears nothing beyond its edges, whatever grab the window
  // system holds for a pressed button; where the pointer left is its last news.
  if (!captured_ && (event.kind == RawPointer::Kind::Leave ||
                     !PtInRect(WindowRect(), event.window.x, event.window.y))) {
    if (pointerInside_) client_.OnMouse(MouseMessage::Move, event.keyState, at.x, at.y);
    pointerInside_ = false;
    return HostRequest::None;
  }
  pointerInside_ = event.kind != RawPointer::Kind::Leave;
  if (event.kind == RawPointer::Kind::Leave) return HostRequest::None;
  const HitTestResult hit = captured_ ? HitTestResult::Client : client_.OnNcHitTest(at);
  const bool inClient = InClient(hit, at);

  if (event.kind == RawPointer::Kind::Motion) {
    if (inClient) {
      client_.OnMouse(MouseMessage::Move, event.keyState, at.x, at.y);
    } else {
      client_.OnNcMouseMove(at);
    }
    return HostRequest::None;
  }

  // The middle button reaches no one; its state still travels in the flags.
  if (event.button == PointerButton::Middle) return HostRequest::None;
  const bool press = event.kind == RawPointer::Kind::Press;
  if (press && event.button == PointerButton::Right) {
    rightClickOnCaption_ = !inClient && hit == HitTestResult::Caption;
  }
  // A double click's second press gets the default processing, which does nothing: the client
  // takes no double clicks, and the caption's would maximise a window that cannot be.
  if (press && doubleClick_.IsSecondPress(event)) return HostRequest::None;
  if (!inClient) return Popping(CaptionButton(event.button, press, hit));
  const bool left = event.button == PointerButton::Left;
  if (left) captured_ = press;
  const int32_t flag = left ? kMouseLeftButton : kMouseRightButton;
  const int32_t keyState = press ? (event.keyState | flag) : (event.keyState & ~flag);
  client_.OnMouse(ButtonMessage(event.button, press), keyState, at.x, at.y);
  return HostRequest::None;
}

HostRequest WindowCore::CaptionButton(PointerButton button, bool press, HitTestResult hit) {
  const bool onCaption = hit == HitTestResult::Caption;
  if (button == PointerButton::Left) {
    return press && onCaption ? HostRequest::BeginMove : HostRequest::None;
  }
  // The window menu opens as a right click that began on the title strip ends there: a menu
  // popped on the press would close on a slow release.
  if (press || !onCaption || !rightClickOnCaption_) return HostRequest::None;
  rightClickOnCaption_ = false;
  // The menu's grab takes the rest of this click, so the next press is a click of its own.
  doubleClick_.Forget();
  return HostRequest::SystemMenuAtPointer;
}

HostRequest WindowCore::Key(const KeyPress& key) {
  const bool alt = (key.modifiers & kKeyAlt) != 0;
  if (key.key == Key::Enter) {
    client_.OnOK();
  } else if (key.key == Key::Escape) {
    client_.OnCancel();
  } else if ((key.key == Key::Space && alt) || OpensContextMenu(key)) {
    return Popping(HostRequest::SystemMenuAtCorner);
  } else if (key.key == Key::F4 && alt) {
    return SysCommand(kSysCommandClose);
  } else {
    client_.OnKey(key);
  }
  return HostRequest::None;
}

HostRequest WindowCore::SysCommand(int id) {
  // The dialog's own entries, the About range among them, are its to answer.
  if (client_.OnSysCommand(id)) return HostRequest::None;
  if (id == kSysCommandMinimize) return HostRequest::Minimize;
  if (id == kSysCommandClose) client_.OnCancel();
  return HostRequest::None;
}

void WindowCore::Paint(DrawingContext& window, const Rect& clipBox) {
  const Rect clip = IntersectRect(clipBox, WindowRect());
  if (clip.IsEmpty()) return;
  const Rect clientArea = ClientInWindow();
  if (IntersectRect(clip, clientArea) != clip) {
    window.ClipTo(clip);
    const Rect outer = WindowRect();
    const Insets& frame = layout_.frame;
    window.FillRect(Rect{0, 0, outer.right, clientArea.top}, kUnpaintedFrame);
    window.FillRect(Rect{0, clientArea.bottom, outer.right, outer.bottom}, kUnpaintedFrame);
    window.FillRect(Rect{0, clientArea.top, frame.left, clientArea.bottom}, kUnpaintedFrame);
    window.FillRect(Rect{clientArea.right, clientArea.top, outer.right, clientArea.bottom},
                    kUnpaintedFrame);
    client_.OnNcPaint(window, outer);
    window.ResetClip();
  }
  const Rect clientClip =
      OffsetRect(IntersectRect(clip, clientArea), -layout_.frame.left, -layout_.frame.top);
  if (clientClip.IsEmpty()) return;
  DrawingContext clientDC(window, clientArea);
  // As on a window's paint, the client's drawing lands only inside the area being repainted.
  clientDC.ClipTo(clientClip);
  client_.OnPaint(clientDC, clientClip);
}

}  // namespace platform
