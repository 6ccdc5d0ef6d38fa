// Cairo's three surfaces behind one canvas, on which scenes are drawn
// (SceneFile, drawing/picture_format.h) and the printed pages typeset: the
// one place the program uses cairo.
#pragma once
#include <mutex>
#include <string>

#include "drawing/picture_format.h"
#include "drawing/png_file.h"

// Cairo's own types, named as cairo.h names them, so that a header holding
// a canvas does not bring cairo to everyone above it.
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

struct Canvas {
  PictureFormat format = PictureFormat::Svg;
  double width = 0, height = 0;  // points
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;         // drawn on in points, whatever the format
  std::string bytes;             // the SVG or PDF as cairo writes it
};

// Starts a picture of `width` by `height` points: white, but for a PDF,
// whose pages are paper.
void CanvasStart(Canvas& canvas, PictureFormat format, double width, double height);
// Draws the scene's items in order (their titles and links are not drawn).
void CanvasDrawScene(Canvas& canvas, const Scene& scene);
// The pixels of a PNG canvas as drawn so far, which its file holds.
RgbPixels CanvasPixels(Canvas& canvas);
// Ends the drawing and returns the file's bytes (empty if cairo failed).
std::string CanvasFinish(Canvas& canvas);
void SetColour(cairo_t* cr, Colour colour, double alpha = 1);
// Held by each thread while it calls cairo: cairo keeps caches of its own
// (its fonts, their glyphs) that every surface of the process shares, and
// the helper threads of a run over all cores draw pictures while the
// program's thread typesets printed pages. Never held across a stop.
std::mutex& DrawingLock();
