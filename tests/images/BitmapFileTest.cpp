// Reading picture files: pixel layout and alpha flag of good files, an empty picture for every
// kind of bad one, and the committed artwork's sizes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "ImageFiles.h"
#include "PixelAccess.h"
#include "PngBytes.h"
#include "platform/Bitmap.h"
#include "res/GameFacts.h"

namespace {

using images_test::ArtworkPath;
using images_test::PngFile;
using images_test::ReadFile;
using images_test::TempFolder;
using images_test::WriteFile;

// Builds small PNGs by hand, or cuts and damages committed artwork, reads each file through
// platform::Bitmap::FromFile and compares size, alpha flag and raw pixel bytes with literal
// values. PixelBytes and Bytes turn both sides into strings, so a pixel is compared as four bytes
// in blue, green, red, alpha order. PixelBytes checks no bounds, so the tests assert the size, or
// that the picture is not empty, before they look at a pixel of a file. Bad inputs share one table
// and are read under a StderrCapture, because a refused file must also leave the error stream
// silent.
std::string PixelBytes(const platform::Bitmap& bitmap, int x, int y) {
  const uint8_t* p = images_test::PixelOf(bitmap, x, y);
  return std::string(reinterpret_cast<const char*>(p), 4);
}

// Takes ints so that bytes above 127 can be written plainly, and appends one at a time so that
// zeros stay in the string instead of ending it.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

// Collects what is written to the standard error stream while it lives.
class StderrCapture {
 public:
  StderrCapture() : file_(std::tmpfile()), saved_(dup(2)) {
    // Text buffered earlier must go to the old target before descriptor 2 is switched, or it would
    // be counted as captured.
    std::fflush(stderr);
    // Switching the descriptor, not the stream, also catches output that bypasses stdio.
    dup2(fileno(file_), 2);
  }
  ~StderrCapture() {
    // Puts the error stream back even when Text was never called.
    Release();
    std::fclose(file_);
  }
  // A copy would close the same descriptor and file twice.
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Ends the capture before reading, so the buffered tail is in the file. A second call returns
  // the same text, since Release then does nothing.
  std::string Text() {
    Release();
    std::string text;
    std::rewind(file_);
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) text += static_cast<char>(c);
    return text;
  }

 private:
  // The flush has to come before dup2, while descriptor 2 still leads to the temporary file.
  // Setting saved_ to -1 makes later calls, the destructor's included, harmless.
  void Release() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
  }
  std::FILE* file_;
  int saved_;
};

TEST(BitmapFile, PngWithAlphaKeepsStraightAlphaInBlueGreenRedAlphaOrder) {
  TempFolder folder;
  const std::string path = folder / "rgba.png";
  // Two pixels, given as red, green, blue, alpha, after the row's filter byte.
  WriteFile(path, PngFile(2, 1, 6, Bytes({0, 200, 100, 50, 128, 10, 20, 30, 0})));

  const platform::Bitmap bitmap = platform::Bitmap::FromFile(path);

  ASSERT_EQ(bitmap.Width(), 2);
  ASSERT_EQ(bitmap.Height(), 1);
  EXPECT_TRUE(bitmap.HasAlpha());
  EXPECT_EQ(bitmap.BitsPerPixel(), 32);
  // The pitch may include padding, so two pixels of four bytes only set a lower bound of 8.
  EXPECT_GE(bitmap.Pitch(), 8);
  // Red 200, green 100, blue 50 come back reversed but unscaled; premultiplied by 128 they would
  // be about 25, 50, 100.
  EXPECT_EQ(PixelBytes(bitmap, 0, 0), Bytes({50, 100, 200, 128}));
  EXPECT_EQ(PixelBytes(bitmap, 1, 0), Bytes({30, 20, 10, 0})) << "transparent colour kept";
}

