// What SceneBuilder.h builds: first what several screens share, then each screen with its own
// controls.
#include "app/SceneBuilder.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/SceneButtons.h"
#include "app/Settings.h"
#include "app/SpokenTexts.h"
#include "platform/TextFormat.h"
#include "res/GameFacts.h"

namespace {

// What the stock system font stands for here; every scene font starts from it.
platform::FontDescription BaseFont() {
  return platform::FontDescription{facts::kSceneFaces, 16, 0, 700};
}

// The three menu buttons' font: half as large again, bold.
platform::FontDescription MenuFont() {
  platform::FontDescription font = BaseFont();
  font.PixelHeight = font.PixelHeight * 3 / 2;
  font.Width = font.Width * 3 / 2;
  font.Weight = 700;
  return font;
}

// "层数 Level %2.0d" for one level: the number right-aligned in a field of two.
std::u16string LevelText(int32_t disks) {
  char number[16];
  std::snprintf(number, sizeof number, "%2.0d", disks);
  std::u16string text = u"层数 Level ";
  for (const char* c = number; *c != '\0'; ++c) text += static_cast<char16_t>(*c);
  return text;
}

// A button that shows a face image under black text centred both ways.
std::unique_ptr<ATImageControl> TextButton(const Rect& rect, ATImage* face, std::u16string text,
                                           const platform::Font* font) {
  auto button = std::make_unique<ATImageControl>(rect, face);
  button->Text = std::move(text);
  button->Font = font;
  return button;
}

// The back button and the level buttons: the button face at half its size each way.
Point HalfButton(const ATImage& face) { return Point{face.GetWidth() / 2, face.GetHeight() / 2}; }

// The buttons of a screen where the keys stop, in the table's reading order.
std::vector<ATControl*> ButtonStops(const SceneParts& parts, uint32_t screen) {
  std::vector<ATControl*> stops;
  for (const SceneButton& button : SceneButtons()) {
    if ((button.screens & screen) != 0 && button.stop != ButtonStop::Apart) {
      stops.push_back(button.In(parts));
    }
  }
  return stops;
}

// Where the focus starts on a screen of buttons alone.
ATControl* FirstButton(const SceneParts& parts, uint32_t screen) {
  for (const SceneButton& button : SceneButtons()) {
    if ((button.screens & screen) != 0 && button.stop == ButtonStop::First) return button.In(parts);
  }
  return nullptr;
}

// Lends controls that the dialog owns to a screen, in paint and input order.
void AppendChildren(ATControlContainer* screen, std::initializer_list<ATControl*> children) {
  for (ATControl* child : children) screen->AddSharedChild(child);
}

}  // namespace

SceneBuilder::SceneBuilder(SceneParts& parts, PictureSource& pictures, platform::WindowHost* host)
    : parts_(parts), pictures_(pictures), host_(host) {}

std::vector<ScreenRecord> SceneBuilder::Build(const Rect& screen) {
  BuildSharedControls(screen);
  BuildGameScreen(screen);
  BuildMenuScreen(screen);
  BuildLevelScreen(screen);
  return std::move(records_);
}

void SceneBuilder::BuildSharedControls(const Rect& screen) {
  SceneParts& d = parts_;
  const int32_t W = screen.Width();
  d.m_pTitleFont = std::make_unique<platform::Font>(BaseFont());

  d.m_pTitleBar = std::make_unique<ATControl>(Rect{0, 0, W, SceneParts::kTitleHeight});
  d.m_pTitleBar->DrawBackground = true;
  d.m_pTitleBar->Text = std::u16string(u"  Zorvan - v1.0") + kAuthorCredit;
  d.m_pTitleBar->Font = d.m_pTitleFont.get();
  d.m_pTitleBar->TextFormat = kTextSingleLine | kTextVCenter;

  d.m_pCloseImage = pictures_.Load(facts::kCloseImage);
  const int32_t cw = d.m_pCloseImage->GetWidth();
  const int32_t ch = d.m_pCloseImage->GetHeight();
  d.m_pCloseButton =
      std::make_unique<ATImageControl>(Rect{W - cw - 4, 6, W - 4, ch + 6}, d.m_pCloseImage.get());

  d.m_pButtonNormalImage = pictures_.Load(facts::kButtonNormalImage);
  d.m_pButtonNormalImage->PremultiplyAlpha();
  d.m_pButtonHoverImage = pictures_.Load(facts::kButtonHoverImage);
  d.m_pButtonHoverImage->PremultiplyAlpha();

  const Point half = HalfButton(*d.m_pButtonNormalImage);
  const int32_t xb = (W - half.x) / 2;
  d.m_pBackButton = TextButton(Rect{xb, 33, xb + half.x, half.y + 33}, d.m_pButtonNormalImage.get(),
                               u"返回 主菜单", d.m_pTitleFont.get());

  d.m_pMenuBackgroundImage = pictures_.Load(facts::kMenuBackgroundImage);
  d.m_pMenuBackgroundControl = std::make_unique<ATImageControl>(Rect{0, 30, W, screen.Height()},
                                                                d.m_pMenuBackgroundImage.get());
}

