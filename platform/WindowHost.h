// The window as the dialog sees it: services it asks for, and the messages it receives.
// Two hosts implement it: the GTK window that runs the game and a headless one for tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AccessibleTree.h"
#include "platform/Keys.h"
#include "platform/Rect.h"

namespace platform {

class DrawingContext;

// How far the client area stands from each edge of the whole window.
struct Insets {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// The window a client asks for when its run opens: a fixed client size, the frame around it and
// the title.
struct WindowLayout {
  int32_t clientWidth = 0;
  int32_t clientHeight = 0;
  Insets frame;
  std::string title;

  int32_t WindowWidth() const { return clientWidth + frame.left + frame.right; }
  int32_t WindowHeight() const { return clientHeight + frame.top + frame.bottom; }
};

enum class MouseMessage { Move, LeftDown, LeftUp, RightDown, RightUp };

// What a point over the window is: the scene's client area, the caption that moves the
// window and opens the system menu, or whatever the host does by default.
enum class HitTestResult { Client, Caption, Default };

// How a modal run ended when the dialog ended it.
enum DialogResult : int { kDialogOk = 1, kDialogCancel = 2 };

// System menu entries the host provides; the dialog may append its own.
enum SysCommand : int { kSysCommandMinimize = 0xF020, kSysCommandClose = 0xF060 };

// A small modal box over the window: an icon, lines of text and one default button.
struct AboutBoxContent {
  std::u16string title;
  std::string iconPath;  // a PNG; a file that cannot be read shows no icon
  std::vector<std::u16string> lines;
  std::u16string button;
};

// A rounded rectangle in window coordinates: the window shows only the pixels inside it.
struct WindowShape {
  Rect bounds;
  int32_t ellipseWidth = 0;
  int32_t ellipseHeight = 0;

  friend bool operator==(const WindowShape& a, const WindowShape& b) {
    return a.bounds == b.bounds && a.ellipseWidth == b.ellipseWidth &&
           a.ellipseHeight == b.ellipseHeight;
  }
};

// Implemented by the dialog; the host calls it on the UI thread.
class WindowClient {
 public:
  virtual ~WindowClient() = default;

  // Asked once as the run opens, before any message.
  virtual WindowLayout Layout() const = 0;
  // The window exists but is not shown yet.
  virtual void OnInitDialog() = 0;
  virtual void OnSize() = 0;
  // outer is the whole window, origin at its top-left corner.
  virtual void OnNcPaint(DrawingContext& windowDC, const Rect& outer) = 0;
  // clientDC covers the client area; clipBox bounds what has to be repainted.
  virtual void OnPaint(DrawingContext& clientDC, const Rect& clipBox) = 0;
  // Flags carry the key state; x and y are client coordinates.
  virtual void OnMouse(MouseMessage message, int32_t flags, int32_t x, int32_t y) = 0;
  // The pointer over the frame or the caption, in client coordinates.
  virtual void OnNcMouseMove(Point client) = 0;
  virtual HitTestResult OnNcHitTest(Point client) = 0;
  // The pointer went to a popup, a box or another program: no release will come for a button
  // held now.
  virtual void OnCaptureLost() = 0;
  virtual void OnTimer(int id) = 0;
  // True when the dialog handled the command; otherwise the host does its default.
  virtual bool OnSysCommand(int id) = 0;
  // Enter, and Escape or closing the window.
  virtual void OnOK() = 0;
  virtual void OnCancel() = 0;
  // Every other key the window receives, while no menu or box has the keyboard.
  virtual void OnKey(const KeyPress& key) = 0;

  // Assistive technology: the name of what the window shows now, the controls of the active
  // screen, and the activate action on one of them. A client that describes nothing shows as
  // one unnamed area.
  virtual std::u16string AccessibleScreenName() const { return {}; }
  virtual std::vector<AccessibleNode> DescribeAccessible() const { return {}; }
  virtual void OnAccessibleAction(int /*id*/) {}

  // The desktop asks for high contrast, or no longer does: told once as the window opens,
  // before its first paint, and again whenever the setting changes.
  virtual void OnHighContrast(bool /*on*/) {}
};

// Implemented by a host; borrowed by the dialog and the board for the window's lifetime.
class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // Creates the window for client, runs it until the client ends the run, and returns the
  // dialog result or the quit code.
  virtual int RunModal(WindowClient& client) = 0;

  virtual Rect ClientRect() const = 0;
  // The whole window, origin at its top-left corner.
  virtual Rect WindowRect() const = 0;
  virtual Point ScreenToClient(Point screen) const = 0;

  virtual void SetWindowShape(const WindowShape& shape) = 0;
  // PNG files of one picture at several sizes; files that cannot be read are skipped.
  virtual void SetIcons(const std::vector<std::string>& pngPaths) = 0;
  virtual void AppendSystemMenuSeparator() = 0;
  // text marks its mnemonic with '&' ("&&" is a literal ampersand); choosing it sends id.
  virtual void AppendSystemMenuItem(int id, std::u16string_view text) = 0;

  // The whole client area.
  virtual void Invalidate() = 0;
  virtual void Invalidate(const Rect& rect) = 0;

  // A timer with an id that already runs is replaced.
  virtual void SetTimer(int id, int periodMs) = 0;
  virtual void KillTimer(int id) = 0;

  // Both end the modal run: the dialog's own end with a DialogResult, or the quit message.
  virtual void EndDialog(int result) = 0;
  virtual void PostQuit(int exitCode) = 0;

  // Opens an address with the desktop's default handler; false when none would take it.
  virtual bool OpenAddress(const std::string& uri) = 0;

  // Returns once the box is closed, by its button, Enter, Escape or the window's close. Timers
  // keep ticking meanwhile; the window takes no input until then.
  virtual void ShowAboutBox(const AboutBoxContent& content) = 0;

  // Assistive technology: the client's description has changed (screen, focus, names), and a
  // short text to be spoken now. A host without assistive technology ignores both.
  virtual void AccessibleTreeChanged() {}
  virtual void Announce(std::u16string_view /*text*/) {}
  // Whether the desktop says a screen reader is running, as the window opens.
  virtual bool ScreenReaderRunning() const { return false; }
};

}  // namespace platform
