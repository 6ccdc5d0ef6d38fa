// A picture as the list of what is drawn on it, in points from its top left
// corner: boxes, lines and paths, circles and texts, each with its paint.
// Every drawing of a picture is made from one: cairo's SVG, PNG and PDF
// files (drawing/canvas.h) and the SVG text of the page (drawing/scene_svg.h).
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct Colour {
  double red, green, blue;  // 0 to 1
};

enum class Align { Left, Centre, Right };

struct ScenePoint {
  double x = 0, y = 0;
};

enum class SceneShape { Box, Path, Circle, Text };

struct SceneItem {
  SceneShape shape = SceneShape::Path;
  // A box's top left corner, a circle's centre and a text's anchor are
  // points[0]; a path's corners are all of them.
  std::vector<ScenePoint> points;
  double width = 0, height = 0;  // a box's
  double radius = 0;             // a circle's
  bool closed = false;           // a path back to its first corner
  // The paint: a fill, a stroke, or both, the stroke over the fill. A text
  // is drawn in its fill.
  bool filled = false;
  Colour fill{0, 0, 0};
  bool stroked = false;
  Colour stroke{0, 0, 0};
  double lineWidth = 1;
  double dash = 0, gap = 0;  // a dashed stroke: each dash and the gap after it; 0: solid
  // A text: its baseline through the anchor (upwards: turned a quarter left,
  // reading upwards), aligned on it, in DejaVu Sans of `size` points.
  std::string text;
  double size = 0;
  Align align = Align::Left;
  bool bold = false;
  bool upwards = false;
  // What the pointer resting on it shows, and where a click leads ("" for
  // none): kept by the SVG, which shows them, left out by cairo's drawings.
  std::string title;
  std::string link;
};

struct Scene {
  double width = 0, height = 0;  // points
  std::vector<SceneItem> items;  // in the order they are drawn
};

// The usual items, appended to a scene.
void AddBox(Scene& scene, double x, double y, double width, double height, Colour fill);
void AddLine(Scene& scene, double x0, double y0, double x1, double y1, Colour colour, double lineWidth);
// A text in `colour` with its baseline at y.
void AddText(Scene& scene, double x, double y, std::string_view text, double size, Colour colour,
             Align align = Align::Left, bool bold = false);
void AddTextUpwards(Scene& scene, double x, double y, std::string_view text, double size, Colour colour,
                    Align align = Align::Centre);
// A path through `corners`, filled, stroked or both (a colour for each, used
// only when asked for).
SceneItem& AddPath(Scene& scene, std::vector<ScenePoint> corners, bool closed);
SceneItem& AddCircle(Scene& scene, double x, double y, double radius);

// The width of a text as DejaVu Sans of `size` points sets it, points: from
// the font's advances for the printable ASCII characters (a character
// beyond them, such as µ or a letter of another alphabet, as a digit).
double TextWidth(std::string_view text, double size, bool bold = false);
