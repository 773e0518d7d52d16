// What a picture file declares in its first bytes, and whether it runs to its end: the checks
// every drawing layer makes before it hands the bytes to a decoder.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class PictureKind { Png, Jpeg, Gif, Other };

// What a file's first bytes say it is and how large it declares itself. Read here rather than
// through the decoder library, which decodes a small file whole just to report its size.
struct PictureHeader {
  PictureKind kind = PictureKind::Other;
  int width = 0;
  int height = 0;
};

// Other for anything that is no PNG, JPEG or GIF, or declares a size beyond the limits.
PictureHeader ReadPictureHeader(const std::string& data);
// Whether a file of that kind runs, as far as its structure shows, to its end: decoders take a
// file cut short for a picture still coming, or pad it.
bool PictureIsComplete(const std::string& data, PictureKind kind);

}  // namespace platform
