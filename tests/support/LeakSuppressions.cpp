// What LeakSanitizer sees at the exit of a test program: the font caches are let go first, and
// only fontconfig's loading of its configuration is suppressed.

#include "platform/FontCaches.h"

namespace {

// Runs among the static destructors, which come before the sanitizer's own exit check.
struct FontCachesReleasedAtExit {
  ~FontCachesReleasedAtExit() { platform::ReleaseFontCaches(); }
  FontCachesReleasedAtExit() = default;
  FontCachesReleasedAtExit(const FontCachesReleasedAtExit&) = delete;
  FontCachesReleasedAtExit& operator=(const FontCachesReleasedAtExit&) = delete;
};
const FontCachesReleasedAtExit kReleaseFontCaches;

}  // namespace

// A suppression matches a stack if any one frame matches, so each names only an entry point
// under which nothing of ours runs: Pango has fontconfig load its configuration on a thread of
// its own, and the C library can lose a thread's attribute buffer when that thread starts while
// the sanitizer records it. System libraries keep no frame pointers, so only full unwinding sees
// those frames at all.
// The names are the sanitizer runtime's hooks.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:FcInitLoadConfigAndFonts\nleak:__pthread_getattr_np\n";
}
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
// NOLINTEND(bugprone-reserved-identifier)
