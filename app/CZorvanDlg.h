// The main window: root of the scene and owner of every control, its frame, shape and
// back-buffered painting, input forwarded to the active screen, the game's commands, the screens
// as records, and the one place that says what came of the board's operations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/AccessibleScene.h"
#include "app/FocusLooks.h"
#include "app/GameCommands.h"
#include "app/KeyboardInput.h"
#include "app/SceneParts.h"
#include "app/ScreenRecord.h"
#include "app/ShippedFiles.h"
#include "board/Look.h"
#include "board/ZorvanContainer.h"
#include "platform/DrawingContext.h"
#include "platform/WindowHost.h"
#include "scene/ATControl.h"
#include "scene/ATControlContainer.h"
#include "scene/PictureSource.h"

// The scene's parts are the dialog's own members, through its base.
class CZorvanDlg : public platform::WindowClient, public GameCommands, public SceneParts {
 public:
  static constexpr int kStepTimerId = 100;
  static constexpr int kStepTimerPeriodMs = 50;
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
  void OnNcMouseMove(Point client) override;
  platform::HitTestResult OnNcHitTest(Point client) override;
  // A mouse drag ends where the pointer went: a popup, a box or another program.
  void OnCaptureLost() override;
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
  void NewGame() override;
  // A game of disks disks, on the game screen.
  void ChooseLevel(int32_t disks);
  void BackToMenu();
  void AutoSolve();
  // Takes back the player's latest move on the game screen, unless a disk is held or playing.
  void Undo() override;
  void Help() override;
  void Quit() override;

  // The buttons' handlers, which AttachCommands binds; sender is the control that raised the
  // event.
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
  const ATControl* Focused() const { return m_Looks.Focused(); }
  // Where the focus is, shown or not: what a screen reader presents as focused.
  const ATControl* FocusTarget() const { return m_Looks.Target(); }
  // Every control by the name the tests and the layout tool use: "title_bar", "close", "back",
  // "bar", "separator", "background", "board", "auto_solve", "menu_background", "new_game",
  // "info", "quit", then "level3" to "level12".
  std::vector<std::pair<std::string, ATControl*>> NamedControls() const;
  // One of those by its name; null for a name no control has.
  ATControl* Control(std::string_view name) const;
  // What the window shows: the active screen, and its record's id ("menu", "levels", "game").
  const ATControlContainer* ActiveScreen() const { return m_pActiveScreen; }
  std::string_view ActiveScreenId() const;
  // The game as it stands, to look at.
  const ZorvanContainer& Board() const { return *m_pBoard; }

  // The back buffer, client-sized; the scene it shows is owned by SceneParts.
  std::unique_ptr<platform::DrawingContext> m_pMemDC;
  ATControlContainer* m_pActiveScreen = nullptr;  // one of the three screens

 private:
  // GameCommands
  void ActivateFocused() override;
  void FocusChanged(const ATControl* before) override;
  // The one place that turns what came of a board operation into words, whichever input asked;
  // Tell hands them over.
  void Report(const Outcome& outcome) override;
  // The one place that tells the host what an input came to, once it has run: the words, then
  // the description they leave, then the name of a screen just shown. Every input and command
  // ends here; a nested one tells what it did, and the outer one finds nothing left.
  void Tell();

  // Binds the buttons' handlers above to the built scene's buttons.
  void AttachCommands();
  // A screen reader has read New Game out as the window opened, so its user's first key acts on
  // it; anyone else sees the focus at the first key. Asked at that key, not at start, so a start
  // without a reader spends nothing on the question.
  void RevealForReaderAtFirstKey();
  // As a click: the control's Click list with the pointer at its centre.
  void Activate(ATControl* control);
  // The help page would not open: a box says so and where the page is.
  void ShowHelpMissing();

  // One record per screen, in the order BuildScene makes them; the game screen's first.
  std::vector<ScreenRecord> m_Screens;
  const ScreenRecord& RecordOf(const ATControlContainer* screen) const;
  bool OnGameScreen() const;

  platform::WindowHost* m_pHost;
  FocusLooks m_Looks;  // the active screen's stops; lends its controls
  AccessibleScene m_Accessible;
  KeyboardInput m_Keyboard{*this, m_Looks};
  // The first screen has seen no key and no change yet.
  bool m_FirstScreenUntouched = false;
  // What the input running now has come to, for Tell.
  std::vector<std::u16string> m_ToSay;
  bool m_DescriptionStale = false;
  bool m_ScreenShown = false;
  // The colours the scene wears; lives as long as the program.
  const Look* m_pLook = &LookFor(false);

  const std::vector<std::string> m_IconFiles;  // the window's icon
  const std::string m_HelpAddress;             // empty when unknown
  const std::string m_HelpPage;                // its path; empty when unknown
  const std::string m_AboutIcon;               // empty when unknown

  const std::unique_ptr<PictureSource> m_pPictures;
};
