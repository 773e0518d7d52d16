// The artwork generator reproduces the committed pictures pixel for pixel. It is built for the
// machine that builds the game, so only a tree for that machine runs it.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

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

}  // namespace
