// The auto-solve button: a blue face with a gear around a play mark, and its name in two languages.
#include <cmath>

#include "Artwork.h"

namespace art {
namespace {

// The button is painted in layers from back to front: a piece of the bar, a blurred shadow, the
// blue face with its rim, a sheen, the gear, and last the captions. Later layers cover earlier
// ones, so the order of the calls matters. Coordinates are logical pixels on a 120 x 56 picture;
// the scale goes only to the canvas and to the bar behind it.
constexpr int kWidth = 120;
constexpr int kHeight = 56;

// The face runs from y = 3 to 3 + 49 = 52, which leaves four rows below it for the lowered shadow.
void FacePath(cairo_t* cr) { RoundedRectPath(cr, 3, 3, kWidth - 6, kHeight - 7, 11); }

void Gear(cairo_t* cr, double cx, double cy) {
  constexpr int kTeeth = 8;
  constexpr double kOuter = 15;
  constexpr double kInner = 11.5;
  cairo_new_path(cr);
  // Steps are 22.5 degrees wide, even ones at the tip radius and odd ones at the root. The first
  // tooth ends at 0.196 - 0.12 = 0.076 rad and the next root starts at 0.146 rad, so the line
  // joining them is a sloping flank.
  for (int i = 0; i < kTeeth * 2; ++i) {
    const double r = i % 2 == 0 ? kOuter : kInner;
    const double a0 = (i - 0.5) * M_PI / kTeeth;
    const double a1 = (i + 0.5) * M_PI / kTeeth;
    // Teeth a little narrower at the tip than at the root.
    const double pinch = i % 2 == 0 ? 0.12 : -0.05;
    cairo_line_to(cr, cx + r * std::cos(a0 + pinch), cy + r * std::sin(a0 + pinch));
    cairo_line_to(cr, cx + r * std::cos(a1 - pinch), cy + r * std::sin(a1 - pinch));
  }
  cairo_close_path(cr);
  cairo_pattern_t* metal = cairo_pattern_create_linear(cx, cy - kOuter, cx, cy + kOuter);
  cairo_pattern_add_color_stop_rgb(metal, 0, 1.0, 226 / 255.0, 120 / 255.0);
  cairo_pattern_add_color_stop_rgb(metal, 1, 214 / 255.0, 158 / 255.0, 20 / 255.0);
  cairo_set_source(cr, metal);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(metal);
  SetColour(cr, Rgb(120, 80, 0));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  cairo_arc(cr, cx, cy, 8.5, 0, 2 * M_PI);
  SetColour(cr, Rgb(255, 255, 255));
  cairo_fill_preserve(cr);
  SetColour(cr, Rgb(120, 80, 0));
  cairo_stroke(cr);

  cairo_move_to(cr, cx - 3, cy - 5);
  cairo_line_to(cr, cx + 5.5, cy);
  cairo_line_to(cr, cx - 3, cy + 5);
  cairo_close_path(cr);
  SetColour(cr, Rgb(30, 110, 230));
  cairo_fill(cr);
}

}  // namespace

Canvas AutoSolveButton(int scale) {
  Canvas canvas(kWidth, kHeight, scale);
  cairo_t* cr = canvas.Context();

  // The picture is opaque: its corners show the bar it stands on.
  Canvas bar = Bar(scale);
  // The negative offset puts the bar's point (30, 5) at this picture's origin, so the grain
  // continues across the button's corners.
  cairo_set_source_surface(cr, bar.Surface(), -kAutoSolveLeftOnBar, -kAutoSolveTopOnBar);
  cairo_paint(cr);

  SoftShape(cr, kWidth, kHeight, Rgb(70, 45, 10), 0.6, 4, [](cairo_t* c) {
    cairo_translate(c, 0, 1.5);
    FacePath(c);
  });

  FacePath(cr);
  VerticalGradient(cr, 3, kHeight - 4, Rgb(96, 170, 255), Rgb(22, 100, 220));
  cairo_fill_preserve(cr);
  SetColour(cr, Rgb(14, 66, 150));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);

  // The clip must end with the restore, or the gear and captions would be cut to the upper half.
  cairo_save(cr);
  RoundedRectPath(cr, 5, 5, kWidth - 10, (kHeight - 10) / 2.0, 9);
  cairo_clip(cr);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 5, 0, kHeight / 2.0);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0.05);
  cairo_set_source(cr, sheen);
  cairo_paint(cr);
  cairo_pattern_destroy(sheen);
  cairo_restore(cr);

  Gear(cr, 25, 27);

  const Colour shadow = Rgb(0, 40, 110);
  // The captions centre on 78.5, midway between the gear's edge at 25 + 15 = 40 and the face's at
  // 117. Their dark copies go first, slightly right and down.
  CentredText(cr, "自动求解", "AR PL UMing CN Bold 17px", 79, 20.5, shadow, 0.6);
  CentredText(cr, "自动求解", "AR PL UMing CN Bold 17px", 78.5, 19.5, Rgb(255, 255, 255));
  CentredText(cr, "Auto", "AR PL UMing CN Bold 15px", 79, 38.5, shadow, 0.6);
  CentredText(cr, "Auto", "AR PL UMing CN Bold 15px", 78.5, 37.5, Rgb(255, 240, 170));
  return canvas;
}

}  // namespace art
