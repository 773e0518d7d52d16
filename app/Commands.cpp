// The commands behind the buttons, navigation between the screens, and the playback ticks.
#include "app/CZorvanDlg.h"

void CZorvanDlg::OnQuit(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) { m_pHost->PostQuit(0); }

void CZorvanDlg::OnAutoSolve(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) {
  m_pBoard->StartAutoSolve();
  // Setting the running timer again replaces it: a second click still ticks once per period.
  m_pHost->SetTimer(kStepTimerId, kStepTimerPeriodMs);
}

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

void CZorvanDlg::OnNewGame(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) {
  m_pActiveScreen = m_pLevelScreen.get();
  m_pHost->Invalidate();
}

void CZorvanDlg::OnLevelChosen(ATObject* sender, ATMouseEventArgs* /*args*/) {
  const auto* button = static_cast<const ATImageControl*>(sender);
  int32_t disks = kFewestDisks;
  for (int i = 0; i < kLevelCount; ++i) {
    if (m_pLevelButtons[static_cast<size_t>(i)].get() == button) {
      disks = i + kFewestDisks;
      break;
    }
  }
  // Ends any playback too: the next tick finds nothing to play and stops the timer.
  m_pBoard->StartGame(disks);
  m_pActiveScreen = m_pGameScreen.get();
  m_pHost->Invalidate();
}

void CZorvanDlg::OnBackToMenu(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) {
  m_pActiveScreen = m_pMenuScreen.get();
  m_pHost->Invalidate();
}

void CZorvanDlg::OnInfo(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) {
  if (!m_HelpAddress.empty()) m_pHost->OpenAddress(m_HelpAddress);
}

void CZorvanDlg::StepPlayback() {
  if (m_pBoard->StepAutoSolve()) {
    m_pBoard->PlaceDisks();
    m_pBoard->InvalidateBoard();
  } else {
    m_pHost->KillTimer(kStepTimerId);
  }
}
