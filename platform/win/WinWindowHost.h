// The game's window on Win32: one borderless popup of the game's own class, with the taskbar
// button, system menu and rounded region of a dialog. A thin translator: messages go to the window
// core as raw input, and it carries out what the core asks (the system's move, the system menu,
// minimise).
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/WindowCore.h"
#include "platform/WindowHost.h"
#include "platform/win/UiaProvider.h"
#include "platform/win/WinHighContrast.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinSystemMenu.h"
#include "platform/win/WinTimers.h"

namespace platform {

class WinWindowHost : public WindowHost {
 public:
  // className is registered with WindowProc and the program's icon.
  explicit WinWindowHost(std::wstring className);
  ~WinWindowHost() override;
  WinWindowHost(const WinWindowHost&) = delete;
  WinWindowHost& operator=(const WinWindowHost&) = delete;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  int RunModal(WindowClient& client) override;
  Rect ClientRect() const override;
  Rect WindowRect() const override;
  Point ScreenToClient(Point screen) const override;
  void SetWindowShape(const WindowShape& shape) override;
  void SetIcons(const std::vector<std::string>& pngPaths) override;
  void AppendSystemMenuSeparator() override { menu_.AppendSeparator(); }
  void AppendSystemMenuItem(int id, std::u16string_view text) override {
    menu_.AppendItem(id, text);
  }
  void Invalidate() override;
  void Invalidate(const Rect& rect) override;
  void SetTimer(int id, int periodMs) override { timers_.Set(id, periodMs); }
  void KillTimer(int id) override { timers_.Kill(id); }
  void EndDialog(int result) override { EndRun(result); }
  void PostQuit(int exitCode) override { EndRun(exitCode); }
  bool OpenAddress(const std::string& uri) override;
  void ShowAboutBox(const AboutBoxContent& content) override;
  void AccessibleTreeChanged() override;
  void Announce(std::u16string_view text) override;
  bool ScreenReaderRunning() const override;

 private:
  bool CreateGameWindow();
  void RunMessages();
  void EndRun(int result);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window_, message, wParam, lParam);
  }
  // Messages grouped by what they are about.
  LRESULT OnPointer(const RawPointer& event, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnKey(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
  LRESULT OnHitTest(LPARAM lParam);
  void OnNcCalcSize(LPARAM lParam) const;
  // A new scale for the window, suggested where it should stand.
  void OnDpiChanged(UINT dpi, const RECT& suggested);
  // Tells the core when the system's high-contrast setting has changed.
  void FollowHighContrast();
  void PaintClient();
  void PaintFrame();
  // Does what the core asked; at is the triggering message's point on the screen.
  void Carry(HostRequest request, POINT at);
  // Takes or frees the system's capture as the core's says.
  void FollowCapture();
  // Asks for WM_MOUSELEAVE or WM_NCMOUSELEAVE once the pointer leaves that part of the window.
  void TrackLeave(bool nonClient);
  WindowPlacement Placement() const;
  // The window's size in device pixels at dpi.
  SIZE DeviceSize(UINT dpi) const;
  // A logical point of the window in device pixels from its corner.
  POINT DeviceInWindow(Point logical) const;

  std::wstring className_;
  bool com_;               // this thread's COM, ended with the host
  HWND window_ = nullptr;  // owned while a run lasts
  WinSystemMenu menu_{nullptr};
  WinTimers timers_;
  std::unique_ptr<WindowCore> core_;  // while a run lasts
  std::unique_ptr<UiaProvider> uia_;  // while the window lasts
  bool open_ = false;                 // the core has opened: messages reach the client
  int dpi_ = 96;  // device pixels per 96 logical ones: read as the window opens, then followed
  WinHighContrast highContrast_;
  bool trackingClientLeave_ = false;
  bool trackingFrameLeave_ = false;
  bool ended_ = false;
  int result_ = -1;
};

}  // namespace platform
