// The host's high-contrast watch: the answer as the window opens, then each change once, and
// nothing for the many setting changes that leave it as it was.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <vector>

#include "platform/win/WinHighContrast.h"

namespace {

// What the fake system answers, one answer per question.
std::vector<bool> answers;
size_t asked = 0;
bool Answer() { return answers.at(asked++); }

TEST(WinHighContrast, TellsTheOpeningAnswerThenEachChangeOnce) {
  const struct {
    const char* name;
    std::vector<bool> system;  // as the window opens, then at each setting change
    std::vector<std::optional<bool>> told;
  } cases[] = {
      {"off throughout", {false, false, false}, {std::nullopt, std::nullopt}},
      {"turned on, then off", {false, true, false}, {true, false}},
      {"on from the start, other settings change",
       {true, true, true},
       {std::nullopt, std::nullopt}},
      {"on from the start, turned off and on",
       {true, false, false, true},
       {false, std::nullopt, true}},
  };
  for (const auto& c : cases) {
    answers = c.system;
    asked = 0;
    platform::WinHighContrast watch(&Answer);
    EXPECT_EQ(watch.Read(), c.system.front()) << c.name;
    for (size_t i = 0; i < c.told.size(); ++i) {
      EXPECT_EQ(watch.Changed(), c.told[i]) << c.name << ", change " << i + 1;
    }
  }
}

// The system's own answer is HCF_HIGHCONTRASTON of SPI_GETHIGHCONTRAST.
TEST(WinHighContrast, ReadsTheSystemsSetting) {
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof(setting);
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0));
  EXPECT_EQ(platform::SystemHighContrast(), (setting.dwFlags & HCF_HIGHCONTRASTON) != 0);
  platform::WinHighContrast watch;
  EXPECT_EQ(watch.Read(), platform::SystemHighContrast());
  EXPECT_EQ(watch.Changed(), std::nullopt);
}

}  // namespace
