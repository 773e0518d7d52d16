// A cairo drawing surface for the artwork, with the few drawing helpers the pieces share.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace art {

struct Colour {
  double r;
  double g;
  double b;
};

// 0..255 channels, as the game writes its fixed colours.
constexpr Colour Rgb(int r, int g, int b) { return Colour{r / 255.0, g / 255.0, b / 255.0}; }
Colour Mix(const Colour& a, const Colour& b, double t);

// An ARGB32 picture that starts fully transparent, and a cairo context drawing on it. Drawing is
// in logical pixels; each is scale x scale pixels of the picture, so a double-size picture is
// drawn by the same code at twice the resolution.
class Canvas {
 public:
  Canvas(int width, int height, int scale = 1);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Scale() const { return scale_; }
  int PixelWidth() const { return width_ * scale_; }
  int PixelHeight() const { return height_ * scale_; }
  cairo_t* Context() const { return cr_.get(); }
  cairo_surface_t* Surface() const { return surface_.get(); }

 private:
  struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  };
  struct ContextRelease {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
  };

  int width_;
  int height_;
  int scale_;
  std::unique_ptr<cairo_surface_t, SurfaceRelease> surface_;
  std::unique_ptr<cairo_t, ContextRelease> cr_;
};

void SetColour(cairo_t* cr, const Colour& colour, double alpha = 1.0);
void RoundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius);
// A vertical gradient from top to bottom colour over [y0, y1].
void VerticalGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom);

// Blurs the canvas in place with three box passes (close to a Gaussian of about radius / 2
// logical pixels).
void Blur(Canvas& canvas, int radius);
// The canvas scale of the picture a context draws on.
int ScaleOf(cairo_t* cr);
// Paints a blurred copy of whatever `shape` fills, in one colour, for shadows and glows.
template <typename ShapeFn>
void SoftShape(cairo_t* target, int width, int height, const Colour& colour, double alpha,
               int radius, ShapeFn shape) {
  Canvas layer(width, height, ScaleOf(target));
  SetColour(layer.Context(), colour, alpha);
  shape(layer.Context());
  cairo_fill(layer.Context());
  Blur(layer, radius);
  cairo_set_source_surface(target, layer.Surface(), 0, 0);
  cairo_paint(target);
}

// One line of text centred on (centreX, centreY) by its ink, in a Pango font description such
// as "AR PL UMing CN Bold 17px". Rendering ignores the desktop's hinting and subpixel settings,
// so the artwork comes out the same wherever it is made.
void CentredText(cairo_t* cr, const std::string& utf8, const std::string& font, double centreX,
                 double centreY, const Colour& colour, double alpha = 1.0);

}  // namespace art