TEST(BitmapFile, PngWithoutAlphaIsOpaque) {
  TempFolder folder;
  const std::string path = folder / "rgb.png";
  // Two rows of one pixel, each led by its own filter byte 0; the missing alpha must be filled in
  // as 255.
  WriteFile(path, PngFile(1, 2, 2, Bytes({0, 1, 2, 3, 0, 250, 251, 252})));

  const platform::Bitmap bitmap = platform::Bitmap::FromFile(path);

  ASSERT_EQ(bitmap.Width(), 1);
  ASSERT_EQ(bitmap.Height(), 2);
  EXPECT_FALSE(bitmap.HasAlpha());
  EXPECT_EQ(bitmap.BitsPerPixel(), 32);
  EXPECT_EQ(PixelBytes(bitmap, 0, 0), Bytes({3, 2, 1, 255}));
  EXPECT_EQ(PixelBytes(bitmap, 0, 1), Bytes({252, 251, 250, 255}));
}

// A PNG whose pixels are palette indices or grey levels, with the chunks between header and data.
std::string PngWithChunks(uint8_t colourType, const std::string& chunks, const std::string& rows) {
  // The header says 2 x 1 pixels at 8 bits a sample, so rows must hold one filter byte and then
  // two pixels of the given colour type.
  std::string header;
  images_test::AppendBigEndian(header, 2);
  images_test::AppendBigEndian(header, 1);
  header += std::string{'\x08', static_cast<char>(colourType), '\0', '\0', '\0'};
  return std::string("\x89PNG\r\n\x1A\n", 8) + images_test::Chunk("IHDR", header) + chunks +
         images_test::Chunk("IDAT", images_test::StoredZlib(rows)) + images_test::Chunk("IEND", "");
}

TEST(BitmapFile, PngTransparencyOfEveryKindIsAlpha) {
  // Entry 0 is red 10, green 20, blue 30 and entry 1 is 200, 100, 50. The one-byte tRNS chunk
  // covers entry 0 only; an entry it does not reach is opaque, hence 128 and then 255.
  const std::string palette = images_test::Chunk("PLTE", Bytes({10, 20, 30, 200, 100, 50}));
  const struct {
    const char* name;
    std::string file;
    bool hasAlpha;
    std::string first;  // blue, green, red, alpha
    std::string second;
  } cases[] = {
      {"palette with a transparency chunk",
       PngWithChunks(3, palette + images_test::Chunk("tRNS", Bytes({128})), Bytes({0, 0, 1})), true,
       Bytes({30, 20, 10, 128}), Bytes({50, 100, 200, 255})},
      {"palette alone", PngWithChunks(3, palette, Bytes({0, 0, 1})), false,
       Bytes({30, 20, 10, 255}), Bytes({50, 100, 200, 255})},
      {"grey with alpha", PngWithChunks(4, "", Bytes({0, 90, 0, 200, 255})), true,
       Bytes({90, 90, 90, 0}), Bytes({200, 200, 200, 255})},
      {"grey alone", PngWithChunks(0, "", Bytes({0, 90, 200})), false, Bytes({90, 90, 90, 255}),
       Bytes({200, 200, 200, 255})},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder / "kind.png";
    // The same name is used each round; opening it for writing empties it first.
    WriteFile(path, c.file);
    const platform::Bitmap bitmap = platform::Bitmap::FromFile(path);
    ASSERT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.HasAlpha(), c.hasAlpha);
    EXPECT_EQ(PixelBytes(bitmap, 0, 0), c.first);
    EXPECT_EQ(PixelBytes(bitmap, 1, 0), c.second);
  }
}

TEST(BitmapFile, GifIsOpaque) {
  // The close picture's corners are the title strip's tan, and its palette holds it exactly.
  const platform::Bitmap bitmap = platform::Bitmap::FromFile(ArtworkPath(facts::kCloseImage));

  ASSERT_FALSE(bitmap.IsEmpty());
  EXPECT_FALSE(bitmap.HasAlpha());
  EXPECT_EQ(PixelBytes(bitmap, 0, 0), Bytes({78, 140, 180, 255}));
}

