// The commands behind the buttons, navigation between the screens, and the playback ticks.
#include <string>

#include "app/CZorvanDlg.h"
#include "app/SpokenTexts.h"
#include "platform/Utf8.h"

void CZorvanDlg::NewGame() { ShowScreen(m_pLevelScreen.get()); }

void CZorvanDlg::ChooseLevel(int32_t disks) {
  // Ends any playback too: the next tick finds nothing to play and stops the timer.
  m_pBoard->StartGame(disks);
  ShowScreen(m_pGameScreen.get());
}

void CZorvanDlg::BackToMenu() { ShowScreen(m_pMenuScreen.get()); }

void CZorvanDlg::AutoSolve() {
  const Outcome outcome = m_pBoard->AutoSolve();
  // Setting the running timer again replaces it: a second click still ticks once per period.
  if (outcome.kind == Outcome::Kind::PlaybackStarted) {
    m_pHost->SetTimer(kStepTimerId, kStepTimerPeriodMs);
  }
  Report(outcome);
}

void CZorvanDlg::Undo() {
  if (!OnGameScreen()) return;
  Report(m_pBoard->Undo());
}

void CZorvanDlg::Help() {
  if (m_HelpAddress.empty() || !m_pHost->OpenAddress(m_HelpAddress)) ShowHelpMissing();
}

void CZorvanDlg::ShowHelpMissing() {
  // The box takes the pointer: no release of a button held now reaches the window.
  OnCaptureLost();
  platform::AboutBoxContent box;
  box.title = spoken::HelpTitle();
  box.lines = {spoken::HelpMissing()};
  // The path, as a player would look for the file; the address would hide it in escapes.
  if (!m_HelpPage.empty()) {
    box.lines.push_back(spoken::HelpLocation());
    box.lines.push_back(platform::FromUtf8(m_HelpPage));
  }
  box.button = spoken::Ok();
  m_pHost->ShowAboutBox(box);
}

void CZorvanDlg::Quit() { m_pHost->PostQuit(0); }

void CZorvanDlg::OnQuit(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) { Quit(); }

void CZorvanDlg::OnAutoSolve(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) { AutoSolve(); }

void CZorvanDlg::OnButtonHover(ATObject* sender, ATMouseEventArgs* /*args*/) {
  auto* button = static_cast<ATImageControl*>(sender);
  button->Image = m_pButtonHoverImage.get();
  m_pHost->Invalidate(button->AbsoluteRect());
}

void CZorvanDlg::OnButtonNormal(ATObject* sender, ATMouseEventArgs* /*args*/) {
  auto* button = static_cast<ATImageControl*>(sender);
  button->Image = m_pButtonNormalImage.get();
  m_pHost->Invalidate(button->AbsoluteRect());
}

void CZorvanDlg::OnNewGame(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) { NewGame(); }

void CZorvanDlg::OnLevelChosen(ATObject* sender, ATMouseEventArgs* /*args*/) {
  int32_t disks = kFewestDisks;
  for (int i = 0; i < kLevelCount; ++i) {
    if (m_pLevelButtons[static_cast<size_t>(i)].get() == sender) {
      disks = i + kFewestDisks;
      break;
    }
  }
  ChooseLevel(disks);
}

void CZorvanDlg::OnBackToMenu(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) { BackToMenu(); }

void CZorvanDlg::OnInfo(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) { Help(); }

void CZorvanDlg::ShowScreen(ATControlContainer* screen) {
  // Left by a key, the focused button drops the hover look the focus gave it; left by a click,
  // it keeps the pointer's until the pointer next moves on its screen.
  ATControl* focused = m_Focus.Focused();
  if (m_KeyboardLast && HasHoverLook(focused)) OnButtonNormal(focused, nullptr);
  // What the board was doing ends with its screen, unsaid: the new screen's name says it.
  m_pBoard->PutBack(Outcome::Why::ScreenLeft);
  if (screen != m_pGameScreen.get()) {  // the board's own screen
    m_pBoard->StopPlayback();
    m_pHost->KillTimer(kStepTimerId);
  }
  m_FirstScreenUntouched = false;
  EnterScreen(screen);
  RefreshLooks();
  m_pHost->Invalidate();
  // Said once the new focus is in place, which is where a reader listens.
  m_pHost->AccessibleTreeChanged();
  m_pHost->Announce(AccessibleScreenName());
}

void CZorvanDlg::EnterScreen(ATControlContainer* screen) {
  m_pActiveScreen = screen;
  const ScreenRecord& record = RecordOf(screen);
  // The close button stands apart from every screen's layout: the arrows leave it to Tab.
  m_Focus.SetStops(FocusStops(screen), m_pCloseButton.get());
  m_Focus.Focus(record.first, m_KeyboardLast);
  m_pBoard->ShowMarker(m_Focus.Focused() == m_pBoard.get());
}

std::u16string CZorvanDlg::AccessibleScreenName() const {
  // Nothing shows before BuildScene.
  return m_pActiveScreen == nullptr ? std::u16string() : RecordOf(m_pActiveScreen).name();
}

std::vector<ATControl*> CZorvanDlg::FocusStops(const ATControlContainer* screen) const {
  std::vector<ATControl*> stops = RecordOf(screen).stops;
  stops.push_back(m_pCloseButton.get());
  return stops;
}

const ScreenRecord& CZorvanDlg::RecordOf(const ATControlContainer* screen) const {
  for (const ScreenRecord& record : m_Screens) {
    if (record.container == screen) return record;
  }
  // Every screen has its record from BuildScene on; the game's stands in for any other.
  return m_Screens.front();
}

bool CZorvanDlg::OnGameScreen() const { return m_pActiveScreen == m_pGameScreen.get(); }

std::string_view CZorvanDlg::ActiveScreenId() const {
  return m_pActiveScreen == nullptr ? std::string_view() : RecordOf(m_pActiveScreen).id;
}

ATControl* CZorvanDlg::Control(std::string_view name) const {
  for (const auto& [controlName, control] : NamedControls()) {
    if (controlName == name) return control;
  }
  return nullptr;
}

std::vector<std::pair<std::string, ATControl*>> CZorvanDlg::NamedControls() const {
  std::vector<std::pair<std::string, ATControl*>> controls{
      {"title_bar", m_pTitleBar.get()},
      {"close", m_pCloseButton.get()},
      {"back", m_pBackButton.get()},
      {"bar", m_pBarControl.get()},
      {"separator", m_pSeparator.get()},
      {"background", m_pBackgroundControl.get()},
      {"board", m_pBoard.get()},
      {"auto_solve", m_pAutoSolveButton.get()},
      {"menu_background", m_pMenuBackgroundControl.get()},
      {"new_game", m_pNewGameButton.get()},
      {"info", m_pInfoButton.get()},
      {"quit", m_pQuitButton.get()},
  };
  for (int i = 0; i < kLevelCount; ++i) {
    controls.emplace_back("level" + std::to_string(i + kFewestDisks),
                          m_pLevelButtons[static_cast<size_t>(i)].get());
  }
  return controls;
}

void CZorvanDlg::StepPlayback() {
  const Outcome outcome = m_pBoard->StepPlayback();
  if (outcome.kind == Outcome::Kind::Nothing) {
    m_pHost->KillTimer(kStepTimerId);
  } else {
    Report(outcome);
  }
}
