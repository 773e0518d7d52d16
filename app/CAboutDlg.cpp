// The About box's texts and icon, shown through the window host.
#include "app/CAboutDlg.h"

#include <string>

#include "app/Resources.h"
#include "app/Version.h"
#include "platform/ModuleDirectory.h"

CAboutDlg::CAboutDlg(platform::WindowHost* host) : m_pHost(host) {}

void CAboutDlg::DoModal() {
  platform::AboutBoxContent content;
  content.title = kAboutTitle;
  // The icon stands beside the executable; without a folder the box shows none.
  const std::string folder = platform::GetModuleDirectory();
  if (!folder.empty()) content.iconPath = folder + kAboutIconFile;
  content.lines = {kAboutProductLine, std::u16string(kAboutNoticePrefix) + kProductVersion};
  content.button = kAboutButton;
  m_pHost->ShowAboutBox(content);
}
