// Draws every picture of the game and writes them into a resource folder.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Artwork.h"
#include "ImageFiles.h"
#include "platform/DoubleSizeName.h"
#include "res/GameFacts.h"

// Draws each picture through the art functions and saves it below the folder given as the first
// argument; the second names the program that makes the GIF. Screen pictures go out in two passes,
// scale 1 and scale 2, then come the icons as single PNGs and one combined icon file. A failed
// save does not end the run but turns the exit status to 1, while a wrong argument count gives 2
// before anything is drawn.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zorvan_art <resource folder> <ImageMagick convert program>\n"
                 "writes <folder>/image/ and <folder>/icons/\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const std::string convertProgram = argv[2];
  const std::filesystem::path images = root / facts::kImageFolder;
  const std::filesystem::path icons = root / facts::kIconFolder;
  std::error_code error;
  std::filesystem::create_directories(images, error);
  std::filesystem::create_directories(icons, error);

  bool ok = true;
  // Each picture at its own size, and redrawn at twice the resolution beside it.
  for (int scale : {1, 2}) {
    const auto file = [&](const char* name) {
      return (images / (scale == 1 ? std::string(name) : platform::DoubleSizeName(name))).string();
    };
    // The save stands left of && so that it still runs after an earlier failure; with ok first,
    // one failure would skip every later picture.
    ok = art::SaveGif(art::CloseButton(scale), file(facts::kCloseImage), convertProgram) && ok;
    ok = art::SavePng(art::ButtonFace(false, scale), file(facts::kButtonNormalImage), true) && ok;
    ok = art::SavePng(art::ButtonFace(true, scale), file(facts::kButtonHoverImage), true) && ok;
    ok = art::SaveJpeg(art::Bar(scale), file(facts::kBarImage), 92) && ok;
    // Decoded while the first game screen waits for it.
    const std::string board = file(facts::kGameBackgroundImage);
    ok = art::SaveUnfilteredPng(art::GameBackground(scale), board, false) && ok;
    ok = art::SaveJpeg(art::AutoSolveButton(scale), file(facts::kAutoSolveImage), 92) && ok;
    ok = art::SaveJpeg(art::MenuBackground(scale), file(facts::kMenuBackgroundImage), 92) && ok;
  }
  for (int size : facts::kIconSizes) {
    ok = art::SavePng(art::AppIcon(size), icons / facts::IconFile(size), true) && ok;
  }
  // One file holds all these sizes, so the canvases are gathered before a single save.
  std::vector<art::Canvas> windowsIcon;
  windowsIcon.reserve(facts::kWindowsIconSizes.size());
  for (int size : facts::kWindowsIconSizes) windowsIcon.push_back(art::AppIcon(size));
  ok = art::SaveIco(windowsIcon, (icons / facts::kWindowsIconFile).string()) && ok;
  return ok ? 0 : 1;
}
