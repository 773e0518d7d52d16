// The main window: root of the scene, its frame and shape, back-buffered painting, and input
// forwarded to the active screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ShippedFiles.h"
#include "board/Look.h"
#include "board/ZorvanContainer.h"
#include "platform/DrawingContext.h"
#include "platform/Font.h"
#include "platform/WindowHost.h"
#include "scene/ATCImageImage.h"
#include "scene/ATControl.h"
#include "scene/ATControlContainer.h"
#include "scene/ATImageControl.h"
#include "scene/FocusChain.h"
#include "scene/PictureSource.h"

class CZorvanDlg : public platform::WindowClient {
 public:
  static constexpr int kStepTimerId = 100;
  static constexpr int kStepTimerPeriodMs = 50;
  // The title strip's height; the top rows of the client move the window on every screen.
  static constexpr int32_t kTitleHeight = 30;
  static constexpr int kLevelCount = 10;
  // Level button i starts a game of i + kFewestDisks disks.
  static constexpr int32_t kFewestDisks = 3;
  // The frame around the client: the outline left and top; right and bottom the outline and the
  // column and row the window's rounded shape leaves out.
  static constexpr platform::Insets kFrame{1, 1, 2, 2};

  // host is borrowed and outlives the dialog; files says where the artwork, the icons and the
  // help page stand. Builds nothing of the scene yet.
  // The pictures come from files' image folder unless a source is given.
  CZorvanDlg(platform::WindowHost* host, ShippedFiles files,
             std::unique_ptr<PictureSource> pictures = nullptr);
  ~CZorvanDlg() override;
  CZorvanDlg(const CZorvanDlg&) = delete;
  CZorvanDlg& operator=(const CZorvanDlg&) = delete;

  // Runs the window until the dialog ends; returns the host's result.
  int DoModal();

  platform::WindowLayout Layout() const override;
  void OnInitDialog() override;
  void OnSize() override;
  void OnNcPaint(platform::DrawingContext& windowDC, const Rect& outer) override;
  void OnPaint(platform::DrawingContext& clientDC, const Rect& clipBox) override;
  void OnMouse(platform::MouseMessage message, int32_t flags, int32_t x, int32_t y) override;
  void OnNcMouseMove(Point screen) override;
  platform::HitTestResult OnNcHitTest(Point screen) override;
  void OnTimer(int id) override;
  bool OnSysCommand(int id) override;
  void OnOK() override;
  void OnCancel() override;
  void OnKey(const platform::KeyPress& key) override;
  std::u16string AccessibleScreenName() const override;
  std::vector<platform::AccessibleNode> DescribeAccessible() const override;
  void OnAccessibleAction(int id) override;
  void OnHighContrast(bool on) override;

  // Creates everything the window shows, once, and makes the main-menu screen active.
  void BuildScene();
  void DrawFrame(platform::DrawingContext& windowDC, const Rect& outer);
  void UpdateWindowRegion();
  // One tick of the solver's playback.
  void StepPlayback();

  // The game's commands, whichever input asks: the buttons' handlers below, the keys and the
  // assistive technology's actions all come here, and the board decides what may happen now.
  void NewGame();
  // A game of disks disks, on the game screen.
  void ChooseLevel(int32_t disks);
  void BackToMenu();
  void AutoSolve();
  // Takes back the player's latest move on the game screen, unless a disk is held or playing.
  void Undo();
  void Help();
  void Quit();

  // The buttons' handlers; sender is the control that raised the event.
  void OnQuit(ATObject* sender, ATMouseEventArgs* args);
  void OnAutoSolve(ATObject* sender, ATMouseEventArgs* args);
  void OnButtonHover(ATObject* sender, ATMouseEventArgs* args);
  void OnButtonNormal(ATObject* sender, ATMouseEventArgs* args);
  void OnNewGame(ATObject* sender, ATMouseEventArgs* args);
  void OnLevelChosen(ATObject* sender, ATMouseEventArgs* args);
  void OnBackToMenu(ATObject* sender, ATMouseEventArgs* args);
  void OnInfo(ATObject* sender, ATMouseEventArgs* args);

