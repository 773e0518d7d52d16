// The commands behind the buttons, and the playback ticks of the solver.
#include "app/CZorvanDlg.h"

void CZorvanDlg::StepPlayback() {
  // Nothing is left to play, so the step timer stops.
  m_pHost->KillTimer(kStepTimerId);
}
