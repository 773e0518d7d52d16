// A drawing context over a device context someone else owns, as a window's paint hands one over:
// drawn at its origin and scale, inside the owner's clip, and the dc handed back as it came.
#include <gtest/gtest.h>

#include <memory>

#include "PixelProbe.h"
#include "platform/Font.h"
#include "platform/TextFormat.h"
#include "platform/gdi/BitmapImpl.h"
#include "platform/gdi/DrawingContextImpl.h"

namespace {

using platform::DrawingContext;
using platform::DrawingContextImpl;

// Lends a memory dc with a clip of its own to a DrawingContext, draws through the context, and
// then reads the section's memory directly to see which pixels changed. OwnedDc plays the owner
// and must outlive every context that Borrow makes over it. The last test compares the dc's
// selected objects, text settings and clip before and after a context's life.
constexpr Colour kRed = Rgb(220, 20, 20);
constexpr Colour kBlue = Rgb(20, 20, 220);

// The owner's side: a 40 x 30 section in a memory dc, clipped to its middle.
class OwnedDc {
 public:
  OwnedDc() : dc_(CreateCompatibleDC(nullptr)), section_(platform::NewDibSection(40, 30, &bits_)) {
    previous_ = SelectObject(dc_, section_);
    // SelectClipRgn works on a copy, so the region can be deleted at once.
    HRGN clip = CreateRectRgn(kClip.left, kClip.top, kClip.right, kClip.bottom);
    SelectClipRgn(dc_, clip);
    DeleteObject(clip);
  }
  ~OwnedDc() {
    // A bitmap cannot be deleted properly while selected, so the old one goes back first.
    SelectObject(dc_, previous_);
    DeleteObject(section_);
    DeleteDC(dc_);
  }
  OwnedDc(const OwnedDc&) = delete;
  OwnedDc& operator=(const OwnedDc&) = delete;

  HDC Dc() const { return dc_; }
  Colour At(int x, int y) const {
    // GDI may batch its drawing; without the flush the memory could lag behind the calls.
    GdiFlush();
    const uint8_t* p = bits_ + (y * 40 + x) * 4;
    return Rgb(p[2], p[1], p[0]);
  }
  // Every pixel is colour inside area and black elsewhere.
  void ExpectOnly(const Rect& area, Colour colour) const {
    // Counted rather than expected one by one, so a failure is one message and not up to 1200.
    int wrong = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) wrong += At(x, y) != (PtInRect(area, x, y) ? colour : 0u);
    }
    EXPECT_EQ(wrong, 0) << "pixels outside " << area;
  }

  static constexpr Rect kClip{5, 4, 35, 26};

 private:
  HDC dc_;
  // Must stay declared before section_: its null is set first, and NewDibSection then fills in the
  // address.
  uint8_t* bits_ = nullptr;
  HBITMAP section_;
  HGDIOBJ previous_;
};

std::unique_ptr<DrawingContext> Borrow(const OwnedDc& owner, int scale, int originX, int originY) {
  // The 16 x 10 size does not bound the drawing: the clipped case fills right to the owner's clip.
  return std::make_unique<DrawingContext>(
      std::make_unique<DrawingContextImpl>(owner.Dc(), 16, 10, scale, originX, originY));
}

TEST(BorrowedDc, DrawsAtItsOriginAndScaleInsideTheOwnersClip) {
  const struct {
    const char* name;
    int scale;
    int originX;
    int originY;
    Rect fill;
    Rect covered;  // in the owner's pixels
  } cases[] = {
      {"at the origin", 1, 10, 8, {0, 0, 4, 3}, {10, 8, 14, 11}},
      {"scaled origin and fill", 2, 3, 2, {1, 1, 4, 3}, {8, 6, 14, 10}},
      {"cut by the owner's clip", 1, 0, 0, {-50, -50, 50, 50}, OwnedDc::kClip},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OwnedDc owner;
    // The context dies at the end of this statement, before the pixels are checked. The origin is
    // scaled too: at scale 2, x runs from (3 + 1) * 2 = 8 to (3 + 4) * 2 = 14.
    Borrow(owner, c.scale, c.originX, c.originY)->FillRect(c.fill, kRed);
    owner.ExpectOnly(c.covered, kRed);
  }
}

TEST(BorrowedDc, ClipNarrowsTheOwnersClipAndResetGoesBackToIt) {
  const OwnedDc owner;
  const auto dc = Borrow(owner, 1, 2, 2);
  dc->ClipTo(Rect{0, 0, 10, 10});
  dc->FillRect(Rect{0, 0, 40, 30}, kBlue);
  // Origin 2 moves the clip to 2..12, and the owner's clip cuts its start to 5 and 4.
  owner.ExpectOnly(Rect{5, 4, 12, 12}, kBlue);
  dc->ResetClip();
  dc->FillRect(Rect{-2, -2, 40, 30}, kRed);
  owner.ExpectOnly(OwnedDc::kClip, kRed);
  // Pixels read back at the context's own origin.
  EXPECT_EQ(dc->PixelAt(3, 2), kRed);
  // Logical (1, 1) is the owner's (3, 3), left of and above the clip.
  EXPECT_EQ(dc->PixelAt(1, 1), 0u) << "outside the owner's clip";
}

TEST(BorrowedDc, HandsTheDcBackAsItCame) {
  const OwnedDc owner;
  HDC dc = owner.Dc();
  const HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
  const HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
  const HGDIOBJ brush = GetCurrentObject(dc, OBJ_BRUSH);
  const COLORREF textColour = GetTextColor(dc);
  const int background = GetBkMode(dc);
  {
    // Declared before the view so that it is destroyed after it, never while the view may still
    // have it selected.
    const platform::Font face(platform::FontDescription{"", 12, 0, 700});
    const auto view = Borrow(owner, 1, 0, 0);
    view->SelectFont(&face);
    view->SetTextColor(kBlue);
    view->DrawText(u"Zorvan", Rect{0, 0, 40, 30}, kTextDefaultFormat);
    view->SelectPen(platform::Pen{3, kRed});
    view->RoundRectOutline(Rect{6, 5, 30, 24}, 8, 6);
    view->MoveTo(6, 5);
    view->LineTo(30, 24);
    // Left in force on purpose: the view's end, not ResetClip, has to bring the owner's clip back.
    view->ClipTo(Rect{0, 0, 8, 8});
  }
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
  EXPECT_EQ(GetTextColor(dc), textColour);
  EXPECT_EQ(GetBkMode(dc), background);
  HRGN clip = CreateRectRgn(0, 0, 0, 0);
  HRGN expected = CreateRectRgn(OwnedDc::kClip.left, OwnedDc::kClip.top, OwnedDc::kClip.right,
                                OwnedDc::kClip.bottom);
  // GetClipRgn fills a region that already exists, and returns 1 only if the dc has a clip.
  ASSERT_EQ(GetClipRgn(dc, clip), 1);
  EXPECT_TRUE(EqualRgn(clip, expected)) << "the owner's clip came back";
  DeleteObject(clip);
  DeleteObject(expected);
}

}  // namespace
