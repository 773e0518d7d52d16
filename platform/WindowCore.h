// Everything the window does between the window system and the dialog, in no toolkit's terms:
// pointer routing with the dialog's hit test, capture and double clicks, the dialog's keys,
// the system commands' defaults, and painting the frame and the client into one surface. Both
// hosts feed it raw input and carry out what it asks of them.
#pragma once

#include <cstdint>

#include "platform/DoubleClick.h"
#include "platform/Keys.h"
#include "platform/RawInput.h"
#include "platform/WindowHost.h"

namespace platform {

class DrawingContext;

class WindowCore {
 public:
  // client is borrowed for the run; layout is what it asked for.
  WindowCore(WindowClient& client, WindowLayout layout, DoubleClickSettings doubleClick);

  const WindowLayout& Layout() const { return layout_; }
  Rect ClientRect() const { return Rect{0, 0, layout_.clientWidth, layout_.clientHeight}; }
  Rect WindowRect() const { return Rect{0, 0, layout_.WindowWidth(), layout_.WindowHeight()}; }
  // The client area within the whole window.
  Rect ClientInWindow() const {
    return OffsetRect(ClientRect(), layout_.frame.left, layout_.frame.top);
  }

  // The window exists with its size: the size message, then the dialog's initialisation.
  void Open();
  void Resized() { client_.OnSize(); }

  HostRequest Pointer(const RawPointer& event);
  // Another program or the window manager took the pointer grab away.
  void GrabBroken() { captured_ = false; }
  void SetCapture() { captured_ = true; }
  void ReleaseCapture() { captured_ = false; }
  bool Captured() const { return captured_; }
  void SetDoubleClick(DoubleClickSettings settings) { doubleClick_.SetSettings(settings); }

  // From the window origin the last pointer event reported; no question to the window system.
  Point ScreenToClient(Point screen) const;
  // Where the window's top-left corner stands, for a host that knows it before any event.
  void SetWindowOrigin(Point origin) { windowOrigin_ = origin; }

  HitTestResult HitTest(Point screen) { return client_.OnNcHitTest(screen); }
  void Tick(int id) { client_.OnTimer(id); }

  // A key the host told apart; Key::Other never comes here.
  HostRequest Key(const KeyPress& key);
  // A system command: the dialog first, then the defaults of the window's own entries.
  HostRequest SysCommand(int id);
  // The window manager's close.
  void Close() { client_.OnCancel(); }
  // The desktop's high-contrast setting, as the window opens and at every change.
  void HighContrast(bool on) { client_.OnHighContrast(on); }

  // Paints what clipBox (window coordinates) covers straight into window, a surface of the
  // whole window: the frame when the box reaches it, then the client through a view of it.
  void Paint(DrawingContext& window, const Rect& clipBox);

 private:
  bool InClient(HitTestResult hit, Point client) const;
  // A button pressed or released outside the client.
  HostRequest CaptionButton(PointerButton button, bool press, HitTestResult hit);

  WindowClient& client_;
  WindowLayout layout_;
  DoubleClick doubleClick_;
  Point windowOrigin_;
  bool captured_ = false;
  bool rightClickOnCaption_ = false;  // the right button went down on the title strip
};

}  // namespace platform
