// What the main window's scene is made of, owned in one place: the images, the fonts, the
// controls and the three screens. The dialog is built on it; the scene's builder and its dresser
// fill and colour it without knowing the dialog.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "board/ZorvanContainer.h"
#include "platform/Font.h"
#include "scene/ATCImageImage.h"
#include "scene/ATControl.h"
#include "scene/ATControlContainer.h"
#include "scene/ATImageControl.h"

struct SceneParts {
  // The title strip's height; the top rows of the client move the window on every screen.
  static constexpr int32_t kTitleHeight = 30;
  static constexpr int kLevelCount = 10;
  // Level button i starts a game of i + kFewestDisks disks.
  static constexpr int32_t kFewestDisks = 3;

  // Every control is owned here and lent to the screens it stands on; the board owns its disk
  // pieces. Declared so that the screens go first when the scene ends, then the controls, then
  // the fonts and images.
  std::unique_ptr<ATCImageImage> m_pCloseImage;
  std::unique_ptr<ATCImageImage> m_pButtonNormalImage;
  std::unique_ptr<ATCImageImage> m_pButtonHoverImage;
  std::unique_ptr<ATCImageImage> m_pBarImage;
  std::unique_ptr<ATCImageImage> m_pBackgroundImage;
  std::unique_ptr<ATCImageImage> m_pAutoSolveImage;
  std::unique_ptr<ATCImageImage> m_pMenuBackgroundImage;

  std::unique_ptr<platform::Font> m_pTitleFont;
  std::unique_ptr<platform::Font> m_pMenuFont;
  std::unique_ptr<platform::Font> m_pLevelFont;

  std::unique_ptr<ATControl> m_pTitleBar;
  std::unique_ptr<ATImageControl> m_pCloseButton;
  std::unique_ptr<ATImageControl> m_pBackButton;
  std::unique_ptr<ATImageControl> m_pBarControl;
  std::unique_ptr<ATControl> m_pSeparator;
  std::unique_ptr<ATImageControl> m_pBackgroundControl;
  std::unique_ptr<ZorvanContainer> m_pBoard;
  std::unique_ptr<ATImageControl> m_pAutoSolveButton;
  std::unique_ptr<ATImageControl> m_pMenuBackgroundControl;
  std::unique_ptr<ATImageControl> m_pNewGameButton;
  std::unique_ptr<ATImageControl> m_pInfoButton;
  std::unique_ptr<ATImageControl> m_pQuitButton;
  std::array<std::unique_ptr<ATImageControl>, kLevelCount> m_pLevelButtons;

  std::unique_ptr<ATControlContainer> m_pGameScreen;
  std::unique_ptr<ATControlContainer> m_pMenuScreen;
  std::unique_ptr<ATControlContainer> m_pLevelScreen;
};
