// What SceneLook.h dresses: the title strip, the grounds, the picture buttons and the board.
#include "app/SceneLook.h"

#include <optional>
#include <string>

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

void DressScene(SceneParts& scene, const Look& look) {
  scene.m_pTitleBar->BackColor = look.titleBack;
  scene.m_pTitleBar->TextColor = look.titleText;
  scene.m_pSeparator->BackColor = look.separator;
  ShowPictureOr(scene.m_pBarControl.get(), scene.m_pBarImage.get(), look.ground);
  ShowPictureOr(scene.m_pBackgroundControl.get(), scene.m_pBackgroundImage.get(), look.ground);
  ShowPictureOr(scene.m_pMenuBackgroundControl.get(), scene.m_pMenuBackgroundImage.get(),
                look.ground);
  // The names the pictures carry drawn in.
  ShowButtonAs(scene.m_pCloseButton.get(), scene.m_pCloseImage.get(), look, u"×",
               scene.m_pMenuFont.get());
  ShowButtonAs(scene.m_pAutoSolveButton.get(), scene.m_pAutoSolveImage.get(), look,
               u"自动求解 Auto", scene.m_pTitleFont.get());
  scene.m_pBoard->SetLook(look);
}
