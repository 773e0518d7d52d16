// The keyboard focus on the active screen and the looks that follow it: which device was used
// last, the text buttons' hover faces, and the focus ring.
#pragma once

#include <vector>

#include "board/Look.h"
#include "platform/DrawingContext.h"
#include "platform/WindowHost.h"
#include "scene/ATControl.h"
#include "scene/ATImage.h"
#include "scene/ATImageControl.h"
#include "scene/FocusChain.h"

class FocusLooks {
 public:
  // host is borrowed and outlives this.
  explicit FocusLooks(platform::WindowHost* host) : host_(host) {}

  // The two shared button faces, borrowed, and the one stop that marks its focus itself (the
  // board): it has no face and no ring.
  void SetFaces(ATImage* normal, ATImage* hover, const ATControl* ownMark);

  // The active screen's stops (borrowed, the tab-only close button last) with the focus on
  // first: shown at once after the keys, at the next key after the pointer.
  void Enter(std::vector<ATControl*> stops, ATControl* tabOnly, const ATControl* first);
  FocusChain& Chain() { return chain_; }
  const FocusChain& Chain() const { return chain_; }
  // The control whose focus shows; null until a key shows it.
  ATControl* Focused() const { return chain_.Focused(); }
  // Where the focus is, shown or not: what a screen reader presents as focused.
  ATControl* Target() const { return chain_.Target(); }

  // The keys or a screen reader's action, not the pointer, were used last.
  bool KeyboardLast() const { return keyboardLast_; }
  void UseKeys();
  void UsePointer();

  // What follows a change of focus from before: the ring's repaint and the faces.
  void Changed(const ATControl* before);
  // The text buttons of the active screen look hovered where the last used device says.
  void RefreshLooks();
  // Leaving a screen by a key, its focused button drops the hover face the focus gave it; by a
  // click, it keeps the pointer's until the pointer next moves on its screen.
  void Leave();
  void ShowHover(ATImageControl* button);
  void ShowNormal(ATImageControl* button);
  // In the look's two colours, so that one of them stands out on any face.
  void PaintRing(platform::DrawingContext& dc, const Look& look) const;

 private:
  // Exactly the text buttons show the shared faces; the close and auto-solve buttons keep
  // their own pictures.
  ATImageControl* TextButton(ATControl* control) const;

  platform::WindowHost* host_;
  FocusChain chain_;
  bool keyboardLast_ = false;
  ATImage* normal_ = nullptr;
  ATImage* hover_ = nullptr;
  const ATControl* ownMark_ = nullptr;
};
