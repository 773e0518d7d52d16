// Draws every picture of the game and writes them into a resource folder.
#include <filesystem>
#include <iostream>
#include <string>

#include "Artwork.h"
#include "ImageFiles.h"
#include "res/GameFacts.h"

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

  bool ok = art::SaveGif(art::CloseButton(), images / facts::kCloseImage, convertProgram);
  ok = art::SavePng(art::ButtonFace(false), images / facts::kButtonNormalImage, true) && ok;
  ok = art::SavePng(art::ButtonFace(true), images / facts::kButtonHoverImage, true) && ok;
  ok = art::SaveJpeg(art::Bar(), images / facts::kBarImage, 92) && ok;
  ok = art::SavePng(art::GameBackground(), images / facts::kGameBackgroundImage, false) && ok;
  ok = art::SaveJpeg(art::AutoSolveButton(), images / facts::kAutoSolveImage, 92) && ok;
  ok = art::SaveJpeg(art::MenuBackground(), images / facts::kMenuBackgroundImage, 92) && ok;
  for (int size : facts::kIconSizes) {
    ok = art::SavePng(art::AppIcon(size), icons / facts::IconFile(size), true) && ok;
  }
  return ok ? 0 : 1;
}