  // Makes screen the active one with the focus on its first control, and says so. After a key
  // or an accessible action the focus shows at once; after the pointer, at the next key. A disk
  // held by the mouse or the keys goes back.
  void ShowScreen(ATControlContainer* screen);
  // Makes screen the active one with its stops, the focus on its first control, shown after the
  // keys.
  void EnterScreen(ATControlContainer* screen);
  // The keyboard focus stops of a screen, in reading order, the close button last.
  std::vector<ATControl*> FocusStops(const ATControlContainer* screen) const;

  // The control whose keyboard focus shows on the active screen; null until a key shows it.
  const ATControl* Focused() const { return m_Focus.Focused(); }
  // Where the focus is, shown or not: what a screen reader presents as focused.
  const ATControl* FocusTarget() const { return m_Focus.Target(); }
  // Every control by the name the tests and the layout tool use: "title_bar", "close", "back",
  // "bar", "separator", "background", "board", "auto_solve", "menu_background", "new_game",
  // "info", "quit", then "level3" to "level12".
  std::vector<std::pair<std::string, ATControl*>> NamedControls() const;

  // The dialog owns the whole scene through these members: every control is owned here and
  // lent to the screens it stands on, the board owns its disk pieces. Declared so that the
  // screens go first when the dialog ends, then the controls, then the fonts and images.
  std::unique_ptr<platform::DrawingContext> m_pMemDC;  // the back buffer, client-sized
  std::optional<platform::WindowShape> m_WindowRgn;    // the shape last given to the window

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
  ATControlContainer* m_pActiveScreen = nullptr;  // one of the screens above

 private:
  FocusChain m_Focus;  // the active screen's stops; lends its controls
  // The keys or a screen reader's action, not the pointer, were used last.
  bool m_KeyboardLast = false;
  // The first screen has seen no key and no change yet.
  bool m_FirstScreenUntouched = false;
  bool m_BoardWasSolved = false;  // the position was solved when last looked at

  const std::vector<std::string> m_IconFiles;  // the window's icon
  const std::string m_HelpAddress;             // empty when unknown
  const std::string m_HelpPage;                // its path; empty when unknown
  const std::string m_AboutIcon;               // empty when unknown

  const std::unique_ptr<PictureSource> m_pPictures;
  // The scene, in the order BuildScene calls them; screen is the client area at the origin.
  // What several screens stand on: the title strip, the close and back buttons, the menu
  // background, the button faces and the title font.
  void BuildSharedControls(const Rect& screen);
  // The bar, the separator, the board and the auto-solve button, on the game screen.
  void BuildGameScreen(const Rect& screen);
  // The main menu's column of three buttons.
  void BuildMenuScreen(const Rect& screen);
  // The level-select grid: ten half-size buttons in two columns, and the back button.
  void BuildLevelScreen(const Rect& screen);

  // Keyboard play (KeyboardInput.cpp).
  bool DoShortcut(const platform::KeyPress& key);
  void DoNavigationKey(const platform::KeyPress& key);
  void DoBoardKey(const platform::KeyPress& key);
  // The first key on a screen whose focus is hidden only shows it; true when it did.
  bool RevealFocus();
  // A screen reader has read New Game out as the window opened, so its user's first key acts on
  // it; anyone else sees the focus at the first key. Asked at that key, not at start, so a start
  // without a reader spends nothing on the question.
  void RevealForReaderAtFirstKey();
  // Space on the focused stop: a click on a button, lift or drop on the board.
  void ActivateFocused();
  void Activate(ATControl* control);
  // Lifts or drops on the chosen peg, and says what came of it.
  void LiftOrDropOnBoard();
  // What follows a change of focus: the hover looks, the ring's repaint, the board's marker.
  void FocusChanged(const ATControl* before);
  // The text buttons of the active screen look hovered where the last used device says.
  void RefreshLooks();
  void UsePointer();
  bool HasHoverLook(const ATControl* control) const;
  void PaintFocusRing();

  // Assistive technology (AccessibleScene.cpp).
  int AccessibleIdOf(const ATControl* control) const;
  ATControl* ControlOfAccessibleId(int id) const;
  platform::AccessibleNode DescribeBoard() const;
  // Tells the host the description changed, and announces a game just solved.
  void SceneChanged();
  // The help page would not open: a box says so and where the page is.
  void ShowHelpMissing();

  // The colours the scene wears (SceneLook.cpp); lives as long as the program.
  const Look* m_pLook = &LookFor(false);
  void ApplyLook();

  platform::WindowHost* m_pHost;
};
