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

  // A left press in the client captures the pointer, so moves and the release keep coming from
  // beyond the window's edges; its release, or any message that shows it up, frees it.
  HostRequest Pointer(const RawPointer& event);
  // Another program or the window manager took the pointer grab away.
  void GrabBroken() { LoseCapture(); }
  bool Captured() const { return captured_; }
  void SetDoubleClick(DoubleClickSettings settings) { doubleClick_.SetSettings(settings); }

  // From the window origin the last pointer event reported; no question to the window system.
  Point ScreenToClient(Point screen) const;
  // Where the window's top-left corner stands, for a host that knows it before any event.
  void SetWindowOrigin(Point origin) { windowOrigin_ = origin; }

  HitTestResult HitTest(Point screen) { return client_.OnNcHitTest(ScreenToClient(screen)); }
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
  // A popup or another program has the pointer now; the client hears it.
  void LoseCapture();
  // The menus take the pointer as they open.
  HostRequest Popping(HostRequest request);
  // A button pressed or released outside the client.
  HostRequest CaptionButton(PointerButton button, bool press, HitTestResult hit);

  WindowClient& client_;
  WindowLayout layout_;
  DoubleClick doubleClick_;
  Point windowOrigin_;
  bool captured_ = false;
  bool pointerInside_ = false;        // the last pointer message came from inside the window
  bool rightClickOnCaption_ = false;  // the right button went down on the title strip
};

}  // namespace platform
