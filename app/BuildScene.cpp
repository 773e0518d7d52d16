// Creates the fonts, the images, the controls and the three screens of the main window, lays them
// out from the client size and the artwork's sizes, and binds the commands: first what several
// screens share, then each screen with its own controls.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/CZorvanDlg.h"
#include "app/Settings.h"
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
  // Multiplying before dividing keeps the half in integer arithmetic: a height of 16 becomes 24,
  // while 3 / 2 on its own would be 1. A width of 0 stays 0.
  font.PixelHeight = font.PixelHeight * 3 / 2;
  font.Width = font.Width * 3 / 2;
  font.Weight = 700;
  return font;
}

// "层数 Level %2.0d" for one level: the number right-aligned in a field of two.
std::u16string LevelText(int32_t disks) {
  char number[16];
  // The precision of 0 leaves out leading zeros and the width of 2 pads with a space, so 3 gives "
  // 3" and 12 gives "12"; a 0 would print as two spaces.
  std::snprintf(number, sizeof number, "%2.0d", disks);
  std::u16string text = u"层数 Level ";
  // The number is plain ASCII, so each char widens to the UTF-16 unit of the same value.
  for (const char* c = number; *c != '\0'; ++c) text += static_cast<char16_t>(*c);
  return text;
}

// A button that shows a face image under black text centred both ways.
std::unique_ptr<ATImageControl> TextButton(const Rect& rect, ATImage* face, std::u16string text,
                                           const platform::Font* font) {
  // The button only borrows face and font, so both must outlive it; the dialog declares its fonts
  // and images before its controls and so destroys them after.
  auto button = std::make_unique<ATImageControl>(rect, face);
  button->Text = std::move(text);
  button->Font = font;
  return button;
}

// The back button and the level buttons: the button face at half its size each way.
Point HalfButton(const ATImage& face) { return Point{face.GetWidth() / 2, face.GetHeight() / 2}; }

// Lends controls that the dialog owns to a screen, in paint and input order.
void AppendChildren(ATControlContainer* screen, std::initializer_list<ATControl*> children) {
  for (ATControl* child : children) screen->AddSharedChild(child);
}

}  // namespace

void CZorvanDlg::BuildScene() {
  const Rect client = m_pHost->ClientRect();
  const Rect screen{0, 0, client.Width(), client.Height()};
  BuildSharedControls(screen);
  BuildGameScreen(screen);
  BuildMenuScreen(screen);
  BuildLevelScreen(screen);
  EnterScreen(m_pMenuScreen.get());
  m_FirstScreenUntouched = true;
  // The colours come from the look, the game's own unless the desktop asks for high contrast.
  ApplyLook();
  RefreshLooks();
}

void CZorvanDlg::BuildSharedControls(const Rect& screen) {
  const int32_t W = screen.Width();
  m_pTitleFont = std::make_unique<platform::Font>(BaseFont());

  m_pTitleBar = std::make_unique<ATControl>(Rect{0, 0, W, kTitleHeight});
  m_pTitleBar->DrawBackground = true;
  m_pTitleBar->Text = std::u16string(u"  Zorvan - v1.0") + kAuthorCredit;
  m_pTitleBar->Font = m_pTitleFont.get();
  m_pTitleBar->TextFormat = kTextSingleLine | kTextVCenter;

  m_pCloseImage = m_pPictures->Load(facts::kCloseImage);
  const int32_t cw = m_pCloseImage->GetWidth();
  const int32_t ch = m_pCloseImage->GetHeight();
  m_pCloseButton =
      std::make_unique<ATImageControl>(Rect{W - cw - 4, 6, W - 4, ch + 6}, m_pCloseImage.get());
  AttachHandler(m_pCloseButton->Click, this, &CZorvanDlg::OnQuit);

  m_pButtonNormalImage = m_pPictures->Load(facts::kButtonNormalImage);
  m_pButtonNormalImage->PremultiplyAlpha();
  m_pButtonHoverImage = m_pPictures->Load(facts::kButtonHoverImage);
  m_pButtonHoverImage->PremultiplyAlpha();

  const Point half = HalfButton(*m_pButtonNormalImage);
  const int32_t xb = (W - half.x) / 2;
  m_pBackButton = TextButton(Rect{xb, 33, xb + half.x, half.y + 33}, m_pButtonNormalImage.get(),
                             u"返回 主菜单", m_pTitleFont.get());
  AttachHandler(m_pBackButton->MouseEnter, this, &CZorvanDlg::OnButtonHover);
  AttachHandler(m_pBackButton->MouseLeave, this, &CZorvanDlg::OnButtonNormal);
  AttachHandler(m_pBackButton->Click, this, &CZorvanDlg::OnBackToMenu);

  m_pMenuBackgroundImage = m_pPictures->Load(facts::kMenuBackgroundImage);
  m_pMenuBackgroundControl = std::make_unique<ATImageControl>(Rect{0, 30, W, screen.Height()},
                                                              m_pMenuBackgroundImage.get());
}

