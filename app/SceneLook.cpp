// What SceneLook.h dresses: the title strip, the grounds, the picture buttons and the board.
#include "app/SceneLook.h"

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

void DressScene(CZorvanDlg& dlg, const Look& look) {
  dlg.m_pTitleBar->BackColor = look.titleBack;
  dlg.m_pTitleBar->TextColor = look.titleText;
  dlg.m_pSeparator->BackColor = look.separator;
  ShowPictureOr(dlg.m_pBarControl.get(), dlg.m_pBarImage.get(), look.ground);
  ShowPictureOr(dlg.m_pBackgroundControl.get(), dlg.m_pBackgroundImage.get(), look.ground);
  ShowPictureOr(dlg.m_pMenuBackgroundControl.get(), dlg.m_pMenuBackgroundImage.get(), look.ground);
  // The names the pictures carry drawn in.
  ShowButtonAs(dlg.m_pCloseButton.get(), dlg.m_pCloseImage.get(), look, u"×",
               dlg.m_pMenuFont.get());
  ShowButtonAs(dlg.m_pAutoSolveButton.get(), dlg.m_pAutoSolveImage.get(), look, u"自动求解 Auto",
               dlg.m_pTitleFont.get());
  dlg.m_pBoard->SetLook(look);
}
