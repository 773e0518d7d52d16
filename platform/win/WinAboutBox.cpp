// Filling template 100: the texts, the icon, more lines than its two, and the box's place.
#include "platform/win/WinAboutBox.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win/AboutLayout.h"
#include "platform/win/ResourceIds.h"
#include "platform/win/WinText.h"

namespace platform {
namespace {

// The template's controls, found in their tab order: their ids are all -1 but the button's.
struct TemplateControls {
  HWND icon = nullptr;
  std::vector<HWND> lines;
  HWND button = nullptr;
};

// Walks the box's direct children in z-order, which is also their tab order, so the lines come out
// in the order in which the text is to fill them. Every child that is neither the button nor an
// icon counts as a line.
TemplateControls FindControls(HWND box) {
  TemplateControls controls;
  controls.button = GetDlgItem(box, IDOK);
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (child == controls.button) continue;
    // The type is a number in the low bits of the style, beside flags such as WS_CHILD, so it has
    // to be masked out before comparing.
    if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      controls.icon = child;
    } else {
      controls.lines.push_back(child);
    }
  }
  return controls;
}

Rect PlaceOf(HWND control, HWND box) {
  RECT r;
  GetWindowRect(control, &r);
  // The rectangle is passed as two points, its top left and bottom right corners, and goes from
  // screen to the box's client coordinates, which MoveWindow expects for a child.
  MapWindowPoints(HWND_DESKTOP, box, reinterpret_cast<POINT*>(&r), 2);
  return Rect{r.left, r.top, r.right, r.bottom};
}

// Must run before anything is added or moved, as it records the template as it was loaded. It
// needs two lines, and at() throws if there are fewer. With tops at 10 and 24 the pitch is 14.
AboutTemplate TemplateOf(HWND box, const TemplateControls& controls) {
  AboutTemplate places;
  places.icon = PlaceOf(controls.icon, box);
  places.firstLine = PlaceOf(controls.lines.at(0), box);
  places.linePitch = PlaceOf(controls.lines.at(1), box).top - places.firstLine.top;
  places.button = PlaceOf(controls.button, box);
  RECT client;
  GetClientRect(box, &client);
  places.width = client.right;
  places.height = client.bottom;
  return places;
}

int32_t TextWidth(HWND box, const std::wstring& text) {
  HDC dc = GetDC(box);
  // A fresh DC has the system's default font, which would give widths that don't fit the dialog's
  // own.
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
  RECT r{0, 0, 0, 0};
  // DT_CALCRECT only measures and draws nothing. DT_NOPREFIX gives an ampersand its own width
  // instead of taking it as an underline mark.
  DrawTextW(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  // The dialog's font must be out of the DC before the DC is given back.
  SelectObject(dc, previous);
  ReleaseDC(box, dc);
  return r.right - r.left;
}

// A line beyond the template's two, made like its second and after it in the tab order.
HWND AddLine(HWND box, HWND after) {
  // The copied style brings the child and visible flags along with the alignment. Size and place
  // stay zero until Fill moves the line.
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(after, GWL_STYLE));
  HWND line = CreateWindowExW(0, L"STATIC", L"", style, 0, 0, 0, 0, box,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(-1)),
                              GetModuleHandleW(nullptr), nullptr);
  // A new control doesn't take over its parent's font, and without this the line would not match
  // the width TextWidth measured.
  SendMessageW(line, WM_SETFONT, SendMessageW(box, WM_GETFONT, 0, 0), FALSE);
  SetWindowPos(line, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return line;
}

void Move(HWND control, const Rect& place) {
  MoveWindow(control, place.left, place.top, place.Width(), place.Height(), FALSE);
}

// The box's frame around its new client size, centred on the owner's window and kept on the
// owner's monitor.
void SizeAndCentre(HWND box, int32_t width, int32_t height) {
  // Starts from the client size and grows outwards: if the borders take 8 on each side, a width of
  // 300 becomes -8 to 308, a frame of 316.
  RECT frame{0, 0, width, height};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)));
  const int frameWidth = frame.right - frame.left;
  const int frameHeight = frame.bottom - frame.top;
  HWND owner = GetWindow(box, GW_OWNER);
  RECT under{0, 0, 0, 0};
  GetWindowRect(owner, &under);
  MONITORINFO monitor{};
  // GetMonitorInfoW fails unless the size is filled in first.
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  // An owner from 100 to 900 and a frame of 300 give 100 + (800 - 300) / 2 = 350.
  int x = under.left + (under.right - under.left - frameWidth) / 2;
  int y = under.top + (under.bottom - under.top - frameHeight) / 2;
  // The outer max wins, so a box wider than the work area keeps its left edge in view and runs
  // over on the right. In a work area from 0 to 1920, a frame of 300 wanted at 1800 moves back to
  // 1620.
  x = std::max<int>(work.left, std::min<int>(x, work.right - frameWidth));
  y = std::max<int>(work.top, std::min<int>(y, work.bottom - frameHeight));
  SetWindowPos(box, nullptr, x, y, frameWidth, frameHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The order matters: measure the template, add the lines that are lacking, set and measure the
// texts, and only then place the controls, because the places depend on the widths.
void Fill(HWND box, const AboutBoxContent& content) {
  SetWindowTextW(box, Wide(content.title).c_str());
  TemplateControls controls = FindControls(box);
  const AboutTemplate places = TemplateOf(box, controls);
  // Each new line goes after the one added before it, so the order holds; four lines of content
  // add two. back() is valid because TemplateOf has already required two lines.
  while (controls.lines.size() < content.lines.size()) {
    controls.lines.push_back(AddLine(box, controls.lines.back()));
  }
  std::vector<int32_t> widths;
  for (size_t i = 0; i < controls.lines.size(); ++i) {
    const std::wstring text = i < content.lines.size() ? Wide(content.lines[i]) : std::wstring();
    SetWindowTextW(controls.lines[i], text.c_str());
    // Only lines with content get a width, so one line of content yields one width, and the
    // template's second line is emptied and hidden.
    if (i < content.lines.size()) {
      widths.push_back(TextWidth(box, text));
    } else {
      ShowWindow(controls.lines[i], SW_HIDE);
    }
  }
  const bool withIcon = !content.iconPath.empty();
  if (!withIcon) ShowWindow(controls.icon, SW_HIDE);
  const AboutPlaces placed = PlaceAboutBox(places, withIcon, widths);
  for (size_t i = 0; i < placed.lines.size(); ++i) Move(controls.lines[i], placed.lines[i]);
  SetWindowTextW(controls.button, Wide(content.button).c_str());
  Move(controls.button, placed.button);
  SizeAndCentre(box, placed.width, placed.height);
}

INT_PTR CALLBACK AboutProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // The pointer is the one RunAboutBox passed in. It is read here and not kept.
      Fill(box, *reinterpret_cast<const AboutBoxContent*>(lParam));
      // The default button takes the focus, so Enter answers it.
      return TRUE;
    case WM_COMMAND:
      // OK, and Cancel for Escape and the close box: either ends the box, and nothing depends on
      // which.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        // EndDialog only marks the box as finished; it is destroyed after this procedure has
        // returned.
        EndDialog(box, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    default:
      // FALSE leaves the message to the dialog manager's own handling.
      return FALSE;
  }
}

}  // namespace

// Modal: the call returns once the box has ended, so content outlives every use of its address.
// The box's result is dropped.
void RunAboutBox(HWND owner, const AboutBoxContent& content) {
  DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ZORVAN_ABOUT_TEMPLATE), owner,
                  AboutProc, reinterpret_cast<LPARAM>(&content));
}

}  // namespace platform
