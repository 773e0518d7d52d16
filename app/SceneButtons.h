// Every button of the scene, once: the name the tests and the layout tool use, the name a screen
// reader hears, the command it gives, the screens it stands on and where the keys stop on it.
// The builder's stops, the accessible ids, the handlers' binding and the tests all read it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/SceneParts.h"
#include "scene/ATImageControl.h"

enum class ButtonCommand { AutoSolve, BackToMenu, NewGame, Help, Quit, ChooseLevel };

// The screens a button stands on, as a set.
enum ButtonScreens : uint32_t {
  kOnMenu = 1,
  kOnLevels = 2,
  kOnGame = 4,
  kOnEveryScreen = kOnMenu | kOnLevels | kOnGame,
};

// How the keys reach a button.
enum class ButtonStop {
  InOrder,  // a stop in its screens' reading order
  First,    // that, and where the focus starts on its screen
  Apart,    // outside every screen's layout: Tab reaches it last, the arrows never
};

struct SceneButton {
  std::string name;  // "new_game", "level3"
  // What a screen reader hears; a level button's comes from its disks.
  std::u16string (*spokenName)();
  ButtonCommand command;
  int32_t disks;  // the game ChooseLevel starts; 0 for the other commands
  uint32_t screens;
  ButtonStop stop;
  bool face;  // wears the button face, lit under the pointer
  // Where the scene keeps it; a level button by its place among the levels.
  std::unique_ptr<ATImageControl> SceneParts::*part;

  ATImageControl* In(const SceneParts& parts) const;
  std::u16string SpokenName() const;
};

// In the keys' reading order on every screen.
const std::vector<SceneButton>& SceneButtons();
// The row of a name; null for a name no button has.
const SceneButton* FindButton(std::string_view name);
// The row of a built button; null for any other control.
const SceneButton* FindButton(const SceneParts& parts, const ATObject* control);
