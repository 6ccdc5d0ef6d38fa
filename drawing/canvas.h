// A picture drawn once with cairo and kept as the bytes of an SVG, PNG or PDF
// file, with the few drawing steps the pictures share (text, lines, boxes).
#pragma once
#include <cairo.h>

#include <string>
#include <string_view>

enum class PictureFormat { Svg, Png, Pdf };

// "svg", "png", "pdf": the word of --plot-format and the file's extension.
const char* PictureFormatWord(PictureFormat format);
// The format a word names; false for any other word.
bool ReadPictureFormat(std::string_view word, PictureFormat& format);

// A PNG has this many pixels an inch; the SVG and PDF are in points.
constexpr double PngDotsPerInch = 150;

struct Canvas {
  PictureFormat format = PictureFormat::Svg;
  double width = 0, height = 0;  // points
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;         // drawn on in points, whatever the format
  std::string bytes;             // the SVG or PDF as cairo writes it
};

// Starts a picture of `width` by `height` points.
void CanvasStart(Canvas& canvas, PictureFormat format, double width, double height);
// Ends the drawing and returns the file's bytes (empty if cairo failed).
std::string CanvasFinish(Canvas& canvas);

struct Colour {
  double red, green, blue;  // 0 to 1
};
void SetColour(cairo_t* cr, Colour colour, double alpha = 1);

enum class Align { Left, Centre, Right };
// A line of text in DejaVu Sans of `size` points, its baseline at y, shown
// as text/markup.h reads it (UTF-8 or else Windows-1252, control characters
// as blanks).
void DrawText(cairo_t* cr, double x, double y, std::string_view text, double size, Align align = Align::Left,
              bool bold = false);
// The same turned a quarter left, reading upwards, its baseline at x.
void DrawTextUpwards(cairo_t* cr, double x, double y, std::string_view text, double size,
                     Align align = Align::Centre);
// The width of a text as DrawText draws it, points.
double TextWidth(cairo_t* cr, std::string_view text, double size, bool bold = false);
void FillBox(cairo_t* cr, double x, double y, double width, double height, Colour colour, double alpha = 1);
void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, Colour colour, double lineWidth);
