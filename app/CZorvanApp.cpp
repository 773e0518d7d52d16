// Start-up: the dialog runs modally and its end is the program's end.
#include "app/CZorvanApp.h"

#include "app/CZorvanDlg.h"

CZorvanApp::CZorvanApp(platform::WindowHost* host) : m_pHost(host) {}

bool CZorvanApp::InitInstance() {
  // Common controls, control containers and a registry key have nothing to stand for here.
  CZorvanDlg dlg(m_pHost);
  dlg.DoModal();
  return false;
}
