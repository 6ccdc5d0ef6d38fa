// Cairo's three surfaces behind one canvas: the SVG and the PDF written to
// memory, the PNG an image at PngDotsPerInch drawn in points.
#include "drawing/canvas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <string>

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

double AlignedX(cairo_t* cr, double x, std::string_view text, double size, Align align, bool bold) {
  if (align == Align::Left) return x;
  const double width = TextWidth(cr, text, size, bold);
  return align == Align::Centre ? x - width / 2 : x - width;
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
    if (drawn) cairo_surface_write_to_png_stream(canvas.surface, AppendBytes, &bytes);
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

double TextWidth(cairo_t* cr, std::string_view text, double size, bool bold) {
  ChooseFont(cr, size, bold);
  const std::string line = ShownText(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, line.c_str(), &extents);
  return extents.x_advance;
}

void DrawText(cairo_t* cr, double x, double y, std::string_view text, double size, Align align, bool bold) {
  const double left = AlignedX(cr, x, text, size, align, bold);
  ChooseFont(cr, size, bold);
  const std::string line = ShownText(text);
  cairo_move_to(cr, left, y);
  cairo_show_text(cr, line.c_str());
  cairo_new_path(cr);
}

void DrawTextUpwards(cairo_t* cr, double x, double y, std::string_view text, double size, Align align) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -1.5707963267948966);
  DrawText(cr, 0, 0, text, size, align);
  cairo_restore(cr);
}

void FillBox(cairo_t* cr, double x, double y, double width, double height, Colour colour, double alpha) {
  SetColour(cr, colour, alpha);
  cairo_rectangle(cr, x, y, width, height);
  cairo_fill(cr);
}

void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, Colour colour, double lineWidth) {
  SetColour(cr, colour);
  cairo_set_line_width(cr, lineWidth);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}
