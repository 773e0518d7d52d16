// A window host without a display: tests hand it raw input or the usual messages, which go
// through the same window core as on the real window, and read back what the dialog asked for
// and what it painted.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawingContext.h"
#include "platform/RawInput.h"
#include "platform/WindowCore.h"
#include "platform/WindowHost.h"

namespace platform {

class TestWindowHost : public WindowHost {
 public:
  // What the window's pixels read before anything paints them, and outside its shape.
  static constexpr Colour kUnpainted = Rgb(255, 0, 255);

  struct MenuEntry {
    int id = 0;  // 0 for a separator
    std::u16string text;
    friend bool operator==(const MenuEntry& a, const MenuEntry& b) {
      return a.id == b.id && a.text == b.text;
    }
  };

  // windowOrigin is where the window's top-left corner stands on the screen; scale is the
  // window's device pixels per logical pixel.
  explicit TestWindowHost(Point windowOrigin = {100, 100}, int scale = 1);
  ~TestWindowHost() override;

  // Stands in for the client's own client size, for tests of other window sizes; before Open.
  void SetClientSize(int32_t width, int32_t height) { clientSize_ = Point{width, height}; }
  void SetDoubleClick(DoubleClickSettings settings);
  // What the desktop is like: a screen reader running (before Open), a handler for addresses.
  void SetScreenReaderRunning(bool running) { screenReader_ = running; }
  void SetAddressesOpen(bool open) { addressesOpen_ = open; }
  // The desktop's high-contrast setting: before Open, what the window opens with; after, a
  // change the window is told of at once.
  void SetHighContrast(bool on);

  // Creates the window as a real host does: the client's layout, OnSize, then OnInitDialog.
  // client is borrowed until the host is destroyed or RunModal returns.
  void Open(WindowClient& client);
  // Runs in RunModal after Open, standing for the user's session.
  void SetSession(std::function<void(TestWindowHost&)> session) { session_ = std::move(session); }

  // Raw input, as the window system reports it; records what the core asks of the host.
  void Pointer(const RawPointer& event);
  void GrabBroken();
  // The host's clock for the raw events the calls below make; it only moves forward.
  uint32_t Now() const { return nowMs_; }
  void Advance(uint32_t ms) { nowMs_ += ms; }

  // Frame and whole client area, as when the window is first shown.
  void PaintWindow();
  // A client paint with this clip box; only the clip box reaches the window's pixels. What is
  // pending stays pending.
  void Paint(const Rect& clipBox);
  // Paints the bounding box of everything invalidated since the last paint, if anything.
  void PaintPending();
  bool HasPendingPaint() const { return pending_.has_value(); }
  // A pointer event at client (x, y) that the window turns into this message with these flags.
  // Each press comes long after the previous one, so that none makes a double click.
  void Mouse(MouseMessage message, int32_t flags, int32_t x, int32_t y);
  // A move to a screen point outside the client.
  void NcMouseMove(Point screen);
  HitTestResult HitTest(Point screen);
  void Tick(int id);
  void Resize();
  void PressEnter();
  void PressEscape();
  void PressKey(const KeyPress& key);
  // The window manager's close.
  void Close();
  // A system menu choice: the client first, then the host's default for its own entries.
  void SysCommand(int id);

  // Converts a point in client coordinates to the screen, for the messages that take screen points.
  Point ClientToScreen(int32_t x, int32_t y) const;
  // The same point in window coordinates.
  Point ClientToWindow(int32_t x, int32_t y) const;

