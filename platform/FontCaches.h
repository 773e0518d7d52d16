// Starting, and letting go of, the fonts and font matches text drawing gathers for the process.
#pragma once

namespace platform {

// Makes the shared font map, which starts reading the system's font configuration on Pango's own
// thread: it then goes on beside the rest of the start instead of holding up the first text.
void StartFontSetUp();

// Drops the shared font map, and with it every font, font set and match cached in it, so that a
// clean exit leaves nothing of them behind. Text drawn afterwards builds the caches anew.
void ReleaseFontCaches();

}  // namespace platform
