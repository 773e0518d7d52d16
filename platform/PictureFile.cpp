// What a picture file's first bytes say, and whether the file is whole, read without decoding it.
#include "platform/PictureFile.h"

namespace platform {
namespace {

// Larger declared sizes are refused before anything is allocated for them.
constexpr int kMaxSide = 16384;
constexpr int64_t kMaxPixels = int64_t{64} * 1024 * 1024;

int BigEndian16(const std::string& data, size_t at) {
  return static_cast<uint8_t>(data[at]) << 8 | static_cast<uint8_t>(data[at + 1]);
}

int LittleEndian16(const std::string& data, size_t at) {
  return static_cast<uint8_t>(data[at + 1]) << 8 | static_cast<uint8_t>(data[at]);
}

// A negative 32-bit size comes out negative and is refused with the other insane sizes.
int BigEndian32(const std::string& data, size_t at) {
  return static_cast<int>(static_cast<uint32_t>(BigEndian16(data, at)) << 16 |
                          static_cast<uint32_t>(BigEndian16(data, at + 2)));
}

// The size is in the frame header, after any number of segments; markers without a length
// (restarts, fill bytes) carry no payload to skip.
PictureHeader JpegHeader(const std::string& data) {
  size_t at = 2;
  while (at + 4 <= data.size()) {
    if (static_cast<uint8_t>(data[at]) != 0xFF) return {};
    const auto marker = static_cast<uint8_t>(data[at + 1]);
    if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
      at += marker == 0xFF ? 1 : 2;
      continue;
    }
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > data.size()) return {};
      return PictureHeader{PictureKind::Jpeg, BigEndian16(data, at + 7), BigEndian16(data, at + 5)};
    }
    at += 2 + static_cast<size_t>(BigEndian16(data, at + 2));
  }
  return {};
}

PictureHeader ReadDeclaredHeader(const std::string& data) {
  if (data.size() >= 24 && data.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0 &&
      data.compare(12, 4, "IHDR") == 0) {
    return PictureHeader{PictureKind::Png, BigEndian32(data, 16), BigEndian32(data, 20)};
  }
  if (data.size() >= 10 &&
      (data.compare(0, 6, "GIF87a") == 0 || data.compare(0, 6, "GIF89a") == 0)) {
    return PictureHeader{PictureKind::Gif, LittleEndian16(data, 6), LittleEndian16(data, 8)};
  }
  if (data.size() >= 3 && data.compare(0, 3, "\xFF\xD8\xFF") == 0) return JpegHeader(data);
  return {};
}

// The PNG decoder reads progressively and takes a file cut short for a picture still coming, so a
// PNG counts as whole only when its chunks run, each within the file, to the end chunk.
bool PngIsComplete(const std::string& data) {
  size_t at = 8;
  while (at + 12 <= data.size()) {
    if (data.compare(at + 4, 4, "IEND") == 0) return true;
    const auto length = static_cast<uint32_t>(BigEndian32(data, at));
    if (length > data.size() - at - 12) return false;
    at += 12 + size_t{length};
  }
  return false;
}

bool SizeIsSane(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         int64_t{width} * height <= kMaxPixels;
}

// The JPEG decoder pads a cut-off file with grey rather than failing, so a JPEG counts as whole
// only when an end-of-image marker follows its last start-of-scan marker. Entropy-coded data
// never holds either marker, because every 0xFF byte in it is followed by 0x00 or a restart code.
bool JpegIsComplete(const std::string& data) {
  const size_t endOfImage = data.rfind("\xFF\xD9");
  const size_t startOfScan = data.rfind("\xFF\xDA");
  return endOfImage != std::string::npos && startOfScan != std::string::npos &&
         endOfImage > startOfScan;
}

}  // namespace

PictureHeader ReadPictureHeader(const std::string& data) {
  const PictureHeader header = ReadDeclaredHeader(data);
  return SizeIsSane(header.width, header.height) ? header : PictureHeader{};
}

bool PictureIsComplete(const std::string& data, PictureKind kind) {
  if (kind == PictureKind::Png) return PngIsComplete(data);
  if (kind == PictureKind::Jpeg) return JpegIsComplete(data);
  return kind == PictureKind::Gif;
}

}  // namespace platform