void SceneBuilder::BuildGameScreen(const Rect& screen) {
  SceneParts& d = parts_;
  const int32_t W = screen.Width();
  const int32_t H = screen.Height();
  d.m_pBarImage = pictures_.Load(facts::kBarImage);
  d.m_pBarControl = std::make_unique<ATImageControl>(Rect{0, 30, W, 100}, d.m_pBarImage.get());
  d.m_pSeparator = std::make_unique<ATControl>(Rect{0, 100, W, 101});
  d.m_pSeparator->DrawBackground = true;
  d.m_pBackgroundImage = pictures_.Load(facts::kGameBackgroundImage);
  d.m_pBackgroundControl =
      std::make_unique<ATImageControl>(Rect{0, 101, W, H}, d.m_pBackgroundImage.get());

  d.m_pBoard = std::make_unique<ZorvanContainer>(
      0, 101, W, H, [host = host_](const Rect& rect) { host->Invalidate(rect); });
  d.m_pBoard->StartGame(6);

  d.m_pAutoSolveImage = pictures_.Load(facts::kAutoSolveImage);
  d.m_pAutoSolveButton = std::make_unique<ATImageControl>(
      Rect{30, 35, 30 + d.m_pAutoSolveImage->GetWidth(), 35 + d.m_pAutoSolveImage->GetHeight()},
      d.m_pAutoSolveImage.get());

  d.m_pGameScreen = std::make_unique<ATControlContainer>(screen);
  AppendChildren(d.m_pGameScreen.get(),
                 {d.m_pTitleBar.get(), d.m_pBarControl.get(), d.m_pSeparator.get(),
                  d.m_pBackgroundControl.get(), d.m_pCloseButton.get(), d.m_pBackButton.get(),
                  d.m_pBoard.get(), d.m_pAutoSolveButton.get()});
  const ZorvanContainer* board = d.m_pBoard.get();
  // The board is a stop of its own, after the buttons, and the focus starts there.
  std::vector<ATControl*> stops = ButtonStops(d, kOnGame);
  stops.push_back(d.m_pBoard.get());
  records_.push_back(ScreenRecord{d.m_pGameScreen.get(), std::move(stops), d.m_pBoard.get(), "game",
                                  [board] { return spoken::GameScreen(board->State->DiskCount); }});
}

void SceneBuilder::BuildMenuScreen(const Rect& screen) {
  SceneParts& d = parts_;
  const int32_t bw = d.m_pButtonNormalImage->GetWidth();
  const int32_t bh = d.m_pButtonNormalImage->GetHeight();
  const int32_t mw = screen.Width();
  const int32_t mh = screen.Height();
  const int32_t xm = (mw - bw) / 2;
  const int32_t ym = (mh - 30) / 5 + 30;
  // Negative, so that the buttons overlap, when three buttons are taller than 3/5 of the screen.
  const int32_t step = bh + ((3 * mh) / 5 - 3 * bh) / 2;
  d.m_pMenuFont = std::make_unique<platform::Font>(MenuFont());
  ATImage* face = d.m_pButtonNormalImage.get();
  const platform::Font* font = d.m_pMenuFont.get();
  d.m_pNewGameButton = TextButton(Rect{xm, ym, xm + bw, ym + bh}, face, u"新的游戏 New Game", font);
  d.m_pInfoButton =
      TextButton(Rect{xm, ym + step, xm + bw, ym + step + bh}, face, u"说  明 Info", font);
  d.m_pQuitButton =
      TextButton(Rect{xm, ym + 2 * step, xm + bw, ym + 2 * step + bh}, face, u"退  出 Quit", font);

  d.m_pMenuScreen = std::make_unique<ATControlContainer>(screen);
  AppendChildren(d.m_pMenuScreen.get(),
                 {d.m_pTitleBar.get(), d.m_pCloseButton.get(), d.m_pMenuBackgroundControl.get(),
                  d.m_pNewGameButton.get(), d.m_pInfoButton.get(), d.m_pQuitButton.get()});
  records_.push_back(ScreenRecord{d.m_pMenuScreen.get(), ButtonStops(d, kOnMenu),
                                  FirstButton(d, kOnMenu), "menu", spoken::MenuScreen});
}

void SceneBuilder::BuildLevelScreen(const Rect& screen) {
  SceneParts& d = parts_;
  const Point half = HalfButton(*d.m_pButtonNormalImage);
  const int32_t lw = screen.Width();
  const int32_t lh = screen.Height();
  const int32_t x1 = lw / 4;
  const int32_t colStep = lw / 2 - half.x;
  const int32_t y0 = (lh - 30) / 5 + 30;
  const int32_t rowStep = half.y + ((3 * lh) / 5 - 5 * half.y) / 4;
  d.m_pLevelFont = std::make_unique<platform::Font>(BaseFont());

  d.m_pLevelScreen = std::make_unique<ATControlContainer>(screen);
  AppendChildren(d.m_pLevelScreen.get(),
                 {d.m_pMenuBackgroundControl.get(), d.m_pTitleBar.get(), d.m_pCloseButton.get()});
  int32_t x = x1;
  int32_t y = y0;
  for (int i = 0; i < SceneParts::kLevelCount; ++i) {
    auto& button = d.m_pLevelButtons[static_cast<size_t>(i)];
    button = TextButton(Rect{x, y, x + half.x, y + half.y}, d.m_pButtonNormalImage.get(),
                        LevelText(i + SceneParts::kFewestDisks), d.m_pLevelFont.get());
    d.m_pLevelScreen->AddSharedChild(button.get());
    // The first five fill the left column top to bottom, the other five the right one.
    if (i == SceneParts::kLevelCount / 2 - 1) {
      x = x1 + colStep;
      y = y0;
    } else {
      y += rowStep;
    }
  }
  d.m_pLevelScreen->AddSharedChild(d.m_pBackButton.get());
  // The level columns read like a newspaper's: down the first, then down the second.
  records_.push_back(ScreenRecord{d.m_pLevelScreen.get(), ButtonStops(d, kOnLevels),
                                  FirstButton(d, kOnLevels), "levels", spoken::LevelScreen});
}
