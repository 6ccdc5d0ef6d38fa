// Cairo's three surfaces behind one canvas: the SVG and the PDF written to
// memory, the PNG an image at PngDotsPerInch drawn in points, its pixels
// then written by drawing/png_file.h.
#include "drawing/canvas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <string>

#include "text/control_characters.h"
#include "text/markup.h"

namespace {
constexpr const char* FormatWords[] = {"svg", "png", "pdf"};

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void ChooseFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// The width of a text as cairo sets it in the font chosen, points.
double CairoTextWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

void FillBox(cairo_t* cr, double x, double y, double width, double height, Colour colour) {
  SetColour(cr, colour);
  cairo_rectangle(cr, x, y, width, height);
  cairo_fill(cr);
}

// A text of the scene, aligned on its anchor by cairo's own measure of it.
// The builders give texts as they are shown; one that is not UTF-8 even so
// is shown by the same rule, since cairo would refuse it and lose the picture.
void DrawSceneText(cairo_t* cr, const SceneItem& item) {
  ChooseFont(cr, item.size, item.bold);
  const std::string text =
      IsWellFormedUtf8(item.text) && !HasControlCharacter(item.text) ? item.text : ShownText(item.text);
  const double width = item.align == Align::Left ? 0 : CairoTextWidth(cr, text);
  const double shift = item.align == Align::Centre ? width / 2 : width;
  const ScenePoint at = item.points[0];
  SetColour(cr, item.fill);
  if (item.upwards) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, -1.5707963267948966);
    cairo_move_to(cr, -shift, 0);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
  } else {
    cairo_move_to(cr, at.x - shift, at.y);
    cairo_show_text(cr, text.c_str());
  }
  cairo_new_path(cr);
}

// The fill, then the stroke over it, of the path cairo holds.
void Paint(cairo_t* cr, const SceneItem& item) {
  if (item.filled) {
    SetColour(cr, item.fill);
    if (item.stroked) cairo_fill_preserve(cr); else cairo_fill(cr);
  }
  if (item.stroked) {
    SetColour(cr, item.stroke);
    cairo_set_line_width(cr, item.lineWidth);
    const double dashes[] = {item.dash, item.gap};
    if (item.dash > 0) cairo_set_dash(cr, dashes, 2, 0);
    cairo_stroke(cr);
    if (item.dash > 0) cairo_set_dash(cr, nullptr, 0, 0);
  }
  cairo_new_path(cr);
}

void DrawSceneItem(cairo_t* cr, const SceneItem& item) {
  switch (item.shape) {
    case SceneShape::Box:
      if (item.filled && !item.stroked) {
        FillBox(cr, item.points[0].x, item.points[0].y, item.width, item.height, item.fill);
        return;
      }
      cairo_rectangle(cr, item.points[0].x, item.points[0].y, item.width, item.height);
      break;
    case SceneShape::Path:
      for (std::size_t k = 0; k < item.points.size(); ++k) {
        if (k == 0) cairo_move_to(cr, item.points[k].x, item.points[k].y);
        else cairo_line_to(cr, item.points[k].x, item.points[k].y);
      }
      if (item.closed) cairo_close_path(cr);
      break;
    case SceneShape::Circle:
      cairo_new_sub_path(cr);
      cairo_arc(cr, item.points[0].x, item.points[0].y, item.radius, 0, 2 * 3.141592653589793);
      break;
    case SceneShape::Text:
      DrawSceneText(cr, item);
      return;
  }
  Paint(cr, item);
}
}  // namespace

const char* PictureFormatWord(PictureFormat format) { return FormatWords[static_cast<int>(format)]; }

bool ReadPictureFormat(std::string_view word, PictureFormat& format) {
  for (int k = 0; k < 3; ++k) {
    if (word == FormatWords[k]) {
      format = static_cast<PictureFormat>(k);
      return true;
    }
  }
  return false;
}

void CanvasStart(Canvas& canvas, PictureFormat format, double width, double height) {
  canvas.format = format;
  canvas.width = width;
  canvas.height = height;
  canvas.bytes.clear();
  if (format == PictureFormat::Svg) {
    canvas.surface = cairo_svg_surface_create_for_stream(AppendBytes, &canvas.bytes, width, height);
  } else if (format == PictureFormat::Pdf) {
    canvas.surface = cairo_pdf_surface_create_for_stream(AppendBytes, &canvas.bytes, width, height);
  } else {
    const double scale = PngDotsPerInch / 72;
    canvas.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width * scale + 0.5),
                                                static_cast<int>(height * scale + 0.5));
  }
  canvas.cr = cairo_create(canvas.surface);
  if (format == PictureFormat::Png) cairo_scale(canvas.cr, PngDotsPerInch / 72, PngDotsPerInch / 72);
  // A white picture: a PNG starts black, and an SVG read on a dark
  // background would lose its black text. A PDF's pages are paper.
  if (format != PictureFormat::Pdf) FillBox(canvas.cr, 0, 0, width, height, {1, 1, 1});
}

std::string CanvasFinish(Canvas& canvas) {
  const bool drawn = cairo_status(canvas.cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(canvas.cr);
  canvas.cr = nullptr;
  std::string bytes;
  if (canvas.format == PictureFormat::Png) {
    if (drawn) bytes = PngFileOf(CanvasPixels(canvas));
  } else {
    cairo_surface_finish(canvas.surface);
    if (drawn && cairo_surface_status(canvas.surface) == CAIRO_STATUS_SUCCESS) bytes.swap(canvas.bytes);
  }
  cairo_surface_destroy(canvas.surface);
  canvas.surface = nullptr;
  canvas.bytes.clear();
  return bytes;
}

void SetColour(cairo_t* cr, Colour colour, double alpha) {
  cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, alpha);
}

void CanvasDrawScene(Canvas& canvas, const Scene& scene) {
  for (const SceneItem& item : scene.items) DrawSceneItem(canvas.cr, item);
}

RgbPixels CanvasPixels(Canvas& canvas) {
  if (canvas.format != PictureFormat::Png) return {};
  cairo_surface_flush(canvas.surface);
  return {cairo_image_surface_get_data(canvas.surface), cairo_image_surface_get_width(canvas.surface),
          cairo_image_surface_get_height(canvas.surface), cairo_image_surface_get_stride(canvas.surface)};
}

std::mutex& DrawingLock() {
  static std::mutex lock;
  return lock;
}

namespace {
// CanvasFinish with the drawing lock held, and let go while libpng writes a
// PNG's pixels (most of its time), which are the canvas's own.
std::string FinishLocked(Canvas& canvas, std::unique_lock<std::mutex>& drawing) {
  const bool drawn = cairo_status(canvas.cr) == CAIRO_STATUS_SUCCESS;
  if (canvas.format != PictureFormat::Png || !drawn) return CanvasFinish(canvas);
  cairo_destroy(canvas.cr);
  canvas.cr = nullptr;
  const RgbPixels pixels = CanvasPixels(canvas);
  drawing.unlock();
  std::string bytes = PngFileOf(pixels);
  drawing.lock();
  cairo_surface_destroy(canvas.surface);
  canvas.surface = nullptr;
  return bytes;
}
}  // namespace

std::string SceneFile(const Scene& scene, PictureFormat format) {
  std::unique_lock<std::mutex> drawing(DrawingLock());
  Canvas canvas;
  CanvasStart(canvas, format, scene.width, scene.height);
  CanvasDrawScene(canvas, scene);
  return FinishLocked(canvas, drawing);
}
