// Menu texts with '&' mnemonics become GTK labels.
#include <gtest/gtest.h>

#include <string>

#include "platform/gtk/GtkSystemMenu.h"

namespace {

TEST(MnemonicLabelTest, AmpersandMarksTheMnemonicAndUnderscoresStayLiteral) {
  struct Case {
    std::u16string text;
    std::string label;
  };
  // In a GTK mnemonic label one underscore marks the next character and two show one, so
  // snake_case must double its own; a trailing '&' has nothing to mark and stays literal.
  const Case cases[] = {
      {u"关于 Zorvan(&A)...", "关于 Zorvan(_A)..."},
      {u"&Close", "_Close"},
      {u"R&&D", "R&D"},
      {u"snake_case", "snake__case"},
      {u"trailing&", "trailing&"},
      {u"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::MnemonicLabel(c.text), c.label) << "label " << c.label;
  }
}

}  // namespace
