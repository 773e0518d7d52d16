// Creates the back buffer, the fonts, the controls and the screens of the main window.
#include "app/CZorvanDlg.h"
#include "app/Settings.h"
#include "platform/TextFormat.h"

void CZorvanDlg::BuildScene() {
  const Rect client = m_pHost->ClientRect();
  const int32_t W = client.Width();
  const int32_t H = client.Height();
  m_pMemDC = std::make_unique<platform::DrawingContext>(W, H);

  m_pTitleFont =
      std::make_unique<platform::Font>(platform::FontDescription{kSceneFaces, 16, 0, 700});

  m_pTitleBar = std::make_unique<ATControl>(Rect{0, 0, W, kTitleHeight});
  m_pTitleBar->BackColor = Rgb(180, 140, 78);
  m_pTitleBar->DrawBackground = true;
  m_pTitleBar->Text = std::u16string(u"  Zorvan - v1.0") + kAuthorCredit;
  m_pTitleBar->Font = m_pTitleFont.get();
  m_pTitleBar->TextColor = Rgb(255, 255, 255);
  m_pTitleBar->TextFormat = kTextSingleLine | kTextVCenter;

  // Holds the close button's place, so that the hit test keeps it out of the caption.
  m_pCloseButton = std::make_unique<ATControl>(Rect{W - 24, 6, W - 4, 26});

  m_pMenuScreen = std::make_unique<ATControlContainer>(Rect{0, 0, W, H});
  m_pMenuScreen->AddSharedChild(m_pTitleBar.get());
  m_pMenuScreen->AddSharedChild(m_pCloseButton.get());

  m_pActiveScreen = m_pMenuScreen.get();
}
