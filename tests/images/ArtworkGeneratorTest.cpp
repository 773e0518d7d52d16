// The artwork generator reproduces the committed pictures pixel for pixel. It is built for the
// machine that builds the game, so only a tree for that machine runs it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ImageFiles.h"
#include "PixelAccess.h"
#include "platform/Bitmap.h"
#include "platform/DoubleSizeName.h"
#include "res/GameFacts.h"

extern char** environ;

namespace {

using images_test::TempFolder;

// Pictures relative to the resource folder.
std::string Image(const char* name) { return facts::kImageFolder + std::string(name); }
std::string Icon(int size) { return facts::kIconFolder + facts::IconFile(size); }

// Every picture the generator draws: each image at 1x and 2x, and the icons.
std::vector<std::string> Artwork() {
  std::vector<std::string> names;
  names.reserve(2 * facts::kImageFiles.size() + facts::kIconSizes.size());
  for (const char* image : facts::kImageFiles) names.push_back(Image(image));
  for (const char* image : facts::kImageFiles)
    names.push_back(platform::DoubleSizeName(Image(image)));
  for (int size : facts::kIconSizes) names.push_back(Icon(size));
  return names;
}

std::string Committed(const std::string& name) { return std::string(ZORVAN_RES_DIR) + "/" + name; }

// Runs a program without a shell and returns its exit status, or -1 if it did not exit.
int RunProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(Artwork, GeneratorReproducesTheCommittedPictures) {
  TempFolder folder;
  ASSERT_EQ(RunProgram({ZORVAN_ART_TOOL, folder.Path().string(), ZORVAN_CONVERT}), 0)
      << ZORVAN_ART_TOOL << " with " << ZORVAN_CONVERT;

  for (const std::string& name : Artwork()) {
    const platform::Bitmap committed = platform::Bitmap::FromFile(Committed(name));
    const platform::Bitmap fresh = platform::Bitmap::FromFile(folder / name);
    ASSERT_FALSE(committed.IsEmpty()) << name;
    ASSERT_EQ(fresh.Width(), committed.Width()) << name;
    ASSERT_EQ(fresh.Height(), committed.Height()) << name;
    ASSERT_EQ(fresh.HasAlpha(), committed.HasAlpha()) << name;
    for (int y = 0; y < committed.Height(); ++y) {
      for (int x = 0; x < committed.Width(); ++x) {
        ASSERT_EQ(std::memcmp(images_test::PixelOf(committed, x, y),
                              images_test::PixelOf(fresh, x, y), 4),
                  0)
            << name << " differs first at (" << x << ", " << y << "); run the zorvan_artwork "
            << "target and commit the result if the change is meant";
      }
    }
  }
}

uint32_t Big(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes.at(at + i));
  return value;
}

// The filter byte of every row of an 8-bit RGB or RGBA PNG file without interlacing; none when
// the file is not one.
std::vector<int> RowFilters(const std::string& path) {
  const std::string file = images_test::ReadFile(path);
  std::string compressed;
  uint32_t width = 0;
  uint32_t height = 0;
  int channels = 0;
  for (size_t at = 8; at + 12 <= file.size();) {
    const uint32_t length = Big(file, at);
    const std::string type = file.substr(at + 4, 4);
    if (at + 12 + length > file.size()) return {};
    if (type == "IHDR") {
      width = Big(file, at + 8);
      height = Big(file, at + 12);
      const char colour = file.at(at + 17);
      channels = colour == 2 ? 3 : colour == 6 ? 4 : 0;
      if (file.at(at + 16) != 8 || file.at(at + 20) != 0) return {};
    }
    if (type == "IDAT") compressed += file.substr(at + 8, length);
    at += 12 + length;
  }
  if (channels == 0) return {};
  const size_t pitch = 1 + static_cast<size_t>(width) * channels;
  std::vector<Bytef> rows(pitch * height);
  uLongf size = rows.size();
  if (uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                 compressed.size()) != Z_OK ||
      size != rows.size()) {
    return {};
  }
  std::vector<int> filters;
  for (size_t y = 0; y < height; ++y) filters.push_back(rows[y * pitch]);
  return filters;
}

