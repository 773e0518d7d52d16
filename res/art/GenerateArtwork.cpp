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
  const std::filesystem::path images = root / "image";
  const std::filesystem::path icons = root / "icons";
  std::error_code error;
  std::filesystem::create_directories(images, error);
  std::filesystem::create_directories(icons, error);

  bool ok = true;
  // Each picture at its own size, and redrawn at twice the resolution beside it.
  for (int scale : {1, 2}) {
    const auto file = [&](const std::string& name) {
      return (images / (scale == 1 ? name : facts::DoubleSizeName(name))).string();
    };
    ok = art::SaveGif(art::CloseButton(scale), file("img_close.gif"), convertProgram) && ok;
    ok = art::SavePng(art::ButtonFace(false, scale), file("img_btn_normal.png"), true) && ok;
    ok = art::SavePng(art::ButtonFace(true, scale), file("img_btn_hover.png"), true) && ok;
    ok = art::SaveJpeg(art::Bar(scale), file("img_bar_01.jpg"), 92) && ok;
    ok = art::SavePng(art::GameBackground(scale), file("img_bk_01.png"), false) && ok;
    ok = art::SaveJpeg(art::AutoSolveButton(scale), file("img_ai.jpg"), 92) && ok;
    ok = art::SaveJpeg(art::MenuBackground(scale), file("img_menu_bk_01.jpg"), 92) && ok;
  }
  for (int size : {32, 48, 64, 128, 256}) {
    const std::string name = "zorvan-" + std::to_string(size) + ".png";
    ok = art::SavePng(art::AppIcon(size), icons / name, true) && ok;
  }
  return ok ? 0 : 1;
}