// Where a GIF's first image's compressed data starts: after the header, the global palette and
// any extension blocks, past the image descriptor.
size_t GifImageData(const std::string& gif) {
  // 13 bytes are the signature (6) and the screen descriptor (7), whose flags sit at offset 10.
  // The input must be a well-formed GIF, as nothing here checks the end, and its first image must
  // have no palette of its own.
  size_t at = 13;
  const auto packed = static_cast<unsigned char>(gif[10]);
  // Three bytes a colour: size bits of 7 mean 256 colours, 3 << 8 = 768 bytes.
  if (packed & 0x80) at += 3u << ((packed & 7) + 1);
  while (gif[at] == '\x21') {
    // Skips the introducer and the label; length-prefixed blocks follow until one of length zero.
    at += 2;
    while (gif[at] != 0) at += static_cast<unsigned char>(gif[at]) + 1u;
    ++at;
  }
  return at + 10;  // the descriptor; the next byte is the LZW code size
}

TEST(BitmapFile, AnythingThatIsNotAWholePictureGivesAnEmptyOne) {
  TempFolder folder;
  const std::string png = ReadFile(ArtworkPath(facts::kButtonNormalImage));
  const std::string jpeg = ReadFile(ArtworkPath(facts::kMenuBackgroundImage));
  const std::string gif = ReadFile(ArtworkPath(facts::kCloseImage));
  // A file that cannot be opened reads as empty, and cutting up nothing would pass without testing
  // any damage.
  ASSERT_FALSE(png.empty() || jpeg.empty() || gif.empty());
  // A fixed seed gives the same noise on every run.
  std::mt19937 random(7);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(random());

  // The cases without an end drop just the closing mark: 12 bytes for PNG's IEND chunk, 2 for
  // JPEG's end marker, 1 for GIF's trailer. So a picture counts as bad even when all its pixel
  // data is there. The huge one claims 60000 x 60000 pixels, 14.4 billion bytes at four each, over
  // a single byte of data.
  const struct {
    const char* name;
    std::function<std::string()> contents;  // null: the file is not made
  } cases[] = {
      {"missing.png", nullptr},
      {"empty.png", [] { return std::string(); }},
      {"cut-in-half.png", [&] { return png.substr(0, png.size() / 2); }},
      {"without-end.png", [&] { return png.substr(0, png.size() - 12); }},
      {"cut.jpg", [&] { return jpeg.substr(0, jpeg.size() * 2 / 3); }},
      {"without-end-marker.jpg", [&] { return jpeg.substr(0, jpeg.size() - 2); }},
      {"cut.gif", [&] { return gif.substr(0, gif.size() / 2); }},
      {"without-trailer.gif", [&] { return gif.substr(0, gif.size() - 1); }},
      {"damaged-middle.png",
       [&] {
         // Overwrites 16 bytes and keeps the length, so this is damage and not another cut.
         return png.substr(0, png.size() / 2) + std::string(16, '\0') +
                png.substr(png.size() / 2 + 16);
       }},
      {"damaged-huffman-table.jpg",
       [&] {
         std::string damaged = jpeg;
         // FF C4 opens a Huffman table; 4 skips the marker and the length, so the table's class
         // byte and its code counts are what gets overwritten.
         damaged.replace(jpeg.find("\xFF\xC4") + 4, 20, std::string(20, '\xFF'));
         return damaged;
       }},
      {"damaged-image-data.gif",
       [&] {
         std::string damaged = gif;
         // One past the code size byte is the first data block's length, which is overwritten
         // along with the data.
         damaged.replace(GifImageData(gif) + 1, 30, std::string(30, '\xFF'));
         return damaged;
       }},
      {"noise.jpg", [&] { return noise; }},
      {"text.png", [] { return std::string("not a picture, only its name\n"); }},
      {"huge.png", [] { return PngFile(60000, 60000, 6, std::string(1, '\0')); }},
  };

  for (const auto& c : cases) {
    const std::string path = folder / c.name;
    if (c.contents) WriteFile(path, c.contents());
    // Made anew for each case, so a message is blamed on the file that caused it.
    StderrCapture stderrText;

    const platform::Bitmap bitmap = platform::Bitmap::FromFile(path);

    EXPECT_TRUE(bitmap.IsEmpty()) << c.name;
    EXPECT_EQ(bitmap.Width(), 0) << c.name;
    EXPECT_EQ(bitmap.Height(), 0) << c.name;
    EXPECT_EQ(bitmap.Pixels(), nullptr) << c.name;
    EXPECT_FALSE(bitmap.HasAlpha()) << c.name;
    EXPECT_EQ(stderrText.Text(), "") << c.name << " made the decoder talk";
  }

  std::filesystem::create_directory(folder / "folder.png");
  // On Linux a directory can be opened for reading and fails only at the read, so a successful
  // open proves nothing.
  EXPECT_TRUE(platform::Bitmap::FromFile(folder / "folder.png").IsEmpty()) << "a directory";
#ifndef _WIN32
  // Nobody writes to this fifo: a reader of it would wait forever. Windows has no named pipe in
  // a folder.
  ASSERT_EQ(mkfifo((folder / "fifo.png").c_str(), 0600), 0);
  EXPECT_TRUE(platform::Bitmap::FromFile(folder / "fifo.png").IsEmpty()) << "a fifo";
#endif
}

