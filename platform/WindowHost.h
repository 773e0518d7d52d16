// The window as the dialog sees it: services it asks for, and the messages it receives.
// Two hosts implement it: the GTK window that runs the game and a headless one for tests.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Rect.h"

namespace platform {

class DrawingContext;

struct Point {
  int32_t x = 0;
  int32_t y = 0;
};

enum class MouseMessage { Move, LeftDown, LeftUp, RightDown, RightUp };

// What a point over the window is: the scene's client area, the caption that moves the
// window and opens the system menu, or whatever the host does by default.
enum class HitTestResult { Client, Caption, Default };

// Implemented by the dialog; the host calls it on the UI thread.
class WindowClient {
 public:
  virtual ~WindowClient() = default;

  virtual void OnInitDialog() = 0;
  virtual void OnSize() = 0;
  // outer is the whole window, origin at its top-left corner.
  virtual void OnNcPaint(DrawingContext& windowDC, const Rect& outer) = 0;
  // clientDC covers the client area; clipBox bounds what has to be repainted.
  virtual void OnPaint(DrawingContext& clientDC, const Rect& clipBox) = 0;
  // Flags carry the key state; x and y are client coordinates.
  virtual void OnMouse(MouseMessage message, int32_t flags, int32_t x, int32_t y) = 0;
  virtual void OnNcMouseMove(Point screen) = 0;
  virtual HitTestResult OnNcHitTest(Point screen) = 0;
  virtual void OnTimer(int id) = 0;
  // True when the dialog handled the command; otherwise the host does its default.
  virtual bool OnSysCommand(int id) = 0;
};

// Implemented by a host; borrowed by the dialog and the board for the window's lifetime.
class WindowHost {
 public:
  virtual ~WindowHost() = default;

  virtual Rect ClientRect() const = 0;
  virtual Point ScreenToClient(Point screen) const = 0;

  virtual void Invalidate() = 0;
  virtual void Invalidate(const Rect& rect) = 0;

  // A timer with an id that already runs is replaced.
  virtual void SetTimer(int id, int periodMs) = 0;
  virtual void KillTimer(int id) = 0;

  virtual void SetCapture() = 0;
  virtual void ReleaseCapture() = 0;

  // Ends the modal run; the program exits with exitCode.
  virtual void PostQuit(int exitCode) = 0;

  // Opens an address with the desktop's default handler; failures are silent.
  virtual void OpenAddress(const std::string& uri) = 0;
};

}  // namespace platform
