// Decodes PNG, JPEG and GIF files with WIC into the DIB section behind a Bitmap, and keeps a
// picture's double-size pixels beside it.
#include "platform/Bitmap.h"

#include <cstring>
#include <limits>
#include <utility>

#include "platform/PictureFile.h"
#include "platform/Utf8.h"
#include "platform/gdi/BitmapImpl.h"
#include "platform/gdi/PictureDecoder.h"

namespace platform {
namespace {

// Closes the file handle it holds.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  // CreateFileW reports failure as INVALID_HANDLE_VALUE rather than null, so that is the value
  // with nothing to close.
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  // A copy would close the same handle a second time.
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

// The whole of a regular file; empty for anything else, which could block a read or never end.
std::string ReadFile(const std::string& path) {
  const std::u16string wide = FromUtf8(path);
  // Windows wchar_t is 16 bits wide, so the UTF-16 path passes through unchanged. Others may read
  // the file while it is open here, but not write to it.
  const FileHandle file(CreateFileW(reinterpret_cast<const wchar_t*>(wide.c_str()), GENERIC_READ,
                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                    nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE || GetFileType(file.Get()) != FILE_TYPE_DISK) return {};
  LARGE_INTEGER size{};
  // One Win32 read takes a 32-bit count: a file of 4 GiB and 10 bytes would otherwise be cast down
  // to a request for 10.
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > std::numeric_limits<DWORD>::max()) {
    return {};
  }
  std::string data(static_cast<size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  // A short read counts as a failure, so callers get the whole file or nothing. An empty file
  // skips the read and looks the same to them as a failed one.
  if (!data.empty() &&
      (!::ReadFile(file.Get(), data.data(), static_cast<DWORD>(data.size()), &read, nullptr) ||
       read != data.size())) {
    return {};
  }
  return data;
}

bool IsDirectory(const std::string& path) {
  const std::u16string wide = FromUtf8(path);
  const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t*>(wide.c_str()));
  // The failure value has every bit set, so without the first test a missing path would pass for a
  // directory.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

HBITMAP NewDibSection(int width, int height, uint8_t** bits) {
  *bits = nullptr;
  if (width <= 0 || height <= 0) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* rows = nullptr;
  // The pixel memory belongs to the section: the rows stay valid until DeleteObject, and nobody
  // frees them separately.
  HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &rows, nullptr, 0);
  if (section == nullptr || rows == nullptr) {
    if (section != nullptr) DeleteObject(section);
    return nullptr;
  }
  *bits = static_cast<uint8_t*>(rows);
  // Widened before multiplying, so that a large picture's byte count does not overflow int.
  std::memset(*bits, 0, static_cast<size_t>(width) * 4 * static_cast<size_t>(height));
  return section;
}

Bitmap::Bitmap() = default;

// On failure impl_ stays null, and the accessors below then give 0, false or a null pointer.
Bitmap::Bitmap(int width, int height, bool hasAlpha) {
  uint8_t* bits = nullptr;
  HBITMAP section = NewDibSection(width, height, &bits);
  if (section == nullptr) return;
  // From here BitmapImpl owns the section and deletes it.
  impl_ = std::make_unique<BitmapImpl>(section, bits, width, height, hasAlpha);
}

// Defaulted here rather than in a header because deleting impl_ needs the complete BitmapImpl.
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(Bitmap&&) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&&) noexcept = default;

// Every failure comes back as an empty Bitmap, with no reason given. The bytes are read once and
// serve the header, the completeness check and the decoder alike.
Bitmap Bitmap::FromFile(const std::string& path) {
  Bitmap bitmap;
  if (path.empty() || IsDirectory(path)) return bitmap;
  const std::string data = ReadFile(path);
  const PictureHeader header = ReadPictureHeader(data);
  if (!PictureIsComplete(data, header.kind)) return bitmap;
  const std::optional<DecodedPicture> picture = DecodePicture(data, header);
  if (!picture) return bitmap;
  bitmap = Bitmap(picture->width, picture->height, picture->hasAlpha);
  if (bitmap.IsEmpty()) return bitmap;
  // Copied as one block, so the decoder's rows must be packed as the section's are: top row first,
  // width * 4 bytes each.
  std::memcpy(bitmap.Pixels(), picture->pixels.data(), picture->pixels.size());
  return bitmap;
}

// Reads the whole file but decodes nothing, so a size can come back for a picture that FromFile
// turns down.
Bitmap::Size Bitmap::SizeOfFile(const std::string& path) {
  if (path.empty() || IsDirectory(path)) return {};
  const PictureHeader header = ReadPictureHeader(ReadFile(path));
  if (header.kind == PictureKind::Other) return {};
  return Size{header.width, header.height};
}

Bitmap Bitmap::Copy() const {
  Bitmap copy;
  if (impl_) {
    copy = Bitmap(Width(), Height(), HasAlpha());
    if (copy.IsEmpty()) return copy;
    // Equal widths mean equal pitches, so one block covers all rows: 100 x 50 pixels are 400 * 50
    // = 20000 bytes.
    std::memcpy(copy.Pixels(), Pixels(),
                static_cast<size_t>(Pitch()) * static_cast<size_t>(Height()));
  }
  // The double-size picture is copied in depth too, so the two Bitmaps share no pixels.
  if (doubleSize_) copy.doubleSize_ = std::make_unique<Bitmap>(doubleSize_->Copy());
  return copy;
}

int Bitmap::Width() const { return impl_ ? impl_->width : 0; }

int Bitmap::Height() const { return impl_ ? impl_->height : 0; }

int Bitmap::BitsPerPixel() const { return impl_ ? 32 : 0; }

// 32-bit rows are always whole DWORDs, so a DIB row has no padding.
int Bitmap::Pitch() const { return impl_ ? impl_->width * 4 : 0; }

bool Bitmap::HasAlpha() const { return impl_ && impl_->hasAlpha; }

uint8_t* Bitmap::Pixels() { return impl_ ? impl_->bits : nullptr; }

const uint8_t* Bitmap::Pixels() const { return impl_ ? impl_->bits : nullptr; }

// GDI only ever reads a picture's section, straight from its memory at each draw: nothing to
// hand on.
void Bitmap::PixelsChanged() {}

bool Bitmap::SetDoubleSize(Bitmap pixels) {
  // A 32 x 24 picture accepts only 64 x 48. Alpha must agree because DrawBitmap uses the
  // double-size picture in place of this one above 96 dpi. A refusal keeps any earlier double-size
  // picture, while the one passed in is gone if the caller moved it.
  if (IsEmpty() || pixels.Width() != 2 * Width() || pixels.Height() != 2 * Height() ||
      pixels.HasAlpha() != HasAlpha()) {
    return false;
  }
  doubleSize_ = std::make_unique<Bitmap>(std::move(pixels));
  return true;
}

}  // namespace platform