void CZorvanDlg::BuildGameScreen(const Rect& screen) {
  const int32_t W = screen.Width();
  const int32_t H = screen.Height();
  m_pBarImage = m_pPictures->Load(facts::kBarImage);
  m_pBarControl = std::make_unique<ATImageControl>(Rect{0, 30, W, 100}, m_pBarImage.get());
  m_pSeparator = std::make_unique<ATControl>(Rect{0, 100, W, 101});
  m_pSeparator->DrawBackground = true;
  m_pBackgroundImage = m_pPictures->Load(facts::kGameBackgroundImage);
  m_pBackgroundControl =
      std::make_unique<ATImageControl>(Rect{0, 101, W, H}, m_pBackgroundImage.get());

  m_pBoard = std::make_unique<ZorvanContainer>(
      0, 101, W, H, [host = m_pHost](const Rect& rect) { host->Invalidate(rect); });
  m_pBoard->StartGame(6);

  m_pAutoSolveImage = m_pPictures->Load(facts::kAutoSolveImage);
  m_pAutoSolveButton = std::make_unique<ATImageControl>(
      Rect{30, 35, 30 + m_pAutoSolveImage->GetWidth(), 35 + m_pAutoSolveImage->GetHeight()},
      m_pAutoSolveImage.get());
  AttachHandler(m_pAutoSolveButton->Click, this, &CZorvanDlg::OnAutoSolve);

  m_pGameScreen = std::make_unique<ATControlContainer>(screen);
  AppendChildren(
      m_pGameScreen.get(),
      {m_pTitleBar.get(), m_pBarControl.get(), m_pSeparator.get(), m_pBackgroundControl.get(),
       m_pCloseButton.get(), m_pBackButton.get(), m_pBoard.get(), m_pAutoSolveButton.get()});
}

