// Draws every picture of the game and writes them into a resource folder.
#include <filesystem>
#include <iostream>
#include <string>

#include "Artwork.h"
#include "ImageFiles.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zorvan_art <resource folder> <ImageMagick convert program>\n"
                 "writes <folder>/image/ and <folder>/icons/\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const std::string convertProgram = argv[2];
  const std::filesystem::path images = root / "image";
  const std::filesystem::path icons = root / "icons";
  std::error_code error;
  std::filesystem::create_directories(images, error);
  std::filesystem::create_directories(icons, error);

  bool ok = art::SaveGif(art::CloseButton(), images / "img_close.gif", convertProgram);
  ok = art::SavePng(art::ButtonFace(false), images / "img_btn_normal.png", true) && ok;
  ok = art::SavePng(art::ButtonFace(true), images / "img_btn_hover.png", true) && ok;
  ok = art::SaveJpeg(art::Bar(), images / "img_bar_01.jpg", 92) && ok;
  ok = art::SavePng(art::GameBackground(), images / "img_bk_01.png", false) && ok;
  ok = art::SaveJpeg(art::AutoSolveButton(), images / "img_ai.jpg", 92) && ok;
  ok = art::SaveJpeg(art::MenuBackground(), images / "img_menu_bk_01.jpg", 92) && ok;
  for (int size : {32, 48, 64, 128, 256}) {
    const std::string name = "zorvan-" + std::to_string(size) + ".png";
    ok = art::SavePng(art::AppIcon(size), icons / name, true) && ok;
  }
  return ok ? 0 : 1;
}
