// The picture interface behind every image control.
#pragma once

#include "platform/Rect.h"

namespace platform {
class DrawingContext;
}

class ATImage {
 public:
  virtual ~ATImage() = default;

  // Draws the whole picture stretched over rect.
  virtual void Draw(platform::DrawingContext* dc, const Rect& rect) = 0;
  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;
};
