// Windows paths as the game joins them: the executable's folder in UTF-8 with '/', and the file
// addresses of drive and share paths, encoded exactly where an address needs it.
#include <gtest/gtest.h>

#include <string>

#include "platform/FileAddress.h"
#include "platform/ModuleDirectory.h"

namespace {

TEST(FileAddress, EncodesOnlyWhatAnAddressCannotCarry) {
  const struct {
    const char* path;
    const char* address;
  } cases[] = {
      {"C:/Games/Zorvan/help/index.html", "file:///C:/Games/Zorvan/help/index.html"},
      {"C:\\Games\\Zorvan\\help\\index.html", "file:///C:/Games/Zorvan/help/index.html"},
      {"d:\\mixed/separators\\x", "file:///d:/mixed/separators/x"},
      {"C:/Program Files/Zorvan 1.0/", "file:///C:/Program%20Files/Zorvan%201.0/"},
      {"C:/100%/#1/what?.html", "file:///C:/100%25/%231/what%3F.html"},
      {"C:/游戏/帮助.html", "file:///C:/%E6%B8%B8%E6%88%8F/%E5%B8%AE%E5%8A%A9.html"},
      {"C:/a-b_c.d~e/(1)+[2]{3}", "file:///C:/a-b_c.d~e/(1)+%5B2%5D%7B3%7D"},
      {"\\\\server\\share\\Zorvan\\index.html", "file://server/share/Zorvan/index.html"},
      {"//server/share/a b", "file://server/share/a%20b"},
      // No drive and no share: nothing an address can name.
      {"help/index.html", ""},
      {"\\help\\index.html", ""},
      {"/help/index.html", ""},
      {"C:help.html", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::FileAddress(c.path), c.address) << c.path;
  }
}

TEST(ModuleDirectory, IsTheExecutablesDriveFolderWithForwardSlashes) {
  const std::string folder = platform::GetModuleDirectory();
  ASSERT_GE(folder.size(), 3u);
  EXPECT_EQ(folder[1], ':') << folder;
  EXPECT_EQ(folder.back(), '/') << folder;
  EXPECT_EQ(folder.find('\\'), std::string::npos) << folder;
  // The tree's own test folder, which the build names with '/'.
  EXPECT_NE(folder.find("/tests/platform/"), std::string::npos) << folder;
}

}  // namespace
