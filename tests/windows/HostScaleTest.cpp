// The real Win32 host in this process, moved to another display scale as Windows moves a window
// between monitors (WM_DPICHANGED): the suggested corner at the layout's own size, the client,
// the region, the paint's scale, the hit test and the pointer all on the new grid.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/DrawingContext.h"
#include "platform/WindowHost.h"
#include "platform/win/WinHost.h"

namespace {

using platform::HitTestResult;
using platform::MouseMessage;

constexpr wchar_t kClass[] = L"ZorvanHostScaleTest";

// A window of the game's size that records what the host hands it, and runs the steps one timer
// tick at a time, so each step's messages are handled before the next looks.
class ScaleClient : public platform::WindowClient {
 public:
  explicit ScaleClient(platform::WindowHost& host) : host_(host) {}

  platform::WindowLayout Layout() const override {
    return platform::WindowLayout{485, 299, platform::Insets{1, 1, 2, 2}, "Zorvan host scale"};
  }
  void OnInitDialog() override { host_.SetTimer(1, 20); }
  void OnSize() override {
    const Rect outer = host_.WindowRect();
    host_.SetWindowShape(platform::WindowShape{Rect{0, 0, outer.Width(), outer.Height()}, 7, 5});
    host_.Invalidate();
  }
  void OnNcPaint(platform::DrawingContext&, const Rect&) override {}
  void OnPaint(platform::DrawingContext& dc, const Rect&) override { paintedDpi = dc.ScaleDpi(); }
  void OnMouse(MouseMessage message, int32_t, int32_t x, int32_t y) override {
    if (message == MouseMessage::LeftDown) presses.push_back(Point{x, y});
  }
  void OnNcMouseMove(Point) override {}
  // The top 30 rows are the title strip, as the game's are.
  HitTestResult OnNcHitTest(Point client) override {
    return client.y < 30 ? HitTestResult::Caption : HitTestResult::Client;
  }
  void OnCaptureLost() override {}
  void OnTimer(int) override {
    HWND window = FindWindowW(kClass, nullptr);
    if (window == nullptr || step_ >= steps.size()) {
      host_.EndDialog(0);
      return;
    }
    steps[step_++](window);
  }
  bool OnSysCommand(int) override { return false; }
  void OnOK() override {}
  void OnCancel() override {}
  void OnKey(const platform::KeyPress&) override {}

  std::vector<void (*)(HWND)> steps;
  int paintedDpi = 0;
  std::vector<Point> presses;

 private:
  platform::WindowHost& host_;
  size_t step_ = 0;
};

// What each step saw, for the checks after the run.
struct Seen {
  RECT window{};
  RECT client{};
  RECT region{};
  SIZE scaled{};
  int paintedDpi = 0;
  LRESULT captionHit = 0;
  LRESULT clientHit = 0;
};
Seen seen;
ScaleClient* running = nullptr;

// The window's device edge of a client's logical row at 144 dpi: the nearer, a half up.
constexpr int kRow29 = 44;  // 29 * 1.5 = 43.5
constexpr int kRow30 = 45;

void MoveTo144(HWND window) {
  // A suggestion of another size: the host keeps its own, the one the layout rounds to.
  RECT suggested{100, 80, 100 + 700, 80 + 400};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  UpdateWindow(window);
}

void Look(HWND window) {
  GetWindowRect(window, &seen.window);
  GetClientRect(window, &seen.client);
  GetWindowRgnBox(window, &seen.region);
  SendMessageW(window, WM_GETDPISCALEDSIZE, 120, reinterpret_cast<LPARAM>(&seen.scaled));
  seen.paintedDpi = running->paintedDpi;
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  seen.captionHit =
      SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(corner.x + 300, corner.y + kRow29));
  seen.clientHit =
      SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(corner.x + 300, corner.y + kRow30));
  // Device pixel 45 of the client is its logical pixel 30, 46 too: a logical pixel is one or two.
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(45, 46));
  PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(45, 46));
}

void Nothing(HWND) {}

TEST(WinHostScale, FollowsWmDpiChangedOntoTheNewGrid) {
  std::string failure;
  const std::unique_ptr<platform::WindowHost> host =
      platform::CreateWinWindowHost("ZorvanHostScaleTest", &failure);
  ASSERT_NE(host, nullptr) << failure;
  ScaleClient client(*host);
  client.steps = {&MoveTo144, &Look, &Nothing};
  running = &client;
  host->RunModal(client);
  running = nullptr;

  EXPECT_EQ(seen.window.left, 100);
  EXPECT_EQ(seen.window.top, 80);
  // 488 x 302 logical: 732 x 453 device pixels, the client 485 x 299 as 728 x 449.
  EXPECT_EQ(seen.window.right - seen.window.left, 732);
  EXPECT_EQ(seen.window.bottom - seen.window.top, 453);
  EXPECT_EQ(seen.client.right, 728);
  EXPECT_EQ(seen.client.bottom, 449);
  // The shape leaves out the last logical column and row, 1.5 device pixels each, rounded.
  EXPECT_EQ(seen.region.right - seen.region.left, 730);
  EXPECT_EQ(seen.region.bottom - seen.region.top, 451);
  EXPECT_EQ(seen.scaled.cx, 610);
  EXPECT_EQ(seen.scaled.cy, 377);
  EXPECT_EQ(seen.paintedDpi, 144);
  EXPECT_EQ(seen.captionHit, HTCAPTION);
  EXPECT_EQ(seen.clientHit, HTCLIENT);
  ASSERT_EQ(client.presses.size(), 1u);
  EXPECT_EQ(client.presses[0].x, 30);
  EXPECT_EQ(client.presses[0].y, 30);
}

}  // namespace
