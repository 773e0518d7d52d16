// Starts the game in its window: GTK on Linux, Win32 on Windows.
#include <cstdio>
#include <memory>
#include <string>

#include "app/CZorvanApp.h"
#include "app/ShippedFiles.h"
#include "platform/FontCaches.h"
#include "platform/ModuleDirectory.h"
#include "platform/Translate.h"
#ifdef _WIN32
#include "platform/win/WinHost.h"
#else
#include "platform/gtk/GtkHost.h"
#endif
#include "res/GameFacts.h"

namespace {

// Windows hands the program its command line itself; only GTK reads argc and argv.
int RunGame([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
  // The one place that asks where the executable stands; everything shipped is found from it.
  const std::string folder = platform::GetModuleDirectory();
  // While the program has one thread: this reads the locale from the environment.
  platform::StartTranslations(CatalogueFolderIn(folder));
  std::string failure;
#ifdef _WIN32
  const std::unique_ptr<platform::WindowHost> host =
      platform::CreateWinWindowHost(facts::kAppId, &failure);
#else
  const std::unique_ptr<platform::WindowHost> host =
      platform::CreateGtkWindowHost(argc, argv, facts::kAppId, &failure);
#endif
  if (host == nullptr) {
    std::fprintf(stderr, "zorvan: %s\n", failure.c_str());
    return 1;
  }
  // Once GTK is up, not before: the font set-up runs on Pango's thread beside the game's own.
  platform::StartFontSetUp();
  CZorvanApp app(host.get(), ShippedFilesIn(folder));
  app.InitInstance();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int status = RunGame(argc, argv);
  // Once the window is gone, what text drawing cached goes too, so the exit is clean.
  platform::ReleaseFontCaches();
  return status;
}
