// Lets cairo read one family's font files with pread instead of mapping them.
#pragma once

#include <pango/pango.h>

#include <string>
#include <vector>

namespace platform {

// On a font map's first call, streams the first of families that fontconfig has installed: its
// own patterns in fontconfig's font list are swapped for duplicates that carry a FreeType face
// reading the same file and index through pread, so cairo loads its glyphs without mapping the
// file, while matching, fallback fonts and the shaper stay as they are. Must run before Pango
// first lists families or loads a font from the map, since Pango copies the font list then; a
// later call changes nothing. The swap is undone and the faces closed when the font map goes.
void StreamFirstInstalledFamily(PangoFontMap* fontMap, const std::vector<std::string>& families);

}  // namespace platform