TEST(BitmapFile, CommittedArtworkHasTheSizesTheLayoutNeeds) {
  const struct {
    const char* name;
    int width;
    int height;
    bool hasAlpha;
  } files[] = {
      {facts::kCloseImage, 20, 20, false},
      {facts::kButtonNormalImage, 240, 48, true},
      {facts::kButtonHoverImage, 240, 48, true},
      {facts::kBarImage, 485, 70, false},
      {facts::kGameBackgroundImage, 485, 198, false},
      {facts::kAutoSolveImage, 120, 56, false},
      {facts::kMenuBackgroundImage, 485, 269, false},
  };
  for (const auto& f : files) {
    const platform::Bitmap bitmap = platform::Bitmap::FromFile(ArtworkPath(f.name));
    EXPECT_EQ(bitmap.Width(), f.width) << f.name;
    EXPECT_EQ(bitmap.Height(), f.height) << f.name;
    EXPECT_EQ(bitmap.HasAlpha(), f.hasAlpha) << f.name;
    EXPECT_EQ(bitmap.BitsPerPixel(), 32) << f.name;
    EXPECT_GE(bitmap.Pitch(), f.width * 4) << f.name;
    // The size declared by the file is checked apart from the decoded one, against the same table.
    const platform::Bitmap::Size declared = platform::Bitmap::SizeOfFile(ArtworkPath(f.name));
    EXPECT_EQ(declared.width, f.width) << f.name << ": header";
    EXPECT_EQ(declared.height, f.height) << f.name << ": header";
  }

  // In the 485 x 299 window: the three menu buttons must not overlap, and the auto-solve
  // button must stay on the bar (30..100).
  const int buttonHeight =
      platform::Bitmap::FromFile(ArtworkPath(facts::kButtonNormalImage)).Height();
  // With height 48: 3 * 299 / 5 = 179, less 144 leaves 35, halved 17, so the step is 65. Buttons
  // too tall make the gap negative and the step smaller than the height.
  const int step = buttonHeight + ((3 * 299) / 5 - 3 * buttonHeight) / 2;
  EXPECT_GE(step, buttonHeight);
  // 35 + 56 = 91, within the bar's end at 100.
  EXPECT_LE(35 + platform::Bitmap::FromFile(ArtworkPath(facts::kAutoSolveImage)).Height(), 100);
}

TEST(BitmapFile, MadeInMemoryStartsZeroedAndMoves) {
  platform::Bitmap bitmap(3, 2, true);
  ASSERT_EQ(bitmap.Width(), 3);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(PixelBytes(bitmap, x, y), Bytes({0, 0, 0, 0}));
  }

  platform::Bitmap moved = std::move(bitmap);
  EXPECT_EQ(moved.Width(), 3);
  EXPECT_TRUE(moved.HasAlpha());
  EXPECT_TRUE(bitmap.IsEmpty());  // NOLINT(bugprone-use-after-move): moved-from is empty

  // One bad side is enough to give an empty bitmap, whether it is zero or negative.
  for (auto [width, height] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-1, 4}}) {
    EXPECT_TRUE(platform::Bitmap(width, height, false).IsEmpty()) << width << " x " << height;
  }
}

}  // namespace
