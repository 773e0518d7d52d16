// The About entry in the system menu and the About box it opens, on the headless host.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/AboutEntry.h"
#include "app/CZorvanDlg.h"
#include "app/Version.h"
#include "platform/test/TestWindowHost.h"

namespace {

using platform::TestWindowHost;
using MenuEntry = TestWindowHost::MenuEntry;

// Drives the dialog through the test host: opening it fills the system menu, SysCommand sends a
// command id, and the host records the About boxes, minimizing and result code that follow. Each
// dialog is given a pointer to its host, so the host is declared first and destroyed last. The
// menu helper is also called alone, without a dialog.
TEST(AboutEntryTest, TheDialogAppendsASeparatorAndTheEntryWithCommand16) {
  TestWindowHost host;
  CZorvanDlg dlg(&host, ShippedFiles{});
  host.Open(dlg);
  EXPECT_EQ(host.SystemMenu(),
            (std::vector<MenuEntry>{MenuEntry{}, MenuEntry{16, u"关于 Zorvan(&A)..."}}));
}

TEST(AboutEntryTest, AnEmptyTextAddsNeitherSeparatorNorEntry) {
  TestWindowHost host;
  AppendAboutEntry(host, u"");
  EXPECT_TRUE(host.SystemMenu().empty());
}

TEST(AboutEntryTest, OnlyIds16To31OpenTheBoxAndTheRestGetTheHostsDefault) {
  struct Case {
    int id;
    bool opensAbout;
    bool minimizes;
    bool endsWithCancel;
  };
  std::vector<Case> cases;
  // Clearing the low four bits turns 16 to 31 into 16, while 15 becomes 0 and 32 stays 32, so both
  // neighbours of the range must miss.
  for (int id = 16; id <= 31; ++id) cases.push_back({id, true, false, false});
  cases.push_back({0, false, false, false});
  cases.push_back({15, false, false, false});
  cases.push_back({32, false, false, false});
  // Move: its low bits clear to 0xF010, not to the About entry's id.
  cases.push_back({0xF010, false, false, false});
  cases.push_back({platform::kSysCommandMinimize, false, true, false});
  cases.push_back({platform::kSysCommandClose, false, false, true});

  for (const Case& c : cases) {
    // A new host for each id, because boxes, the minimized state and the result code would
    // otherwise carry over into the next case.
    TestWindowHost host;
    CZorvanDlg dlg(&host, ShippedFiles{});
    host.Open(dlg);
    host.SysCommand(c.id);
    EXPECT_EQ(host.AboutBoxes().size(), c.opensAbout ? 1U : 0U) << "id " << c.id;
    EXPECT_EQ(host.Minimized(), c.minimizes) << "id " << c.id;
    // An empty result means that the command left the dialog running.
    EXPECT_EQ(host.DialogResultCode(),
              c.endsWithCancel ? std::optional<int>(platform::kDialogCancel) : std::nullopt)
        << "id " << c.id;
  }
}

TEST(AboutBoxTest, ShowsTitleIconTextsAndButtonAndClosingItEndsNothing) {
  TestWindowHost host;
  CZorvanDlg dlg(&host, ShippedFilesIn("/usr/lib/zorvan/"));
  host.Open(dlg);
  host.SysCommand(16);
  host.SysCommand(16);
  // Each opening is a box of its own, and closing it ends nothing.
  ASSERT_EQ(host.AboutBoxes().size(), 2U);
  EXPECT_FALSE(host.Ended());

  const platform::AboutBoxContent& box = host.AboutBoxes().front();
  EXPECT_EQ(box.title, u"关于 Zorvan");
  EXPECT_EQ(box.iconPath, "/usr/lib/zorvan/icons/zorvan-48.png");
  // Built from the version constant, so this line follows a version change, while the 1.0 in the
  // line before it is fixed text.
  const std::u16string notice =
      u"一个移动圆盘的益智小游戏 · 版本 " + std::u16string(kProductVersion);
  EXPECT_EQ(box.lines, (std::vector<std::u16string>{u"Zorvan，1.0 版", notice}));
  EXPECT_EQ(box.button, u"确定");
}

TEST(AboutBoxTest, TheVersionIsTheProjectsOwn) {
  const std::u16string version = kProductVersion;
  // Each UTF-16 unit is narrowed to one char, which keeps the text intact only while the version
  // is plain ASCII.
  EXPECT_EQ(std::string(version.begin(), version.end()), ZORVAN_PROJECT_VERSION);
}

}  // namespace
