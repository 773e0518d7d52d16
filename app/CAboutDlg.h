// The About box: the game's name, version and icon over the main window.
#pragma once

#include <string>

#include "platform/WindowHost.h"

class CAboutDlg {
 public:
  // host is borrowed for the box's life; iconPath is the icon's file, empty for none.
  CAboutDlg(platform::WindowHost* host, std::string iconPath);

  // Returns when the box has been closed, however it was closed.
  void DoModal();

 private:
  platform::WindowHost* m_pHost;
  std::string m_IconPath;
};
