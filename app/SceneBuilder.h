// Creates the fonts, the images, the controls and the three screens of the main window into its
// SceneParts and lays them out from the client size and the artwork's sizes; the dialog binds its
// commands to them.
#pragma once

#include <vector>

#include "app/SceneParts.h"
#include "app/ScreenRecord.h"
#include "platform/Rect.h"
#include "platform/WindowHost.h"
#include "scene/PictureSource.h"

class SceneBuilder {
 public:
  // All three are borrowed for the build.
  SceneBuilder(SceneParts& parts, PictureSource& pictures, platform::WindowHost* host);
  // screen is the client area at the origin. One record per screen, the game screen's first.
  std::vector<ScreenRecord> Build(const Rect& screen);

 private:
  // What several screens stand on: the title strip, the close and back buttons, the menu
  // background, the button faces and the title font.
  void BuildSharedControls(const Rect& screen);
  // The bar, the separator, the board and the auto-solve button, on the game screen.
  void BuildGameScreen(const Rect& screen);
  // The main menu's column of three buttons.
  void BuildMenuScreen(const Rect& screen);
  // The level-select grid: ten half-size buttons in two columns, and the back button.
  void BuildLevelScreen(const Rect& screen);

  SceneParts& parts_;
  PictureSource& pictures_;
  platform::WindowHost* host_;
  std::vector<ScreenRecord> records_;
};