  // What the client asked for.
  const std::vector<Rect>& Invalidated() const { return invalidated_; }
  void ClearInvalidated() { invalidated_.clear(); }
  // Live timers: id to period in milliseconds.
  const std::map<int, int>& Timers() const { return timers_; }
  bool Captured() const;
  bool Ended() const { return dialogResult_.has_value() || quitCode_.has_value(); }
  std::optional<int> DialogResultCode() const { return dialogResult_; }
  std::optional<int> QuitCode() const { return quitCode_; }
  bool Minimized() const { return minimized_; }
  const std::vector<std::string>& OpenedAddresses() const { return openedAddresses_; }
  const std::vector<MenuEntry>& SystemMenu() const { return systemMenu_; }
  const std::optional<WindowShape>& Shape() const { return shape_; }
  const std::vector<std::string>& Icons() const { return icons_; }
  // Every About box shown, in order; each returned at once as if closed with its button.
  const std::vector<AboutBoxContent>& AboutBoxes() const { return aboutBoxes_; }
  // Everything announced, in order, since the last clear; clearing lets the storage go too.
  const std::vector<std::u16string>& Announced() const { return announced_; }
  void ClearAnnounced() { announced_ = std::vector<std::u16string>(); }
  // What the core asked the host to do, in order, Minimize included.
  const std::vector<HostRequest>& Requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }
  const WindowLayout& Layout() const;

  // The painted window in window coordinates; kUnpainted outside the window's shape. At a scale
  // above 1, the top-left device pixel of each logical pixel.
  Colour PixelAt(int32_t x, int32_t y) const;
  Colour ClientPixelAt(int32_t x, int32_t y) const;
  bool WritePng(const std::string& path) const;

  // WindowHost
  int RunModal(WindowClient& client) override;
  Rect ClientRect() const override;
  Rect WindowRect() const override;
  Point ScreenToClient(Point screen) const override;
  void SetWindowShape(const WindowShape& shape) override;
  void SetIcons(const std::vector<std::string>& pngPaths) override { icons_ = pngPaths; }
  void AppendSystemMenuSeparator() override;
  void AppendSystemMenuItem(int id, std::u16string_view text) override;
  void Invalidate() override;
  void Invalidate(const Rect& rect) override;
  void SetTimer(int id, int periodMs) override { timers_[id] = periodMs; }
  void KillTimer(int id) override { timers_.erase(id); }
  void EndDialog(int result) override { dialogResult_ = result; }
  void PostQuit(int exitCode) override { quitCode_ = exitCode; }
  bool OpenAddress(const std::string& uri) override {
    openedAddresses_.push_back(uri);
    return addressesOpen_;
  }
  void ShowAboutBox(const AboutBoxContent& content) override { aboutBoxes_.push_back(content); }
  void Announce(std::u16string_view text) override { announced_.emplace_back(text); }
  void AccessibleTreeChanged() override { ++treeChanges_; }
  // How often the client said its description changed.
  int TreeChanges() const { return treeChanges_; }
  bool ScreenReaderRunning() const override { return screenReader_; }

 private:
  WindowCore& Core() const;
  void Carry(HostRequest request);
  bool InShape(int32_t x, int32_t y) const;

  Point windowOrigin_;
  int scale_;
  std::optional<Point> clientSize_;
  DoubleClickSettings doubleClick_;
  uint32_t nowMs_ = 1000;
  std::unique_ptr<WindowCore> core_;  // while a client is open
  std::function<void(TestWindowHost&)> session_;

  // The window's pixels: the one surface every paint lands on.
  std::unique_ptr<DrawingContext> window_;

  std::vector<Rect> invalidated_;
  std::optional<Rect> pending_;
  std::map<int, int> timers_;
  std::optional<int> dialogResult_;
  std::optional<int> quitCode_;
  bool minimized_ = false;
  std::vector<std::string> openedAddresses_;
  std::vector<MenuEntry> systemMenu_;
  std::optional<WindowShape> shape_;
  std::vector<Rect> shapeBands_;  // the shape's region, worked out once per shape
  std::vector<std::string> icons_;
  std::vector<AboutBoxContent> aboutBoxes_;
  std::vector<std::u16string> announced_;
  int treeChanges_ = 0;
  bool screenReader_ = false;
  bool highContrast_ = false;
  bool addressesOpen_ = true;
  std::vector<HostRequest> requests_;
};

}  // namespace platform
