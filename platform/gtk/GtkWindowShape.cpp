// Rounded corners by transparency or by the window system's shape, whichever the screen allows.
#include "platform/gtk/GtkWindowShape.h"

#include "platform/RoundRectRegion.h"

namespace platform {
namespace {

// Builds a cairo region from the bands of RoundRectRegion, the one source both for shaping the
// window and for clearing its corners, so the two follow the same outline. ApplyShape asks
// SeeThrough whether that region limits only the input or cuts the window itself.
// ClearOutsideShape subtracts it from the window's bounds and erases what remains. The caller owns
// the returned region and must destroy it.
cairo_region_t* NewShapeRegion(const WindowShape& shape) {
  cairo_region_t* region = cairo_region_create();
  for (const Rect& band : RoundRectRegion(shape)) {
    const cairo_rectangle_int_t rect{band.left, band.top, band.Width(), band.Height()};
    cairo_region_union_rectangle(region, &rect);
  }
  return region;
}

// An RGBA visual alone is not enough: a compositor must be running and this window must really use
// that visual. All three are asked afresh on each call, so the answer follows a compositor that
// starts or stops.
bool SeeThrough(GtkWidget* window) {
  GdkScreen* screen = gtk_widget_get_screen(window);
  GdkVisual* rgba = gdk_screen_get_rgba_visual(screen);
  return rgba != nullptr && gdk_screen_is_composited(screen) &&
         gtk_widget_get_visual(window) == rgba;
}

}  // namespace

void PrepareSeeThrough(GtkWidget* window) {
  if (GdkVisual* rgba = gdk_screen_get_rgba_visual(gtk_widget_get_screen(window))) {
    gtk_widget_set_visual(window, rgba);
  }
  // Without this the theme's opaque background fills the corners, and GTK tells the compositor
  // the whole window is opaque, which leaves them black.
  gtk_widget_set_app_paintable(window, TRUE);
  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css, "* { background-color: transparent; }", -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(css),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
}

void ApplyShape(GtkWidget* window, const WindowShape& shape) {
  cairo_region_t* region = NewShapeRegion(shape);
  if (SeeThrough(window)) {
    // Null removes a shape set by an earlier call in the other mode; otherwise both would stay in
    // force after compositing changes.
    gtk_widget_shape_combine_region(window, nullptr);
    gtk_widget_input_shape_combine_region(window, region);
  } else {
    gtk_widget_input_shape_combine_region(window, nullptr);
    gtk_widget_shape_combine_region(window, region);
  }
  cairo_region_destroy(region);
}

void ClearOutsideShape(cairo_t* cr, const WindowShape& shape) {
  const cairo_rectangle_int_t bounds{shape.bounds.left, shape.bounds.top, shape.bounds.Width(),
                                     shape.bounds.Height()};
  cairo_region_t* outside = cairo_region_create_rectangle(&bounds);
  cairo_region_t* inside = NewShapeRegion(shape);
  cairo_region_subtract(outside, inside);
  cairo_region_destroy(inside);
  cairo_save(cr);
  // Painting a transparent colour with the default operator would leave the pixels as they were;
  // CLEAR sets them to zero, alpha included. The save and restore around it keep the operator from
  // reaching later drawing.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (int i = 0; i < cairo_region_num_rectangles(outside); ++i) {
    cairo_rectangle_int_t rect;
    cairo_region_get_rectangle(outside, i, &rect);
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
  }
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_region_destroy(outside);
}

}  // namespace platform
