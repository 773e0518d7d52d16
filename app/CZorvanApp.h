// The application object: runs the main dialog, and the program ends with it.
#pragma once

#include "platform/WindowHost.h"

class CZorvanApp {
 public:
  // host is borrowed and outlives the application object.
  explicit CZorvanApp(platform::WindowHost* host);

  // Runs the whole program; false, so that nothing runs after the dialog.
  bool InitInstance();

 private:
  platform::WindowHost* m_pHost;
};
