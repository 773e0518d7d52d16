// The headless window host: raw input through the window core, records of requests, and the
// painted pixels.
#include "platform/test/TestWindowHost.h"

#include <algorithm>
#include <cassert>

#include "platform/MouseFlags.h"
#include "platform/RoundRectRegion.h"

namespace platform {
namespace {

// Open builds a WindowCore for the client and a DrawingContext the size of that core's window, and
// the input calls then feed the core. Requests the core hands back pass through Carry, while what
// the client asks of the host lands in fields that tests read. Invalidate gathers one pending
// client rectangle, and PaintPending gives it to the core to paint onto window_. Input needs Open
// first because it goes through Core(); RunModal wraps Open and the session, then drops the core.
Rect Union(const Rect& a, const Rect& b) {
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

}  // namespace

TestWindowHost::TestWindowHost(Point windowOrigin, int scale)
    : windowOrigin_(windowOrigin), scale_(scale) {}

TestWindowHost::~TestWindowHost() = default;

// For calls that make no sense without a window. ClientRect, WindowRect and Captured test core_
// themselves instead, since they may be asked before Open or after RunModal.
WindowCore& TestWindowHost::Core() const {
  assert(core_ != nullptr && "Open the window before delivering messages");
  return *core_;
}

const WindowLayout& TestWindowHost::Layout() const { return Core().Layout(); }

// Kept as well as forwarded: Open hands the stored settings to the core it creates, and Mouse
// spaces its presses by them.
void TestWindowHost::SetDoubleClick(DoubleClickSettings settings) {
  doubleClick_ = settings;
  if (core_ != nullptr) core_->SetDoubleClick(settings);
}

void TestWindowHost::Open(WindowClient& client) {
  WindowLayout layout = client.Layout();
  // Only the client size is replaced; the frame and the rest of the layout stay the client's own.
  if (clientSize_) {
    layout.clientWidth = clientSize_->x;
    layout.clientHeight = clientSize_->y;
  }
  // The core comes before the surface because the surface takes its size from the core's window
  // rectangle. Both must exist before core_->Open(), so that a client calling back into the host
  // then finds real rectangles.
  core_ = std::make_unique<WindowCore>(client, std::move(layout), doubleClick_);
  core_->SetWindowOrigin(windowOrigin_);
  window_ = std::make_unique<DrawingContext>(core_->WindowRect().Width(),
                                             core_->WindowRect().Height(), scale_);
  window_->FillRect(core_->WindowRect(), kUnpainted);
  core_->Open();
  core_->HighContrast(highContrast_);
}

void TestWindowHost::SetHighContrast(bool on) {
  highContrast_ = on;
  if (core_) core_->HighContrast(on);
}

int TestWindowHost::RunModal(WindowClient& client) {
  Open(client);
  if (session_) session_(*this);
  // The client is borrowed only until this returns, so the core goes now. window_ and the records
  // stay, and PixelAt still reads the last painted pixels.
  core_.reset();
  // A dialog result wins over a quit code; a session that sets neither gives -1.
  if (dialogResult_) return *dialogResult_;
  return quitCode_.value_or(-1);
}

void TestWindowHost::Carry(HostRequest request) {
  if (request == HostRequest::None) return;
  requests_.push_back(request);
  if (request == HostRequest::Minimize) minimized_ = true;
}

void TestWindowHost::Pointer(const RawPointer& event) { Carry(Core().Pointer(event)); }

void TestWindowHost::GrabBroken() { Core().GrabBroken(); }

void TestWindowHost::PaintWindow() {
  // The whole window is about to be painted, so nothing earlier is still owed. Resetting first
  // keeps whatever the paint itself invalidates.
  pending_.reset();
  Core().Paint(*window_, WindowRect());
}

void TestWindowHost::Paint(const Rect& clipBox) {
  const Rect clip = IntersectRect(clipBox, ClientRect());
  if (clip.IsEmpty()) return;
  const Insets& frame = Layout().frame;
  // The core paints in window coordinates, so the client clip moves by the frame: with a frame of
  // 3 left and 20 top, {0, 0, 10, 10} becomes {3, 20, 13, 30}.
  Core().Paint(*window_, OffsetRect(clip, frame.left, frame.top));
}

void TestWindowHost::PaintPending() {
  if (!pending_) return;
  const Rect clip = *pending_;
  // Validated before the paint, so what the paint invalidates waits for the next one.
  pending_.reset();
  Paint(clip);
}

void TestWindowHost::Mouse(MouseMessage message, int32_t flags, int32_t x, int32_t y) {
  RawPointer event;
  event.window = ClientToWindow(x, y);
  event.root = ClientToScreen(x, y);
  // The flags are the state after the event; the window system reports the state before it.
  switch (message) {
    case MouseMessage::Move:
      // A move changes no button, so the state before it equals the state after it.
      event.keyState = flags;
      break;
    case MouseMessage::LeftDown:
    case MouseMessage::RightDown: {
      const bool left = message == MouseMessage::LeftDown;
      event.kind = RawPointer::Kind::Press;
      event.button = left ? PointerButton::Left : PointerButton::Right;
      // The pressed button was still up before the event, so its bit is cleared while other held
      // buttons and keys stay. A release does the reverse and adds its bit.
      event.keyState = flags & ~(left ? kMouseLeftButton : kMouseRightButton);
      // With a double-click time of 500 this adds 501 ms, and the shared step below one more, so
      // the press falls outside that time however soon the test sends it.
      Advance(doubleClick_.timeMs + 1);
      break;
    }
    case MouseMessage::LeftUp:
    case MouseMessage::RightUp: {
      const bool left = message == MouseMessage::LeftUp;
      event.kind = RawPointer::Kind::Release;
      event.button = left ? PointerButton::Left : PointerButton::Right;
      event.keyState = flags | (left ? kMouseLeftButton : kMouseRightButton);
      break;
    }
  }
  Advance(1);
  event.timeMs = nowMs_;
  Pointer(event);
}

void TestWindowHost::NcMouseMove(Point screen) {
  RawPointer event;
  event.root = screen;
  // Reverses the origin step of ClientToScreen: with the window at {100, 100}, screen {90, 105} is
  // window {-10, 5}. Negative values are valid here and mean a point left of or above the window.
  event.window = Point{screen.x - windowOrigin_.x, screen.y - windowOrigin_.y};
  Advance(1);
  event.timeMs = nowMs_;
  Pointer(event);
}

HitTestResult TestWindowHost::HitTest(Point screen) { return Core().HitTest(screen); }

void TestWindowHost::Tick(int id) { Core().Tick(id); }

void TestWindowHost::Resize() { Core().Resized(); }

void TestWindowHost::PressEnter() { PressKey(KeyPress{Key::Enter, 0}); }

void TestWindowHost::PressEscape() { PressKey(KeyPress{Key::Escape, 0}); }

void TestWindowHost::PressKey(const KeyPress& key) { Carry(Core().Key(key)); }

void TestWindowHost::Close() { Core().Close(); }

void TestWindowHost::SysCommand(int id) { Carry(Core().SysCommand(id)); }

Point TestWindowHost::ClientToWindow(int32_t x, int32_t y) const {
  const Insets& frame = Layout().frame;
  return Point{x + frame.left, y + frame.top};
}

Point TestWindowHost::ClientToScreen(int32_t x, int32_t y) const {
  const Point window = ClientToWindow(x, y);
  return Point{window.x + windowOrigin_.x, window.y + windowOrigin_.y};
}

// Empty until a client opens: a board tested on its own invalidates a window that has none.
Rect TestWindowHost::ClientRect() const { return core_ ? core_->ClientRect() : Rect{}; }

Rect TestWindowHost::WindowRect() const { return core_ ? core_->WindowRect() : Rect{}; }

Point TestWindowHost::ScreenToClient(Point screen) const { return Core().ScreenToClient(screen); }

bool TestWindowHost::Captured() const { return core_ != nullptr && core_->Captured(); }

void TestWindowHost::AppendSystemMenuSeparator() { systemMenu_.push_back(MenuEntry{}); }

void TestWindowHost::AppendSystemMenuItem(int id, std::u16string_view text) {
  systemMenu_.push_back(MenuEntry{id, std::u16string(text)});
}

void TestWindowHost::Invalidate() { Invalidate(ClientRect()); }

void TestWindowHost::Invalidate(const Rect& rect) {
  // Recorded exactly as asked, even when empty or outside the client; only the visible part
  // becomes pending.
  invalidated_.push_back(rect);
  const Rect visible = IntersectRect(rect, ClientRect());
  if (visible.IsEmpty()) return;
  // One bounding box stands for all the requests: {0, 0, 10, 10} and {50, 50, 60, 60} leave {0, 0,
  // 60, 60}, so the next paint also covers pixels neither named.
  pending_ = pending_ ? Union(*pending_, visible) : visible;
}

void TestWindowHost::SetWindowShape(const WindowShape& shape) {
  shape_ = shape;
  shapeBands_ = RoundRectRegion(shape);
}

bool TestWindowHost::InShape(int32_t x, int32_t y) const {
  // Without a shape nothing is masked.
  if (!shape_) return true;
  return std::any_of(shapeBands_.begin(), shapeBands_.end(),
                     [x, y](const Rect& band) { return PtInRect(band, x, y); });
}

Colour TestWindowHost::PixelAt(int32_t x, int32_t y) const {
  if (!InShape(x, y)) return kUnpainted;
  return window_->PixelAt(x, y);
}

Colour TestWindowHost::ClientPixelAt(int32_t x, int32_t y) const {
  const Point window = ClientToWindow(x, y);
  return PixelAt(window.x, window.y);
}

bool TestWindowHost::WritePng(const std::string& path) const {
  const Rect window = WindowRect();
  DrawingContext image(window.Width(), window.Height(), window_->Scale());
  // The mask is drawn on a copy, so window_ keeps the pixels outside the shape as they were
  // painted.
  image.CopyFrom(*window_, window, 0, 0);
  for (int32_t y = 0; y < window.bottom; ++y) {
    for (int32_t x = 0; x < window.right; ++x) {
      if (!InShape(x, y)) image.FillRect(Rect{x, y, x + 1, y + 1}, kUnpainted);
    }
  }
  return image.WritePng(path);
}

}  // namespace platform
