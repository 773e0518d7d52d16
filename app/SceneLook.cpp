// Dresses the scene in the game's own look or the high-contrast one, as the desktop asks.
#include "app/CZorvanDlg.h"

namespace {

// A picture control, or in its place a plain fill of the ground colour.
void ShowPictureOr(ATImageControl* control, ATImage* picture, const std::optional<Colour>& fill) {
  control->Image = fill ? nullptr : picture;
  control->DrawBackground = fill.has_value();
  if (fill) control->BackColor = *fill;
}

// A button's picture, or a plain face with its name where the look wants plain buttons.
void ShowButtonAs(ATImageControl* button, ATImage* picture, const Look& look,
                  const std::u16string& name, const platform::Font* font) {
  ShowPictureOr(button, picture, look.plainButtonFace);
  button->Text = look.plainButtonFace ? name : std::u16string();
  button->TextColor = look.plainButtonText;
  button->Font = font;
}

}  // namespace

void CZorvanDlg::OnHighContrast(bool on) {
  const Look* look = &LookFor(on);
  if (look == m_pLook) return;
  m_pLook = look;
  if (!m_pTitleBar) return;
  ApplyLook();
  m_pHost->Invalidate();
}

void CZorvanDlg::ApplyLook() {
  const Look& look = *m_pLook;
  m_pTitleBar->BackColor = look.titleBack;
  m_pTitleBar->TextColor = look.titleText;
  m_pSeparator->BackColor = look.separator;
  ShowPictureOr(m_pBarControl.get(), m_pBarImage.get(), look.ground);
  ShowPictureOr(m_pBackgroundControl.get(), m_pBackgroundImage.get(), look.ground);
  ShowPictureOr(m_pMenuBackgroundControl.get(), m_pMenuBackgroundImage.get(), look.ground);
  // The names the pictures carry drawn in.
  ShowButtonAs(m_pCloseButton.get(), m_pCloseImage.get(), look, u"×", m_pMenuFont.get());
  ShowButtonAs(m_pAutoSolveButton.get(), m_pAutoSolveImage.get(), look, u"自动求解 Auto",
               m_pTitleFont.get());
  m_pBoard->SetLook(look);
}