void CZorvanDlg::BuildMenuScreen(const Rect& screen) {
  const int32_t bw = m_pButtonNormalImage->GetWidth();
  const int32_t bh = m_pButtonNormalImage->GetHeight();
  const int32_t mw = screen.Width();
  const int32_t mh = screen.Height();
  const int32_t xm = (mw - bw) / 2;
  // The column starts a fifth of the way down the space under the title and spans three fifths of
  // the full height. With mh 630 and bh 100, ym is 150 and step is 100 + (378 - 300) / 2 = 139, so
  // the buttons start at 150, 289 and 428 and the last ends at 528.
  const int32_t ym = (mh - 30) / 5 + 30;
  // Negative, so that the buttons overlap, when three buttons are taller than 3/5 of the screen.
  const int32_t step = bh + ((3 * mh) / 5 - 3 * bh) / 2;
  m_pMenuFont = std::make_unique<platform::Font>(MenuFont());
  ATImage* face = m_pButtonNormalImage.get();
  const platform::Font* font = m_pMenuFont.get();
  m_pNewGameButton = TextButton(Rect{xm, ym, xm + bw, ym + bh}, face, u"新的游戏 New Game", font);
  m_pInfoButton =
      TextButton(Rect{xm, ym + step, xm + bw, ym + step + bh}, face, u"说  明 Info", font);
  m_pQuitButton =
      TextButton(Rect{xm, ym + 2 * step, xm + bw, ym + 2 * step + bh}, face, u"退  出 Quit", font);

  AttachHandler(m_pNewGameButton->Click, this, &CZorvanDlg::OnNewGame);
  AttachHandler(m_pInfoButton->Click, this, &CZorvanDlg::OnInfo);
  AttachHandler(m_pQuitButton->Click, this, &CZorvanDlg::OnQuit);
  // The three can share these handlers because each handler changes the control passed as sender.
  for (ATImageControl* button :
       {m_pNewGameButton.get(), m_pInfoButton.get(), m_pQuitButton.get()}) {
    AttachHandler(button->MouseEnter, this, &CZorvanDlg::OnButtonHover);
    AttachHandler(button->MouseLeave, this, &CZorvanDlg::OnButtonNormal);
  }

  m_pMenuScreen = std::make_unique<ATControlContainer>(screen);
  AppendChildren(m_pMenuScreen.get(),
                 {m_pTitleBar.get(), m_pCloseButton.get(), m_pMenuBackgroundControl.get(),
                  m_pNewGameButton.get(), m_pInfoButton.get(), m_pQuitButton.get()});
}

void CZorvanDlg::BuildLevelScreen(const Rect& screen) {
  const Point half = HalfButton(*m_pButtonNormalImage);
  const int32_t lw = screen.Width();
  const int32_t lh = screen.Height();
  const int32_t x1 = lw / 4;
  // Puts the right column's right edge at three quarters of the width, mirroring the left column's
  // start at one quarter: with lw 600 and half.x 100 the columns are 150 to 250 and 350 to 450.
  const int32_t colStep = lw / 2 - half.x;
  const int32_t y0 = (lh - 30) / 5 + 30;
  // Five rows with four gaps fill three fifths of the height: with lh 630 and half.y 50 the step
  // is 50 + (378 - 250) / 4 = 82, so rows start at 150, 232, 314, 396 and 478.
  const int32_t rowStep = half.y + ((3 * lh) / 5 - 5 * half.y) / 4;
  m_pLevelFont = std::make_unique<platform::Font>(BaseFont());

  m_pLevelScreen = std::make_unique<ATControlContainer>(screen);
  AppendChildren(m_pLevelScreen.get(),
                 {m_pMenuBackgroundControl.get(), m_pTitleBar.get(), m_pCloseButton.get()});
  int32_t x = x1;
  int32_t y = y0;
  for (int i = 0; i < kLevelCount; ++i) {
    auto& button = m_pLevelButtons[static_cast<size_t>(i)];
    // Slot i must hold the level of i + kFewestDisks disks, because OnLevelChosen works out the
    // disk count from the slot and not from the text.
    button = TextButton(Rect{x, y, x + half.x, y + half.y}, m_pButtonNormalImage.get(),
                        LevelText(i + kFewestDisks), m_pLevelFont.get());
    AttachHandler(button->Click, this, &CZorvanDlg::OnLevelChosen);
    AttachHandler(button->MouseEnter, this, &CZorvanDlg::OnButtonHover);
    AttachHandler(button->MouseLeave, this, &CZorvanDlg::OnButtonNormal);
    m_pLevelScreen->AddSharedChild(button.get());
    // The first five fill the left column top to bottom, the other five the right one.
    if (i == kLevelCount / 2 - 1) {
      // Reached once button 4 is placed, so button 5, for 8 disks, opens the right column level
      // with the first row.
      x = x1 + colStep;
      y = y0;
    } else {
      y += rowStep;
    }
  }
  // The same object stands on the game screen, so a change to its picture or place shows on both.
  m_pLevelScreen->AddSharedChild(m_pBackButton.get());
}
