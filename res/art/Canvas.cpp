// Canvas ownership, paths, gradients, blur and text for the artwork.
#include "Canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art {

// Drawing here passes through the cairo context's state: path and colour helpers leave a path or a
// source behind, and the caller's next fill, stroke or paint uses it. Coordinates are logical
// pixels, which the surface's device scale turns into real ones. The blur is the exception: it
// works on the raw bytes, so it scales its own radius and tells cairo before and after touching
// them.
Colour Mix(const Colour& a, const Colour& b, double t) {
  return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A 20 x 20 canvas at scale 2 owns 40 x 40 pixels, while drawing on it still runs from 0 to 20.
Canvas::Canvas(int width, int height, int scale)
    : width_(width),
      height_(height),
      scale_(scale),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale)),
      cr_(nullptr) {
  cairo_surface_set_device_scale(surface_.get(), scale, scale);
  cr_.reset(cairo_create(surface_.get()));
}

// Reading one axis is enough, because the constructor sets both to the same scale.
int ScaleOf(cairo_t* cr) {
  double x = 1;
  double y = 1;
  cairo_surface_get_device_scale(cairo_get_target(cr), &x, &y);
  return static_cast<int>(std::lround(x));
}

void SetColour(cairo_t* cr, const Colour& colour, double alpha) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius) {
  // The radius is capped at half the shorter side so the corner arcs cannot overlap: a 20 x 8 box
  // asked for radius 6 gets 4.
  const double r = std::min(radius, std::min(width, height) / 2);
  // Without a new sub-path, the first arc would be joined by a line to any current point. Cairo
  // adds the straight edges between the arcs itself.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + width - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + width - r, y + height - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + height - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, gradient);
  // The context holds its own reference to the gradient, so releasing this one is fine before the
  // fill.
  cairo_pattern_destroy(gradient);
}

namespace {

// One box pass along rows (step 4 bytes) or columns (step pitch), on all four channels:
// premultiplied pixels blur correctly channel by channel.
void BoxPass(uint8_t* data, int count, int lines, int step, int lineStep, int radius) {
  // Sums for the whole line are gathered before any pixel is written, since the sliding window
  // still needs the unblurred values it drops.
  std::vector<int> sums(static_cast<size_t>(count) * 4);
  for (int line = 0; line < lines; ++line) {
    uint8_t* base = data + static_cast<ptrdiff_t>(line) * lineStep;
    for (int c = 0; c < 4; ++c) {
      int sum = 0;
      // Pixels beyond the ends count as zero, so shapes fade toward the picture's edge.
      for (int i = -radius; i <= radius; ++i) {
        if (i >= 0 && i < count) sum += base[i * step + c];
      }
      for (int i = 0; i < count; ++i) {
        sums[static_cast<size_t>(i) * 4 + c] = sum;
        // With radius 2 at i = 3, the window 1..5 loses pixel 1 and gains pixel 6, becoming 2..6.
        const int out = i - radius;
        const int in = i + radius + 1;
        if (out >= 0) sum -= base[out * step + c];
        if (in < count) sum += base[in * step + c];
      }
    }
    const int window = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
      for (int c = 0; c < 4; ++c) {
        // Adding half the window rounds to nearest: a sum of 13 over 5 pixels gives 15 / 5 = 3.
        // Equal rounding on all channels keeps colour from exceeding alpha, as premultiplied
        // pixels require.
        base[i * step + c] =
            static_cast<uint8_t>((sums[static_cast<size_t>(i) * 4 + c] + window / 2) / window);
      }
    }
  }
}

}  // namespace

void Blur(Canvas& canvas, int radius) {
  // Radius 4 gives a box radius of 2 at scale 1 and 4 at scale 2, so the blur looks equally wide.
  // The minimum of 1 keeps small radii from blurring nothing.
  const int box = std::max(1, radius * canvas.Scale() / 2);
  cairo_surface_t* surface = canvas.Surface();
  cairo_surface_flush(surface);
  uint8_t* data = cairo_image_surface_get_data(surface);
  const int pitch = cairo_image_surface_get_stride(surface);
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(data, canvas.PixelWidth(), canvas.PixelHeight(), 4, pitch, box);
    BoxPass(data, canvas.PixelHeight(), canvas.PixelWidth(), pitch, 4, box);
  }
  cairo_surface_mark_dirty(surface);
}

void CentredText(cairo_t* cr, const std::string& utf8, const std::string& font, double centreX,
                 double centreY, const Colour& colour, double alpha) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
  cairo_font_options_destroy(options);
  // The layout already exists when its context's font options change, so it has to be told to lay
  // out afresh.
  pango_layout_context_changed(layout);

  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(layout, utf8.c_str(), -1);

  PangoRectangle ink;
  pango_layout_get_extents(layout, &ink, nullptr);
  const double inkX = ink.x / double{PANGO_SCALE};
  const double inkY = ink.y / double{PANGO_SCALE};
  const double inkWidth = ink.width / double{PANGO_SCALE};
  const double inkHeight = ink.height / double{PANGO_SCALE};
  // Ink rarely starts at the layout's origin, so its offset is taken off too: ink 40 wide starting
  // at 2, centred on 79, puts the origin at 57 and the ink at 59..99.
  cairo_move_to(cr, centreX - inkWidth / 2 - inkX, centreY - inkHeight / 2 - inkY);
  SetColour(cr, colour, alpha);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

}  // namespace art
