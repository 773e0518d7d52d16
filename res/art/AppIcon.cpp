// The application icon: the puzzle itself on a tan tile, drawn afresh at every size.
#include <algorithm>
#include <cmath>

#include "Artwork.h"

namespace art {

Canvas AppIcon(int size) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.Context();
  const double s = size;
  const double margin = std::max(1.0, s / 32);

  RoundedRectPath(cr, margin, margin, s - 2 * margin, s - 2 * margin, s * 0.2);
  VerticalGradient(cr, margin, s - margin, Rgb(234, 206, 150), kTitleTan);
  cairo_fill_preserve(cr);
  SetColour(cr, Rgb(120, 86, 36));
  cairo_set_line_width(cr, std::max(1.0, s / 48));
  cairo_stroke(cr);

  // Small icons show fewer, thicker pieces so they stay legible.
  const int disks = size <= 32 ? 3 : 4;
  const double floorY = s * 0.78;
  const double pegWidth = std::max(2.0, s * 0.05);
  const double pegTop = s * 0.24;
  const double diskHeight = (floorY - pegTop - s * 0.06) / disks;
  const double unit = s * 0.28 / disks;
  const double pegX[] = {s * 0.22, s * 0.5, s * 0.78};

  cairo_rectangle(cr, s * 0.08, floorY, s * 0.84, std::max(1.0, s * 0.04));
  SetColour(cr, Rgb(120, 86, 36));
  cairo_fill(cr);

  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, pegWidth);
  SetColour(cr, kPegGold);
  for (double x : pegX) {
    cairo_move_to(cr, x, pegTop);
    cairo_line_to(cr, x, floorY);
  }
  cairo_stroke(cr);

  // The stack stands on the left peg and its smallest disk travels to the right one. Disk
  // colours spread over the game's range, with a dark edge so the pale ones hold on tan.
  const double edge = std::max(1.0, s / 64);
  auto disk = [&](double centreX, int rank, int fromFloor) {
    const double width = unit * (rank + 1);
    RoundedRectPath(cr, centreX - width / 2, floorY - (fromFloor + 1) * diskHeight, width,
                    diskHeight * 0.86, diskHeight * 0.25);
    SetColour(cr, DiskColour(1 + (rank - 1) * 3));
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb(24, 64, 150), 0.7);
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
  };
  for (int i = 0; i < disks - 1; ++i) disk(pegX[0], disks - i, i);
  disk(pegX[2], 1, 0);
  return canvas;
}

}  // namespace art
