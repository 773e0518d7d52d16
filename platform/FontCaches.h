// Letting go of the fonts and font matches that text drawing gathers for the whole process.
#pragma once

namespace platform {

// Drops the shared font map, and with it every font, font set and match cached in it, so that a
// clean exit leaves nothing of them behind; fontconfig's font list gets its own patterns back and
// the streamed face is closed. Text drawn afterwards builds the caches anew.
void ReleaseFontCaches();

}  // namespace platform
