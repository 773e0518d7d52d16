// The text buttons' faces: light enough for black text, the hover face warmer and glowing.
#include "Artwork.h"

namespace art {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 48;
// Room around the face for its shadow or glow; even, so the half-size buttons keep the shape.
constexpr double kInset = 4;
constexpr double kRadius = 12;

void FacePath(cairo_t* cr, double grow) {
  RoundedRectPath(cr, kInset - grow, kInset - grow, kWidth - 2 * (kInset - grow),
                  kHeight - 2 * (kInset - grow), kRadius + grow);
}

}  // namespace

Canvas ButtonFace(bool hover, int scale) {
  Canvas canvas(kWidth, kHeight, scale);
  cairo_t* cr = canvas.Context();

  if (hover) {
    SoftShape(cr, kWidth, kHeight, Rgb(255, 214, 40), 1.0, 6, [](cairo_t* c) { FacePath(c, 2); });
  } else {
    SoftShape(cr, kWidth, kHeight, Rgb(90, 62, 20), 0.55, 4, [](cairo_t* c) {
      cairo_translate(c, 0, 1.5);
      FacePath(c, 0);
    });
  }

  FacePath(cr, 0);
  if (hover) {
    VerticalGradient(cr, kInset, kHeight - kInset, Rgb(255, 255, 236), Rgb(255, 226, 110));
  } else {
    VerticalGradient(cr, kInset, kHeight - kInset, Rgb(255, 252, 242), Rgb(236, 220, 184));
  }
  cairo_fill(cr);

  // A soft sheen over the upper half.
  cairo_save(cr);
  FacePath(cr, -2);
  cairo_clip(cr);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, kInset, 0, kHeight / 2.0);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, hover ? 0.85 : 0.7);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0);
  cairo_set_source(cr, sheen);
  cairo_paint(cr);
  cairo_pattern_destroy(sheen);
  cairo_restore(cr);

  // Two-pixel rim: wide enough to survive the half-size buttons' pixel dropping.
  FacePath(cr, -1);
  SetColour(cr, hover ? Rgb(214, 150, 0) : kTitleTan);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return canvas;
}

}  // namespace art
