// The application object: runs the main dialog, and the program ends with it.
#pragma once

#include "app/ShippedFiles.h"
#include "platform/WindowHost.h"

class CZorvanApp {
 public:
  // host is borrowed and outlives the application object; files are what ships beside the game.
  CZorvanApp(platform::WindowHost* host, ShippedFiles files);

  // Runs the whole program; false, so that nothing runs after the dialog.
  bool InitInstance();

 private:
  platform::WindowHost* m_pHost;
  ShippedFiles m_Files;
};
