// Watches for a top-level window with a given title and prints, in milliseconds from a given
// start, when it became viewable and when its title strip first showed the title tan: the
// first painted frame of the game and of the minimal window alike.
// Usage: bench_first_frame TITLE START_NS (CLOCK_REALTIME nanoseconds, as `date +%s%N` prints)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "res/GameFacts.h"

namespace {

// A client pixel of the title strip that no text or picture covers, inside the 1-pixel frame.
constexpr int kProbeX = 1 + 400;
constexpr int kProbeY = 1 + 2;
constexpr long long kGiveUpMs = 10000;

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The viewable child of the root with exactly this title; 0 while there is none.
Window FindViewable(Display* display, const char* title) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
    return 0;
  }
  Window found = 0;
  for (unsigned int i = 0; found == 0 && i < count; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) == 0 || name == nullptr) continue;
    XWindowAttributes attributes{};
    if (std::strcmp(name, title) == 0 && XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable) {
      found = children[i];
    }
    XFree(name);
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool ShowsTitleTan(Display* display, Window window) {
  XImage* image = XGetImage(display, window, kProbeX, kProbeY, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  // Only red, green and blue: a window with an alpha channel also reports its alpha.
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFUL;
  XDestroyImage(image);
  const facts::Rgb8 tan = facts::kTitleTan;
  return pixel == (static_cast<unsigned long>(tan.red) << 16 |
                   static_cast<unsigned long>(tan.green) << 8 | tan.blue);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s TITLE START_NS\n", argv[0]);
    return 2;
  }
  const long long start = std::atoll(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  // A window that goes away mid-query is not an error here; it is looked for again.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  long long mapped = -1;
  Window window = 0;
  while ((NowNs() - start) / 1000000 < kGiveUpMs) {
    if (window == 0 && (window = FindViewable(display, argv[1])) != 0) {
      mapped = (NowNs() - start) / 1000000;
    }
    if (window != 0 && ShowsTitleTan(display, window)) {
      std::printf("%lld %lld\n", mapped, (NowNs() - start) / 1000000);
      XCloseDisplay(display);
      return 0;
    }
    const timespec pause{0, 1000000};
    nanosleep(&pause, nullptr);
  }
  std::fprintf(stderr, "window '%s' showed no painted frame\n", argv[1]);
  XCloseDisplay(display);
  return 1;
}
