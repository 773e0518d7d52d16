// The headless window host: message delivery, records of requests, and the painted pixels.
#include "platform/test/TestWindowHost.h"

#include <algorithm>
#include <cassert>

namespace platform {
namespace {

Rect Union(const Rect& a, const Rect& b) {
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

}  // namespace

TestWindowHost::TestWindowHost(int32_t clientWidth, int32_t clientHeight, Point windowOrigin,
                               int scale)
    : clientWidth_(clientWidth),
      clientHeight_(clientHeight),
      windowOrigin_(windowOrigin),
      frame_(std::make_unique<DrawingContext>(clientWidth + kFrameLeft + kFrameRight,
                                              clientHeight + kFrameTop + kFrameBottom, scale)),
      clientLayer_(std::make_unique<DrawingContext>(clientWidth, clientHeight, scale)),
      paintTarget_(std::make_unique<DrawingContext>(clientWidth, clientHeight, scale)) {
  frame_->FillRect(WindowRect(), kUnpainted);
  clientLayer_->FillRect(ClientRect(), kUnpainted);
}

TestWindowHost::~TestWindowHost() = default;

WindowClient& TestWindowHost::Client() const {
  assert(client_ != nullptr && "Open the window before delivering messages");
  return *client_;
}

void TestWindowHost::Open(WindowClient& client) {
  client_ = &client;
  client.OnSize();
  client.OnInitDialog();
}

int TestWindowHost::RunModal(WindowClient& client) {
  Open(client);
  if (session_) session_(*this);
  client_ = nullptr;
  if (dialogResult_) return *dialogResult_;
  return quitCode_.value_or(-1);
}

void TestWindowHost::PaintWindow() {
  pending_.reset();
  Client().OnNcPaint(*frame_, WindowRect());
  PaintClient(ClientRect());
}

void TestWindowHost::Paint(const Rect& clipBox) { PaintClient(clipBox); }

void TestWindowHost::PaintPending() {
  if (!pending_) return;
  const Rect clip = *pending_;
  // Validated before the paint, so what the paint invalidates waits for the next one.
  pending_.reset();
  PaintClient(clip);
}

void TestWindowHost::PaintClient(const Rect& clipBox) {
  const Rect clip = IntersectRect(clipBox, ClientRect());
  if (clip.IsEmpty()) return;
  // As on a window's paint, the client's drawing lands only inside the clip box.
  paintTarget_->ClipTo(clip);
  Client().OnPaint(*paintTarget_, clip);
  paintTarget_->ResetClip();
  // A real window lets a paint change only the pixels under its clip box.
  clientLayer_->CopyFrom(*paintTarget_, clip, clip.left, clip.top);
}

void TestWindowHost::Mouse(MouseMessage message, int32_t flags, int32_t x, int32_t y) {
  Client().OnMouse(message, flags, x, y);
}

void TestWindowHost::NcMouseMove(Point screen) { Client().OnNcMouseMove(screen); }

HitTestResult TestWindowHost::HitTest(Point screen) { return Client().OnNcHitTest(screen); }

void TestWindowHost::Tick(int id) { Client().OnTimer(id); }

void TestWindowHost::Resize() { Client().OnSize(); }

void TestWindowHost::PressEnter() { Client().OnOK(); }

void TestWindowHost::PressEscape() { Client().OnCancel(); }

void TestWindowHost::PressKey(const KeyPress& key) { Client().OnKey(key); }

void TestWindowHost::Close() { Client().OnCancel(); }

void TestWindowHost::SysCommand(int id) {
  if (Client().OnSysCommand(id)) return;
  if (id == kSysCommandMinimize) minimized_ = true;
  if (id == kSysCommandClose) Client().OnCancel();
}

Point TestWindowHost::ClientToScreen(int32_t x, int32_t y) const {
  return Point{x + windowOrigin_.x + kFrameLeft, y + windowOrigin_.y + kFrameTop};
}

Rect TestWindowHost::ClientRect() const { return Rect{0, 0, clientWidth_, clientHeight_}; }

Rect TestWindowHost::WindowRect() const {
  return Rect{0, 0, clientWidth_ + kFrameLeft + kFrameRight,
              clientHeight_ + kFrameTop + kFrameBottom};
}

Point TestWindowHost::ScreenToClient(Point screen) const {
  return Point{screen.x - windowOrigin_.x - kFrameLeft, screen.y - windowOrigin_.y - kFrameTop};
}

void TestWindowHost::AppendSystemMenuSeparator() { systemMenu_.push_back(MenuEntry{}); }

void TestWindowHost::AppendSystemMenuItem(int id, std::u16string_view text) {
  systemMenu_.push_back(MenuEntry{id, std::u16string(text)});
}

void TestWindowHost::Invalidate() { Invalidate(ClientRect()); }

void TestWindowHost::Invalidate(const Rect& rect) {
  invalidated_.push_back(rect);
  const Rect visible = IntersectRect(rect, ClientRect());
  if (visible.IsEmpty()) return;
  pending_ = pending_ ? Union(*pending_, visible) : visible;
}

Colour TestWindowHost::PixelAt(int32_t x, int32_t y) const {
  if (PtInRect(OffsetRect(ClientRect(), kFrameLeft, kFrameTop), x, y)) {
    return clientLayer_->PixelAt(x - kFrameLeft, y - kFrameTop);
  }
  return frame_->PixelAt(x, y);
}

bool TestWindowHost::WritePng(const std::string& path) const {
  const Rect window = WindowRect();
  DrawingContext image(window.Width(), window.Height(), frame_->Scale());
  image.CopyFrom(*frame_, window, 0, 0);
  image.CopyFrom(*clientLayer_, ClientRect(), kFrameLeft, kFrameTop);
  return image.WritePng(path);
}

}  // namespace platform
