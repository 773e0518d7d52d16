// The help page, from the Info button or F1: opened at its address, or, where no handler takes
// it or its address is unknown, a box that says so and where the page is; the menu stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "app/Shortcuts.h"
#include "app/SpokenTexts.h"
#include "platform/ModuleDirectory.h"

namespace {

using platform::Key;
using platform::KeyPress;

class HelpPageTest : public scene_test::ExampleArtTest {};

TEST_F(HelpPageTest, InfoAndF1OpenThePageOrShowWhereItIs) {
  const std::string beside = platform::GetModuleDirectory();
  ASSERT_FALSE(beside.empty());
#ifdef _WIN32
  // A drive's folder, whose address has the drive after a third '/'.
  ASSERT_EQ(beside.substr(1, 2), ":/");
  const std::string besideAddress = "file:///" + beside;
#else
  ASSERT_EQ(beside.front(), '/');
  const std::string besideAddress = "file://" + beside;
#endif
  const std::vector<std::u16string> missing{spoken::HelpMissing(), spoken::HelpLocation(),
                                            u"/游/help/index.html"};
  const struct {
    const char* what;
    bool byKey;  // F1, else a click on Info
    std::string address;
    std::string page;
    bool handled;  // a handler takes the address
    std::vector<std::string> opened;
    std::vector<std::u16string> box;  // the box's lines; empty for no box
  } cases[] = {
      {"Info opens the page once",
       false,
       "file:///usr/lib/zorvan/help/index.html",
       "",
       true,
       {"file:///usr/lib/zorvan/help/index.html"},
       {}},
      {"F1 opens it too",
       true,
       "file:///help/index.html",
       "",
       true,
       {"file:///help/index.html"},
       {}},
      // The test's own folder has only characters an address carries as they are; without a
      // catalogue the page opens at its English part.
      {"the page beside the executable, by absolute address",
       false,
       ShippedFilesIn(beside).HelpAddress,
       ShippedFilesIn(beside).HelpPage,
       true,
       {besideAddress + "help/index.html#en"},
       {}},
      {"no handler takes it: the box names the path",
       true,
       "file:///%E6%B8%B8/help/index.html#en",
       "/游/help/index.html",
       false,
       {"file:///%E6%B8%B8/help/index.html#en"},
       missing},
      {"no address known: nothing to open, the box says so",
       false,
       "",
       "",
       true,
       {},
       {spoken::HelpMissing()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    scene_test::Scene scene(*art, c.address, c.page);
    scene.host.PaintWindow();
    scene.host.SetAddressesOpen(c.handled);
    if (c.byKey) {
      scene.host.PressKey(KeyPress{Key::F1, 0});
    } else {
      scene_test::ClickOn(scene.host, *scene.dlg.Control("info"));
    }
    EXPECT_EQ(scene.host.OpenedAddresses(), c.opened);
    if (c.box.empty()) {
      EXPECT_TRUE(scene.host.AboutBoxes().empty());
    } else {
      ASSERT_EQ(scene.host.AboutBoxes().size(), 1u);
      const platform::AboutBoxContent& box = scene.host.AboutBoxes()[0];
      EXPECT_EQ(box.title, spoken::HelpTitle());
      EXPECT_EQ(box.lines, c.box);
      EXPECT_EQ(box.button, spoken::Ok());
    }
    EXPECT_EQ(scene_test::ScreenId(scene), "menu");
  }
}

// The keys of the page's table, as a player reads them: each row's first cell without its tags.
std::vector<std::string> KeysOnThePage(const std::string& page) {
  std::vector<std::string> keys;
  for (size_t row = page.find("<tr><td>"); row != std::string::npos;
       row = page.find("<tr><td>", row + 1)) {
    const size_t start = row + 8;
    const std::string cell = page.substr(start, page.find("</td>", start) - start);
    std::string text;
    bool inTag = false;
    for (char c : cell) {
      if (c == '<' || c == '>') {
        inTag = c == '<';
      } else if (!inTag) {
        text += c;
      }
    }
    keys.push_back(text);
  }
  return keys;
}

TEST(HelpPageKeysTest, EveryShortcutIsInThePagesTableOfKeys) {
  std::ifstream file(ZORVAN_HELP_PAGE, std::ios::binary);
  ASSERT_TRUE(file) << ZORVAN_HELP_PAGE;
  const std::string page{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::vector<std::string> keys = KeysOnThePage(page);
  for (const Shortcut& shortcut : kShortcuts) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), shortcut.name), keys.end())
        << shortcut.name << " is not among the page's keys";
  }
}

}  // namespace
