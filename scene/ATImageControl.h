// A control that shows a picture stretched over its rectangle, under its text.
#pragma once

#include "scene/ATControl.h"
#include "scene/ATImage.h"

class ATImageControl : public ATControl {
 public:
  ATImageControl(const Rect& rect, ATImage* image);

  void Paint(ATPaintEventArgs* args) override;

  // Not owned: one picture serves many controls. May be null, and changes at run time
  // (a button swaps its normal and hover faces).
  ATImage* Image;
};
