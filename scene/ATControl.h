// The base of the scene: a rectangle with background and text, hover/press/click tracking and
// seven event lists.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Colour.h"
#include "platform/Rect.h"
#include "platform/TextFormat.h"
#include "scene/ATEventArgs.h"
#include "scene/ATEventHandler.h"
#include "scene/ATObject.h"

namespace platform {
class Font;
}

class ATControl : public ATObject {
 public:
  explicit ATControl(const Rect& rect);
  virtual ~ATControl();
  ATControl(const ATControl&) = delete;
  ATControl& operator=(const ATControl&) = delete;

  ATEventList<ATPaintEventArgs> Painted;
  ATEventList<ATMouseEventArgs> MouseDown;
  ATEventList<ATMouseEventArgs> MouseMove;
  ATEventList<ATMouseEventArgs> MouseUp;
  ATEventList<ATMouseEventArgs> MouseEnter;
  ATEventList<ATMouseEventArgs> MouseLeave;
  ATEventList<ATMouseEventArgs> Click;

  // Relative to the parent's origin.
  int32_t Left;
  int32_t Top;
  int32_t Right;
  int32_t Bottom;
  // The parent's top-left corner in client coordinates, written by the parent when it paints.
  int32_t OriginX = 0;
  int32_t OriginY = 0;

  bool Hovered = false;
  bool Pressed = false;
  Colour BackColor = 0xFFFFFF;
  bool DrawBackground = false;
  std::u16string Text;
  const platform::Font* Font = nullptr;  // not owned; null keeps the context's current font
  Colour TextColor = 0;
  uint32_t TextFormat = kTextDefaultFormat;

  virtual bool IntersectsRect(const Rect& rect) const;
  virtual bool HitTest(int32_t x, int32_t y) const;
  virtual void Paint(ATPaintEventArgs* args);
  virtual void OnMouseDown(ATMouseEventArgs* args);
  virtual void OnMouseMove(ATMouseEventArgs* args);
  virtual void OnMouseUp(ATMouseEventArgs* args);
  virtual void OnMouseEnter(ATMouseEventArgs* args);
  virtual void OnMouseLeave(ATMouseEventArgs* args);
  virtual void OnClick(ATMouseEventArgs* args);

  Rect AbsoluteRect() const;
  void PaintText(platform::DrawingContext* dc);

  // Calls every handler of one of this control's lists, in attach order.
  template <typename TArgs>
  void Raise(ATEventList<TArgs>& list, ATObject* sender, TArgs* args) {
    // By index: a handler may append to the list it runs from.
    for (size_t i = 0; i < list.size(); ++i) list[i]->Invoke(sender, args);
  }

 protected:
  // The steps of Paint that derived painters share: the background fill when DrawBackground
  // is set, and the closing Bounds write and Painted event.
  void PaintBackground(platform::DrawingContext* dc);
  void FinishPaint(ATPaintEventArgs* args);
  void SetLocalCoordinates(ATMouseEventArgs* args) const;
};
