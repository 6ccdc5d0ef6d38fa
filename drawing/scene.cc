// The usual items of a scene, and the widths of DejaVu Sans.
#include "drawing/scene.h"

namespace {
// DejaVu Sans's advances of the characters 32 to 126, thousandths of an em.
constexpr short RegularAdvances[95] = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337,  //
    636, 636, 636, 636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531,  //
    1000, 684, 686, 698, 770, 632, 575, 775, 752, 295, 295, 656, 557, 863, 748, 787,  //
    603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390, 337, 390, 838, 500,  //
    500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,  //
    635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838};
// Indexed like the regular table, by character code less 32: 'A' is 65, so entry 33, which is 774
// here and 684 in the regular face.
constexpr short BoldAdvances[95] = {
    348, 456, 521, 838, 696, 1002, 872, 306, 457, 457, 523, 838, 380, 415, 380, 365,  //
    696, 696, 696, 696, 696, 696, 696, 696, 696, 696, 400, 400, 838, 838, 838, 580,   //
    1000, 774, 762, 734, 830, 683, 683, 821, 837, 372, 372, 775, 637, 995, 837, 850,  //
    733, 850, 770, 720, 682, 812, 774, 1103, 771, 724, 725, 457, 365, 457, 838, 500,  //
    500, 675, 716, 593, 716, 678, 435, 716, 712, 343, 343, 665, 343, 1042, 712, 687,  //
    716, 716, 493, 595, 478, 712, 652, 924, 645, 652, 582, 712, 365, 712, 838};
// These equal the tables' entries for '0' to '9' and must change with them; TextWidth uses them
// for characters the tables lack.
constexpr int DigitAdvance = 636, BoldDigitAdvance = 696;

// The reference points into scene.items, so it holds only until the next item is appended, which
// may move the vector's storage. The one point pushed here is the points[0] that the SVG writer
// reads without checking.
SceneItem& Added(Scene& scene, SceneShape shape, double x, double y) {
  SceneItem& item = scene.items.emplace_back();
  item.shape = shape;
  item.points.push_back({x, y});
  return item;
}
}  // namespace

void AddBox(Scene& scene, double x, double y, double width, double height, Colour fill) {
  SceneItem& box = Added(scene, SceneShape::Box, x, y);
  box.width = width;
  box.height = height;
  box.filled = true;
  box.fill = fill;
}

// A line is an open path of two corners. AddPath leaves it without paint, so the stroke is
// switched on here, and with filled still false the SVG gets fill="none".
void AddLine(Scene& scene, double x0, double y0, double x1, double y1, Colour colour, double lineWidth) {
  SceneItem& line = AddPath(scene, {{x0, y0}, {x1, y1}}, false);
  line.stroked = true;
  line.stroke = colour;
  line.lineWidth = lineWidth;
}

void AddText(Scene& scene, double x, double y, std::string_view text, double size, Colour colour, Align align,
             bool bold) {
  SceneItem& item = Added(scene, SceneShape::Text, x, y);
  item.text = text;
  item.size = size;
  item.filled = true;
  item.fill = colour;
  item.align = align;
  item.bold = bold;
}

void AddTextUpwards(Scene& scene, double x, double y, std::string_view text, double size, Colour colour,
                    Align align) {
  AddText(scene, x, y, text, size, colour, align);
  // AddText returns nothing, but it has just appended its item, so back() is that text.
  scene.items.back().upwards = true;
}

// The item comes back neither filled nor stroked; the caller sets its paint through the reference,
// before adding another item.
SceneItem& AddPath(Scene& scene, std::vector<ScenePoint> corners, bool closed) {
  SceneItem& path = scene.items.emplace_back();
  path.shape = SceneShape::Path;
  path.points = std::move(corners);
  path.closed = closed;
  return path;
}

// Unpainted too, until the caller sets a fill or a stroke.
SceneItem& AddCircle(Scene& scene, double x, double y, double radius) {
  SceneItem& circle = Added(scene, SceneShape::Circle, x, y);
  circle.radius = radius;
  return circle;
}

double TextWidth(std::string_view text, double size, bool bold) {
  const short* advances = bold ? BoldAdvances : RegularAdvances;
  long total = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    // Where char is signed, a byte such as 0xC2 would be negative without this cast and be counted
    // as a control character.
    const unsigned char c = static_cast<unsigned char>(text[k]);
    if (c >= 32 && c < 127) {
      total += advances[c - 32];
    } else if (c >= 0xC0 || c < 32 || c == 127) {
      // The first byte of a character beyond ASCII (its other bytes add
      // nothing), or a control character shown as a blank's room.
      total += c >= 0xC0 ? (bold ? BoldDigitAdvance : DigitAdvance) : advances[0];
    }
  }
  // The sum is in thousandths of an em: "A1" in the regular face at 10 points is 684 + 636 = 1320,
  // so 13.2 points.
  return static_cast<double>(total) * size / 1000;
}
