// Lets cairo read one family's font files with pread instead of mapping them. A mapped CJK file
// keeps the 64 KiB around every page the hinter touches resident; a stream copies in only the
// bytes asked for and lets them go.
#include "platform/draw/StreamedFamily.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <pango/pangofc-fontmap.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include FT_FREETYPE_H
#include <fontconfig/fcfreetype.h>

#include <memory>
#include <utility>

namespace platform {
namespace {

constexpr char kDataKey[] = "zorvan-streamed-family";

// The file behind a stream, read through a few recently used aligned blocks: the hinter and the
// metrics read a glyph's entries two bytes at a time, and a system call for each would cost more
// than all the rest of its loading.
class BlockReader {
 public:
  explicit BlockReader(int file) : file_(file) {}
  ~BlockReader() { close(file_); }
  BlockReader(const BlockReader&) = delete;
  BlockReader& operator=(const BlockReader&) = delete;

  unsigned long Read(unsigned long offset, unsigned char* buffer, unsigned long count) {
    const unsigned long first = offset / kBlockSize;
    if (count == 0 || first != (offset + count - 1) / kBlockSize) {
      return ReadFile(offset, buffer, count);
    }
    const Block& block = Cached(first);
    const unsigned long at = offset - first * kBlockSize;
    const unsigned long available = block.length > at ? block.length - at : 0;
    const unsigned long copied = count < available ? count : available;
    std::memcpy(buffer, block.bytes.data() + at, copied);
    return copied;
  }

 private:
  static constexpr unsigned long kBlockSize = 4096;
  static constexpr size_t kBlocks = 8;
  struct Block {
    unsigned long number = ~0UL;
    unsigned long length = 0;
    unsigned long lastUse = 0;
    std::array<unsigned char, kBlockSize> bytes{};
  };

  unsigned long ReadFile(unsigned long offset, unsigned char* buffer, unsigned long count) {
    unsigned long done = 0;
    while (done < count) {
      const ssize_t got =
          pread(file_, buffer + done, count - done, static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<unsigned long>(got);
    }
    return done;
  }

  const Block& Cached(unsigned long number) {
    Block* oldest = &blocks_[0];
    for (Block& block : blocks_) {
      if (block.number == number) {
        block.lastUse = ++uses_;
        return block;
      }
      if (block.lastUse < oldest->lastUse) oldest = &block;
    }
    oldest->number = number;
    oldest->length = ReadFile(number * kBlockSize, oldest->bytes.data(), kBlockSize);
    oldest->lastUse = ++uses_;
    return *oldest;
  }

  int file_;
  std::array<Block, kBlocks> blocks_{};
  unsigned long uses_ = 0;
};

unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                     unsigned long count) {
  // A count of 0 only asks whether offset can be reached: 0 says yes.
  if (count == 0) return offset <= stream->size ? 0 : 1;
  return static_cast<BlockReader*>(stream->descriptor.pointer)->Read(offset, buffer, count);
}

// A plain face of the family, by its first name as Pango lists it. Variable fonts keep their
// mapping: cairo sets a font's variation on the FreeType face it is handed, which all sizes and
// instances of a streamed face would share.
bool IsPlainFaceOf(FcPattern* pattern, const std::string& family) {
  FcChar8* name = nullptr;
  FcBool variable = FcFalse;
  int index = 0;
  return FcPatternGetString(pattern, FC_FAMILY, 0, &name) == FcResultMatch &&
         FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0 &&
         (FcPatternGetBool(pattern, FC_VARIABLE, 0, &variable) != FcResultMatch || !variable) &&
         FcPatternGetInteger(pattern, FC_INDEX, 0, &index) == FcResultMatch && index <= 0xffff;
}

// One font of fontconfig's list: its file opened as a pread stream, and the list's pattern for it
// swapped for a duplicate that names the opened face, until this goes.
class StreamedFont {
 public:
  StreamedFont(FcFontSet* fonts, int position) : fonts_(fonts), position_(position) {}
  ~StreamedFont() {
    if (streamed_ != nullptr) {
      // The list owns whichever pattern stands in it; ours goes, the original comes back.
      fonts_->fonts[position_] = original_;
      FcPatternDestroy(streamed_);
    }
    if (face_ != nullptr) FT_Done_Face(face_);
  }
  StreamedFont(const StreamedFont&) = delete;
  StreamedFont& operator=(const StreamedFont&) = delete;

