// The About box's texts and icon, shown through the window host.
#include "app/CAboutDlg.h"

#include <utility>

#include "app/Resources.h"
#include "app/Version.h"

CAboutDlg::CAboutDlg(platform::WindowHost* host, std::string iconPath)
    : m_pHost(host), m_IconPath(std::move(iconPath)) {}

void CAboutDlg::DoModal() {
  platform::AboutBoxContent content;
  content.title = kAboutTitle;
  content.iconPath = m_IconPath;
  content.lines = {kAboutProductLine, std::u16string(kAboutNoticePrefix) + kProductVersion};
  content.button = kAboutButton;
  m_pHost->ShowAboutBox(content);
}
