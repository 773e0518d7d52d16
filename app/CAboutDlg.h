// The About box: the game's name, version and icon over the main window.
#pragma once

#include "platform/WindowHost.h"

class CAboutDlg {
 public:
  // host is borrowed for the box's life.
  explicit CAboutDlg(platform::WindowHost* host);

  // Returns when the box has been closed, however it was closed.
  void DoModal();

 private:
  platform::WindowHost* m_pHost;
};