  // Opens the pattern's file and face and swaps the pattern; false leaves the list as it was.
  bool Open(FT_Library library) {
    FcPattern* pattern = fonts_->fonts[position_];
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetInteger(pattern, FC_INDEX, 0, &index) != FcResultMatch) {
      return false;
    }
    const int descriptor = open(reinterpret_cast<const char*>(file), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (descriptor < 0 || fstat(descriptor, &info) != 0) {
      if (descriptor >= 0) close(descriptor);
      return false;
    }
    reader_ = std::make_unique<BlockReader>(descriptor);
    stream_.descriptor.pointer = reader_.get();
    stream_.size = static_cast<unsigned long>(info.st_size);
    stream_.read = ReadAt;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &stream_;
    if (FT_Open_Face(library, &args, index, &face_) != 0) {
      face_ = nullptr;
      return false;
    }
    streamed_ = FcPatternDuplicate(pattern);
    FcPatternAddFTFace(streamed_, FC_FT_FACE, face_);
    original_ = pattern;
    fonts_->fonts[position_] = streamed_;
    return true;
  }

 private:
  FcFontSet* fonts_;  // the config's; lives as long as the config the owner holds
  int position_;
  FcPattern* original_ = nullptr;        // the list's reference, held while the duplicate stands in
  FcPattern* streamed_ = nullptr;        // owned by the list while it stands there
  std::unique_ptr<BlockReader> reader_;  // the file, closed after the face is done with it
  FT_StreamRec stream_{};                // read by the face, so a font never moves
  FT_Face face_ = nullptr;
};

// The streamed fonts of one font map, with the FreeType library and the fontconfig
// configuration they need; lives exactly as long as the font map.
class StreamedFamilyFonts {
 public:
  explicit StreamedFamilyFonts(FcConfig* config) : config_(config) {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~StreamedFamilyFonts() {
    fonts_.clear();
    if (library_ != nullptr) FT_Done_FreeType(library_);
    FcConfigDestroy(config_);
  }
  StreamedFamilyFonts(const StreamedFamilyFonts&) = delete;
  StreamedFamilyFonts& operator=(const StreamedFamilyFonts&) = delete;

  void StreamFirstInstalled(const std::vector<std::string>& families) {
    FcFontSet* fonts = FcConfigGetFonts(config_, FcSetSystem);
    if (fonts == nullptr || library_ == nullptr) return;
    for (const std::string& family : families) {
      bool installed = false;
      for (int i = 0; i < fonts->nfont; ++i) {
        if (!IsPlainFaceOf(fonts->fonts[i], family)) continue;
        installed = true;
        auto font = std::make_unique<StreamedFont>(fonts, i);
        if (font->Open(library_)) fonts_.push_back(std::move(font));
      }
      if (installed) return;
    }
  }

 private:
  FcConfig* config_;  // referenced: its font list holds the swapped patterns
  FT_Library library_ = nullptr;
  std::vector<std::unique_ptr<StreamedFont>> fonts_;
};

void DeleteFonts(gpointer fonts) { delete static_cast<StreamedFamilyFonts*>(fonts); }

}  // namespace

void StreamFirstInstalledFamily(PangoFontMap* fontMap, const std::vector<std::string>& families) {
  if (!PANGO_IS_FC_FONT_MAP(fontMap) || g_object_get_data(G_OBJECT(fontMap), kDataKey) != nullptr) {
    return;
  }
  // Waits for Pango's fontconfig start-up; a map with no config of its own uses the current one.
  FcConfig* config = FcConfigReference(pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(fontMap)));
  auto fonts = std::make_unique<StreamedFamilyFonts>(config);
  fonts->StreamFirstInstalled(families);
  // The map's data goes when the map is finalised, after the fonts it made are gone.
  g_object_set_data_full(G_OBJECT(fontMap), kDataKey, fonts.release(), DeleteFonts);
}

}  // namespace platform
