// Start-up: the dialog runs modally and its end is the program's end.
#include "app/CZorvanApp.h"

#include <utility>

#include "app/CZorvanDlg.h"

CZorvanApp::CZorvanApp(platform::WindowHost* host, ShippedFiles files)
    : m_pHost(host), m_Files(std::move(files)) {}

bool CZorvanApp::InitInstance() {
  // Common controls, control containers and a registry key have nothing to stand for here.
  CZorvanDlg dlg(m_pHost, m_Files);
  dlg.DoModal();
  return false;
}
