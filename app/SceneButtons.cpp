// The one table of the scene's buttons behind SceneButtons.h.
#include "app/SceneButtons.h"

#include "app/SpokenTexts.h"

// Builds the button table on the first call and returns the same constant vector afterwards, so
// row pointers from either lookup stay valid while the program runs. Rows hold member pointers,
// not controls, so one table serves any SceneParts and a row finds its control only when asked.
// Both lookups scan in table order and return the first match.
const std::vector<SceneButton>& SceneButtons() {
  static const std::vector<SceneButton> buttons = [] {
    using P = SceneParts;
    std::vector<SceneButton> rows{
        {"auto_solve", spoken::AutoSolve, ButtonCommand::AutoSolve, 0, kOnGame, ButtonStop::InOrder,
         false, &P::m_pAutoSolveButton},
        {"back", spoken::BackToMenu, ButtonCommand::BackToMenu, 0, kOnLevels | kOnGame,
         ButtonStop::InOrder, true, &P::m_pBackButton},
        {"new_game", spoken::NewGame, ButtonCommand::NewGame, 0, kOnMenu, ButtonStop::First, true,
         &P::m_pNewGameButton},
        {"info", spoken::Info, ButtonCommand::Help, 0, kOnMenu, ButtonStop::InOrder, true,
         &P::m_pInfoButton},
        {"quit", spoken::Quit, ButtonCommand::Quit, 0, kOnMenu, ButtonStop::InOrder, true,
         &P::m_pQuitButton},
    };
    for (int32_t i = 0; i < P::kLevelCount; ++i) {
      const int32_t disks = i + P::kFewestDisks;
      // Null spokenName and part make SpokenName and In work from disks instead: i = 0 gives
      // "level3", i = 9 "level12".
      rows.push_back({"level" + std::to_string(disks), nullptr, ButtonCommand::ChooseLevel, disks,
                      kOnLevels, i == 0 ? ButtonStop::First : ButtonStop::InOrder, true, nullptr});
    }
    rows.push_back({"close", spoken::Close, ButtonCommand::Quit, 0, kOnEveryScreen,
                    ButtonStop::Apart, false, &P::m_pCloseButton});
    return rows;
  }();
  return buttons;
}

ATImageControl* SceneButton::In(const SceneParts& parts) const {
  if (part != nullptr) return (parts.*part).get();
  // Reverses the table's i + kFewestDisks: 12 disks give index 9. A row without part needs disks
  // from 3 to 12 to stay inside the array.
  return parts.m_pLevelButtons[static_cast<size_t>(disks - SceneParts::kFewestDisks)].get();
}

std::u16string SceneButton::SpokenName() const {
  return spokenName != nullptr ? spokenName() : spoken::Level(disks);
}

const SceneButton* FindButton(std::string_view name) {
  for (const SceneButton& button : SceneButtons()) {
    if (button.name == name) return &button;
  }
  return nullptr;
}

const SceneButton* FindButton(const SceneParts& parts, const ATObject* control) {
  for (const SceneButton& button : SceneButtons()) {
    // A control not yet built is null too, so without this test a null control would match its
    // row.
    if (control != nullptr && static_cast<const ATObject*>(button.In(parts)) == control) {
      return &button;
    }
  }
  return nullptr;
}
