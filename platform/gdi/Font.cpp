// Fonts as GDI logical fonts: the first installed face of the list, the em height, width and
// weight, made at each scale the text is drawn at.
#include "platform/Font.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/FontFaces.h"
#include "platform/Utf8.h"
#include "platform/gdi/FontImpl.h"

namespace platform {
namespace {

// Text with no face named, or none of them installed: the game names its own faces, so this is
// only the plain fallback. Every Windows maps this name to its dialog face, which links in faces
// for the scripts it lacks.
constexpr char16_t kDefaultFace[] = u"MS Shell Dlg 2";

int CALLBACK NoteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one is enough
}

// Whether GDI knows a family of that name, its own or one the system substitutes for it.
bool IsInstalled(HDC dc, const std::u16string& name) {
  if (name.empty() || name.size() >= LF_FACESIZE) return false;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  std::copy(name.begin(), name.end(), wanted.lfFaceName);
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// The first face of the list that is installed, else the default face: a face GDI does not know
// would be mapped to one that may lack the scene's Chinese letters.
std::u16string InstalledFace(const std::string& faces) {
  HDC dc = CreateCompatibleDC(nullptr);
  std::u16string found = kDefaultFace;
  for (const std::string& face : FaceNames(faces)) {
    const std::u16string name = FromUtf8(face);
    if (IsInstalled(dc, name)) {
      found = name;
      break;
    }
  }
  DeleteDC(dc);
  return found;
}

LOGFONTW Describe(const FontDescription& font) {
  LOGFONTW logical{};
  logical.lfHeight = -EmPixels(font.PixelHeight);
  logical.lfWidth = std::max(font.Width, 0);
  logical.lfWeight = font.Weight > 0 ? font.Weight : FW_NORMAL;
  logical.lfCharSet = DEFAULT_CHARSET;
  logical.lfOutPrecision = OUT_TT_PRECIS;
  logical.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  // Grey smoothing rather than ClearType, whose coloured fringes would change the text's colour.
  logical.lfQuality = ANTIALIASED_QUALITY;
  logical.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::u16string face = font.Faces.empty() ? kDefaultFace : InstalledFace(font.Faces);
  std::copy_n(face.begin(), std::min<size_t>(face.size(), LF_FACESIZE - 1), logical.lfFaceName);
  return logical;
}

}  // namespace

HFONT FontImpl::At(int dpi) const {
  const auto found = fonts.find(dpi);
  if (found != fonts.end()) return found->second;
  LOGFONTW scaled = description;
  // The nearest whole device pixels, a half away from zero.
  scaled.lfHeight = MulDiv(scaled.lfHeight, dpi, kLogicalDpi);
  scaled.lfWidth = MulDiv(scaled.lfWidth, dpi, kLogicalDpi);
  HFONT font = CreateFontIndirectW(&scaled);
  if (font != nullptr) fonts.emplace(dpi, font);
  return font;
}

Font::Font(const FontDescription& description) : description_(description) {}

Font::~Font() = default;

const FontImpl& Font::Impl() const {
  if (!impl_) impl_ = std::make_unique<FontImpl>(Describe(description_));
  return *impl_;
}

}  // namespace platform
