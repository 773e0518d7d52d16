// Sends one input through the X server's test extension and prints, in milliseconds, how long the
// display took to show its answer: a new top-level window painted in a given colour (a menu, a
// dialog), or a screen pixel turned a given colour (a new screen of the window under the pointer).
// Usage: bench_input_latency (key KEYS | click) (window RRGGBB DX DY | pixel RRGGBB X Y)
//   KEYS as xdotool writes them ("alt+space", "a"); click presses and releases the first button
//   where the pointer is; DX DY are inside the new window, X Y on the screen.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr long long kGiveUpNs = 10'000'000'000LL;
// A popup menu is wider than this; GTK's own helper windows are smaller.
constexpr int kLeastWidth = 50;

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

std::set<Window> ViewableTopLevels(Display* display) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::set<Window> viewable;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
    return viewable;
  }
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable && attributes.width > kLeastWidth) {
      viewable.insert(children[i]);
    }
  }
  if (children != nullptr) XFree(children);
  return viewable;
}

bool PixelIs(Display* display, Window window, int x, int y, unsigned long rgb) {
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  // Only red, green and blue: a window with an alpha channel also reports its alpha.
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFUL;
  XDestroyImage(image);
  return pixel == rgb;
}

// Presses the keys of "mod+mod+key" in order and releases them in reverse.
bool SendKeys(Display* display, const std::string& keys) {
  std::vector<KeyCode> codes;
  for (size_t start = 0; start <= keys.size();) {
    size_t end = keys.find('+', start);
    if (end == std::string::npos) end = keys.size();
    std::string name = keys.substr(start, end - start);
    if (name == "alt") name = "Alt_L";
    if (name == "ctrl") name = "Control_L";
    if (name == "shift") name = "Shift_L";
    const KeySym symbol = XStringToKeysym(name.c_str());
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0) return false;
    codes.push_back(code);
    start = end + 1;
  }
  for (const KeyCode code : codes) XTestFakeKeyEvent(display, code, True, CurrentTime);
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
    XTestFakeKeyEvent(display, *code, False, CurrentTime);
  }
  return true;
}

void Usage(const char* program) {
  std::fprintf(stderr, "usage: %s (key KEYS | click) (window RRGGBB DX DY | pixel RRGGBB X Y)\n",
               program);
}

}  // namespace

int main(int argc, char** argv) {
  const bool isKey = argc == 7 && std::strcmp(argv[1], "key") == 0;
  const bool isClick = argc == 6 && std::strcmp(argv[1], "click") == 0;
  const char* const* watch = argv + (isKey ? 3 : 2);
  if (!(isKey || isClick) ||
      (std::strcmp(watch[0], "window") != 0 && std::strcmp(watch[0], "pixel") != 0)) {
    Usage(argv[0]);
    return 2;
  }
  const bool newWindow = std::strcmp(watch[0], "window") == 0;
  const unsigned long colour = std::strtoul(watch[1], nullptr, 16);
  const int x = std::atoi(watch[2]);
  const int y = std::atoi(watch[3]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  // A window that goes away mid-query is not an error here; it is looked at again.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const std::set<Window> before = ViewableTopLevels(display);

  const long long start = NowNs();
  if (isKey) {
    if (!SendKeys(display, argv[2])) {
      std::fprintf(stderr, "no key for '%s'\n", argv[2]);
      return 2;
    }
  } else {
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
  }
  XFlush(display);

  while (NowNs() - start < kGiveUpNs) {
    bool shown = false;
    if (newWindow) {
      for (const Window window : ViewableTopLevels(display)) {
        if (before.count(window) == 0 && PixelIs(display, window, x, y, colour)) shown = true;
      }
    } else {
      shown = PixelIs(display, DefaultRootWindow(display), x, y, colour);
    }
    if (shown) {
      std::printf("%.1f\n", static_cast<double>(NowNs() - start) / 1e6);
      XCloseDisplay(display);
      return 0;
    }
    const timespec pause{0, 500'000};
    nanosleep(&pause, nullptr);
  }
  std::fprintf(stderr, "no answer in colour %06lx after the input\n", colour);
  XCloseDisplay(display);
  return 1;
}
