// The help page's file as ShellExecuteW takes it: a file address decoded to a Windows path, the
// fragment left off, and every address the game makes for a path giving that path back.
#include <gtest/gtest.h>

#include <string>

#include "platform/FileAddress.h"
#include "platform/Utf8.h"
#include "platform/win/AddressPath.h"

namespace {

using platform::LocalPathOfAddress;

TEST(AddressPath, DecodesFileAddressesToWindowsPaths) {
  const struct {
    const char* address;
    const char16_t* path;
  } cases[] = {
      {"file:///C:/Games/Zorvan/help/index.html#en", u"C:\\Games\\Zorvan\\help\\index.html"},
      {"file:///C:/Program%20Files/Zorvan/help/index.html#zh",
       u"C:\\Program Files\\Zorvan\\help\\index.html"},
      {"FILE:///d:/x.html", u"d:\\x.html"},
      {"file://localhost/C:/x.html", u"C:\\x.html"},
      {"file:///C|/old/form.html", u"C:\\old\\form.html"},
      {"file:///C:/%E6%B8%B8%E6%88%8F/%E5%B8%AE%E5%8A%A9.html", u"C:\\游戏\\帮助.html"},
      {"file:///C:/100%25/%231/what%3F.html?query", u"C:\\100%\\#1\\what?.html"},
      {"file://server/share/Zorvan/index.html", u"\\\\server\\share\\Zorvan\\index.html"},
      // Nothing ShellExecuteW should be handed.
      {"https://example.org/help.html", u""},
      {"file:///C:/broken%2", u""},
      {"file:///C:/broken%zz.html", u""},
      {"file:///C:/nul%00.html", u""},
      {"file://server", u""},
      {"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ToUtf8(LocalPathOfAddress(c.address)), platform::ToUtf8(c.path))
        << c.address;
  }
}

TEST(AddressPath, GivesBackThePathOfEveryAddressTheGameMakes) {
  for (const char* path :
       {"C:\\Games\\Zorvan\\help\\index.html", "C:\\Program Files (x86)\\Zorvan 1.0\\a b.html",
        "D:\\游戏\\帮助 #1\\100%.html", "C:\\a-b_c.d~e\\(1)+[2]{3};=@,&'!$.html",
        "\\\\server\\share\\Zorvan\\index.html"}) {
    const std::string address = platform::FileAddress(path);
    ASSERT_FALSE(address.empty()) << path;
    EXPECT_EQ(platform::ToUtf8(LocalPathOfAddress(address + "#en")), path) << address;
  }
}

}  // namespace
