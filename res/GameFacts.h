// The game's facts that the game, the artwork generator and the tests share, each written once.
// cmake/ShippedFiles.cmake reads the file names and icon sizes from here: each stays on one line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace facts {

// The main window's client area in logical pixels, and its title.
constexpr int32_t kClientWidth = 485;
constexpr int32_t kClientHeight = 299;
constexpr char kWindowTitle[] = "Zorvan";
// One name for the desktop file, the X11 window class and the Wayland application id, so that
// shells and docks match the window to its launcher.
constexpr char kAppId[] = "io.github.zorvan.Zorvan";

// Faces for all scene text, first choice first; the first one installed draws every text, so
// each face here carries both the Han and the Latin letters.
constexpr char kSceneFaces[] = "宋体,AR PL UMing CN,AR PL UMing TW,serif";

// A colour as 0..255 channels; the game and the generator each turn it into their own type.
struct Rgb8 {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};
constexpr bool operator==(Rgb8 a, Rgb8 b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Colours the game paints itself; the artwork is made to sit beside them.
constexpr Rgb8 kTitleTan{180, 140, 78};
constexpr Rgb8 kTitleText{255, 255, 255};
constexpr Rgb8 kSeparatorYellow{255, 255, 36};
constexpr Rgb8 kPegGold{173, 143, 3};
// The window's outline, drawn round the frame on every screen.
constexpr Rgb8 kOutlineBlack{0, 0, 0};
// The disk of a size (1 is the smallest): strong blue, growing paler with size.
constexpr Rgb8 DiskColour(int32_t size) {
  return Rgb8{static_cast<uint8_t>((20 * (size - 1) + 30) % 256),
              static_cast<uint8_t>((8 * (size - 1) + 128) % 256), 255};
}

// What ships beside the executable, relative to its folder.
constexpr char kImageFolder[] = "image/";
constexpr char kIconFolder[] = "icons/";
constexpr char kHelpPage[] = "help/index.html";

// The pictures in the image folder; the names are the artwork's own and never change.
constexpr char kCloseImage[] = "img_close.gif";
constexpr char kButtonNormalImage[] = "img_btn_normal.png";
constexpr char kButtonHoverImage[] = "img_btn_hover.png";
constexpr char kBarImage[] = "img_bar_01.jpg";
constexpr char kGameBackgroundImage[] = "img_bk_01.png";
constexpr char kAutoSolveImage[] = "img_ai.jpg";
constexpr char kMenuBackgroundImage[] = "img_menu_bk_01.jpg";
constexpr std::array<const char*, 7> kImageFiles = {
    kCloseImage,          kButtonNormalImage, kButtonHoverImage,   kBarImage,
    kGameBackgroundImage, kAutoSolveImage,    kMenuBackgroundImage};

// The application icon in the icon folder, one square picture per size, smallest first.
constexpr std::array<int, 5> kIconSizes = {32, 48, 64, 128, 256};
constexpr char kIconFilePrefix[] = "zorvan-";
constexpr char kIconFileSuffix[] = ".png";
// The window and the About box show this one: the size window managers ask for, so the start
// decodes one small picture rather than every size (the others are for the desktop's menus).
constexpr int kWindowIconSize = 48;

// The Windows program's icon: one file of the sizes Windows asks for, smallest first, in the icon
// folder of the sources; the executable carries it inside, so nothing ships beside it.
constexpr std::array<int, 5> kWindowsIconSizes = {16, 24, 32, 48, 256};
constexpr char kWindowsIconFile[] = "zorvan.ico";

inline std::string IconFile(int size) {
  return kIconFilePrefix + std::to_string(size) + kIconFileSuffix;
}

}  // namespace facts
