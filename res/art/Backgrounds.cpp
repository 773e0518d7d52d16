// The opaque backdrops: the bar under the title strip, the board's floor and the menus' room.
#include <cmath>

#include "Artwork.h"

namespace art {
namespace {

// Every backdrop spans the client area.
constexpr int kWidth = facts::kClientWidth;
// Board geometry for the game's own 485 x 198 board: pegs at w/6, w/2, 5w/6, disks down to 7h/8.
constexpr double kPegX[] = {80, 242, 404};
constexpr int kFloorY = 173;

// Low, wide contact shadows where the pegs stand.
void PegShadows(cairo_t* cr, int width, int height, double floorY, double spread) {
  SoftShape(cr, width, height, Rgb(12, 8, 4), 0.45, 8, [&](cairo_t* c) {
    for (double x : kPegX) {
      cairo_save(c);
      cairo_translate(c, x * width / kWidth, floorY + 2);
      cairo_scale(c, spread, 4);
      cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(c);
    }
  });
}

// A small stack on a peg, washed out as one layer, as decoration on the menus' free sides.
void FadedStack(cairo_t* cr, double x, double floorY, int disks, double alpha) {
  constexpr double kDiskHeight = 11;
  constexpr double kUnit = 13;
  cairo_push_group(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 6);
  SetColour(cr, kPegGold);
  cairo_move_to(cr, x, floorY - (disks + 2.5) * kDiskHeight);
  cairo_line_to(cr, x, floorY);
  cairo_stroke(cr);
  for (int i = 0; i < disks; ++i) {
    const int size = disks - i + 1;
    const double width = size * kUnit;
    RoundedRectPath(cr, x - width / 2, floorY - (i + 1) * kDiskHeight, width, kDiskHeight - 1, 3);
    SetColour(cr, DiskColour(size));
    cairo_fill(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace

Canvas Bar(int scale) {
  constexpr int kHeight = 70;
  Canvas canvas(kWidth, kHeight, scale);
  cairo_t* cr = canvas.Context();
  VerticalGradient(cr, 0, kHeight, Rgb(232, 208, 158), Rgb(204, 168, 106));
  cairo_paint(cr);
  // A faint grain, like a planed board.
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 9; ++i) {
    const double y = 6.5 + i * 7.3;
    cairo_move_to(cr, 0, y);
    for (int x = 0; x <= kWidth; x += 5) {
      cairo_line_to(cr, x, y + 1.6 * std::sin(x / (37.0 + 5 * i) + i * 1.7));
    }
    SetColour(cr, Rgb(150, 110, 50), 0.07);
    cairo_stroke(cr);
  }
  // Light from the title strip above, shade toward the yellow line below.
  cairo_rectangle(cr, 0, 0, kWidth, 1);
  SetColour(cr, Rgb(248, 232, 196));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kHeight - 2, kWidth, 2);
  SetColour(cr, Rgb(160, 118, 56));
  cairo_fill(cr);
  return canvas;
}

Canvas GameBackground(int scale) {
  constexpr int kHeight = 198;
  Canvas canvas(kWidth, kHeight, scale);
  cairo_t* cr = canvas.Context();
  // Dark walnut under the bar's light maple: the strongest and the palest disk and the gold pegs
  // all need a ground of luminance 0.04 or less to stand at 3:1, and every shade here keeps to it.
  VerticalGradient(cr, 0, kFloorY, Rgb(64, 45, 31), Rgb(50, 35, 24));
  cairo_paint(cr);
  // The grain, a little darker and a little lighter than the wood.
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 22; ++i) {
    const double y = 4.5 + i * 7.7;
    cairo_move_to(cr, 0, y);
    for (int x = 0; x <= kWidth; x += 5) {
      cairo_line_to(cr, x, y + 2.2 * std::sin(x / (41.0 + 4 * (i % 5)) + i * 2.3));
    }
    if (i % 3 == 0) {
      SetColour(cr, Rgb(86, 62, 42), 0.35);
    } else {
      SetColour(cr, Rgb(26, 17, 11), 0.28);
    }
    cairo_stroke(cr);
  }
  // Shade from the bar's edge above.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, 12);
  cairo_pattern_add_color_stop_rgba(shade, 0, 20 / 255.0, 13 / 255.0, 8 / 255.0, 0.55);
  cairo_pattern_add_color_stop_rgba(shade, 1, 20 / 255.0, 13 / 255.0, 8 / 255.0, 0);
  cairo_set_source(cr, shade);
  cairo_rectangle(cr, 0, 0, kWidth, 12);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);

  // The floor the pegs stand in: a darker plank with a dark joint and a faint lit lip.
  cairo_rectangle(cr, 0, kFloorY, kWidth, kHeight - kFloorY);
  VerticalGradient(cr, kFloorY, kHeight, Rgb(44, 30, 20), Rgb(32, 22, 14));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kFloorY, kWidth, 1);
  SetColour(cr, Rgb(22, 14, 9));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kFloorY + 1, kWidth, 1);
  SetColour(cr, Rgb(72, 52, 34));
  cairo_fill(cr);

  PegShadows(cr, kWidth, kHeight, kFloorY, 78);
  return canvas;
}

Canvas MenuBackground(int scale) {
  constexpr int kHeight = 269;
  constexpr double kFloor = 248;
  Canvas canvas(kWidth, kHeight, scale);
  cairo_t* cr = canvas.Context();

  cairo_pattern_t* room =
      cairo_pattern_create_radial(kWidth / 2.0, 110, 20, kWidth / 2.0, 110, 300);
  cairo_pattern_add_color_stop_rgb(room, 0, 1.0, 252 / 255.0, 242 / 255.0);
  cairo_pattern_add_color_stop_rgb(room, 1, 232 / 255.0, 216 / 255.0, 182 / 255.0);
  cairo_set_source(cr, room);
  cairo_paint(cr);
  cairo_pattern_destroy(room);

  cairo_rectangle(cr, 0, kFloor, kWidth, kHeight - kFloor);
  VerticalGradient(cr, kFloor, kHeight, Rgb(226, 208, 170), Rgb(208, 184, 138));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kFloor, kWidth, 1);
  SetColour(cr, Rgb(190, 160, 110));
  cairo_fill(cr);

  // The menu buttons fill the middle third; the sides carry the puzzle as a quiet emblem.
  FadedStack(cr, 58, kFloor, 5, 0.5);
  FadedStack(cr, kWidth - 58, kFloor, 2, 0.5);
  return canvas;
}

}  // namespace art