// The board's picture is decoded while the first game screen waits for it. Undoing the filters
// gdk-pixbuf's writer picks for its grain, Paeth on nearly every row, was most of that wait.
TEST(Artwork, BoardPictureIsStoredWithUnfilteredRows) {
  TempFolder folder;
  ASSERT_EQ(RunProgram({ZORVAN_ART_TOOL, folder.Path().string(), ZORVAN_CONVERT}), 0);
  const std::string board = Image(facts::kGameBackgroundImage);
  for (const std::string& name : {board, platform::DoubleSizeName(board)}) {
    for (const std::string& path : {Committed(name), folder / name}) {
      const std::vector<int> filters = RowFilters(path);
      ASSERT_FALSE(filters.empty()) << path;
      EXPECT_THAT(filters, testing::Each(0)) << path;
    }
  }
}

// An entry of a Windows icon file: the size its directory gives and its picture's bytes, a PNG
// file or a bitmap with its mask.
struct IconEntry {
  int size;
  std::string bytes;
};

uint32_t Little(const std::string& bytes, size_t at, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = value << 8 | static_cast<uint8_t>(bytes.at(at + static_cast<size_t>(i)));
  }
  return value;
}

std::vector<IconEntry> IconEntries(const std::string& path) {
  const std::string file = images_test::ReadFile(path);
  std::vector<IconEntry> entries;
  if (file.size() < 6 || Little(file, 2, 2) != 1) return entries;
  for (uint32_t i = 0; i < Little(file, 4, 2); ++i) {
    const size_t at = 6 + 16 * static_cast<size_t>(i);
    // A size of 0 in the directory's one byte is 256.
    const int size = file.at(at) == 0 ? 256 : static_cast<uint8_t>(file.at(at));
    entries.push_back(
        IconEntry{size, file.substr(Little(file, at + 12, 4), Little(file, at + 8, 4))});
  }
  return entries;
}

bool SamePixels(const platform::Bitmap& a, const platform::Bitmap& b) {
  if (a.IsEmpty() || a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (std::memcmp(images_test::PixelOf(a, x, y), images_test::PixelOf(b, x, y), 4) != 0) {
        return false;
      }
    }
  }
  return true;
}

TEST(Artwork, GeneratorReproducesTheWindowsIcon) {
  TempFolder folder;
  ASSERT_EQ(RunProgram({ZORVAN_ART_TOOL, folder.Path().string(), ZORVAN_CONVERT}), 0);
  const std::string name = facts::kIconFolder + std::string(facts::kWindowsIconFile);
  const std::vector<IconEntry> committed = IconEntries(Committed(name));
  const std::vector<IconEntry> fresh = IconEntries(folder / name);
  ASSERT_EQ(committed.size(), facts::kWindowsIconSizes.size()) << name;
  ASSERT_EQ(fresh.size(), committed.size()) << name;
  for (size_t i = 0; i < committed.size(); ++i) {
    const int size = facts::kWindowsIconSizes[i];
    EXPECT_EQ(committed[i].size, size) << name << ", entry " << i;
    EXPECT_EQ(fresh[i].size, size) << name << ", entry " << i;
    const std::string hint = "; run the zorvan_artwork target and commit the result if meant";
    if (committed[i].bytes.compare(0, 4, "\x89PNG") != 0) {
      // A bitmap entry holds its pixels as they are.
      EXPECT_EQ(fresh[i].bytes, committed[i].bytes) << name << " at " << size << hint;
      continue;
    }
    // A PNG entry may be compressed otherwise by another zlib; its pixels may not differ.
    images_test::WriteFile(folder / "committed.png", committed[i].bytes);
    images_test::WriteFile(folder / "fresh.png", fresh[i].bytes);
    EXPECT_TRUE(SamePixels(platform::Bitmap::FromFile(folder / "committed.png"),
                           platform::Bitmap::FromFile(folder / "fresh.png")))
        << name << " at " << size << hint;
  }
}

}  // namespace
