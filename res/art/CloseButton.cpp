// The close button: a white cross on a brick-red roundel, on the title strip's own tan.
#include <cmath>

#include "Artwork.h"

namespace art {

Canvas CloseButton(int scale) {
  constexpr int kSize = 20;
  constexpr double kCentre = kSize / 2.0;
  Canvas canvas(kSize, kSize, scale);
  cairo_t* cr = canvas.Context();

  // The picture is opaque, so its corners are the strip it stands on.
  SetColour(cr, kTitleTan);
  cairo_paint(cr);

  cairo_arc(cr, kCentre, kCentre, 8.6, 0, 2 * M_PI);
  SetColour(cr, Rgb(110, 44, 20));
  cairo_fill(cr);

  cairo_pattern_t* body =
      cairo_pattern_create_radial(kCentre - 2.5, kCentre - 3, 1, kCentre, kCentre, 8);
  cairo_pattern_add_color_stop_rgb(body, 0, 236 / 255.0, 128 / 255.0, 96 / 255.0);
  cairo_pattern_add_color_stop_rgb(body, 1, 168 / 255.0, 50 / 255.0, 30 / 255.0);
  cairo_arc(cr, kCentre, kCentre, 7.6, 0, 2 * M_PI);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);

  constexpr double kArm = 3.4;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.4);
  SetColour(cr, Rgb(255, 250, 240));
  cairo_move_to(cr, kCentre - kArm, kCentre - kArm);
  cairo_line_to(cr, kCentre + kArm, kCentre + kArm);
  cairo_move_to(cr, kCentre + kArm, kCentre - kArm);
  cairo_line_to(cr, kCentre - kArm, kCentre + kArm);
  cairo_stroke(cr);
  return canvas;
}

}  // namespace art
