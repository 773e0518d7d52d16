// Texts through the catalogues: English stands when no catalogue is bound, and numbers go into
// their slots in the order a translation puts them.
#include <gtest/gtest.h>

#include <string>

#include "platform/Translate.h"

namespace {

TEST(Translate, WithoutACatalogueTheEnglishStands) {
  EXPECT_EQ(platform::Tr("New Game"), u"New Game");
  EXPECT_EQ(platform::TrPlural("{1} disk", "{1} disks", 1), u"{1} disk");
  EXPECT_EQ(platform::TrPlural("{1} disk", "{1} disks", 4), u"{1} disks");
}

TEST(Translate, FillPutsEachNumberInItsSlot) {
  const struct {
    std::u16string pattern;
    std::u16string filled;
  } cases[] = {
      {u"Disk {1} to peg {2}", u"Disk 2 to peg 3"},
      {u"第{2}根柱子：圆盘{1}", u"第3根柱子：圆盘2"},
      {u"{1}{1}", u"22"},
      {u"no slot", u"no slot"},
      // Braces that name no number stay as they are.
      {u"{3} {0} {x} {", u"{3} {0} {x} {"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::Fill(c.pattern, {2, 3}), c.filled);
  }
}

}  // namespace
