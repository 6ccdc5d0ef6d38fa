// The SVG text of a scene, element by element.
#include "drawing/scene_svg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "text/fixed_decimals.h"
#include "text/markup.h"

namespace {
void Attribute(std::string& svg, const char* name, double value) {
  svg += ' ';
  svg += name;
  svg += "=\"";
  AppendSvgNumber(svg, value);
  svg += '"';
}

void ColourAttribute(std::string& svg, const char* name, Colour colour) {
  svg += ' ';
  svg += name;
  svg += "=\"";
  AppendSvgColour(svg, colour);
  svg += '"';
}

// What a run of dots shares and their group gives them: their stroke's
// width, and either their fill or their stroke's colour.
enum class Shared { Nothing, Fill, Stroke };

// The fill and stroke of an item, less what its group gives it; an item
// without a fill has fill="none".
void PaintAttributes(std::string& svg, const SceneItem& item, Shared given = Shared::Nothing) {
  if (given != Shared::Fill) {
    if (item.filled) {
      ColourAttribute(svg, "fill", item.fill);
    } else {
      svg += " fill=\"none\"";
    }
  }
  if (!item.stroked) return;
  if (given != Shared::Stroke) ColourAttribute(svg, "stroke", item.stroke);
  if (given == Shared::Nothing) Attribute(svg, "stroke-width", item.lineWidth);
  if (item.dash > 0) {
    svg += " stroke-dasharray=\"";
    AppendSvgNumber(svg, item.dash);
    svg += ' ';
    AppendSvgNumber(svg, item.gap);
    svg += '"';
  }
}

void PathData(std::string& svg, const SceneItem& item) {
  svg += " d=\"";
  for (std::size_t k = 0; k < item.points.size(); ++k) {
    svg += k == 0 ? 'M' : 'L';
    AppendSvgNumber(svg, item.points[k].x);
    svg += ' ';
    AppendSvgNumber(svg, item.points[k].y);
  }
  if (item.closed) svg += 'Z';
  svg += '"';
}

void TextAttributes(std::string& svg, const SceneItem& item) {
  const ScenePoint at = item.points[0];
  Attribute(svg, "x", at.x);
  Attribute(svg, "y", at.y);
  Attribute(svg, "font-size", item.size);
  if (item.align == Align::Centre) svg += " text-anchor=\"middle\"";
  if (item.align == Align::Right) svg += " text-anchor=\"end\"";
  if (item.bold) svg += " font-weight=\"bold\"";
  // SVG folds runs of blanks into one unless told to keep them.
  if (item.text.find("  ") != std::string::npos || item.text.starts_with(' ') || item.text.ends_with(' '))
    svg += " xml:space=\"preserve\"";
  if (item.upwards) {
    svg += " transform=\"rotate(-90 ";
    AppendSvgNumber(svg, at.x);
    svg += ' ';
    AppendSvgNumber(svg, at.y);
    svg += ")\"";
  }
  ColourAttribute(svg, "fill", item.fill);
}

void AppendItem(std::string& svg, const SceneItem& item, Shared given) {
  if (!item.link.empty()) {
    svg += "<a href=\"";
    AppendMarkupText(svg, item.link);
    svg += "\">";
  }
  switch (item.shape) {
    case SceneShape::Box:
      svg += "<rect";
      Attribute(svg, "x", item.points[0].x);
      Attribute(svg, "y", item.points[0].y);
      Attribute(svg, "width", item.width);
      Attribute(svg, "height", item.height);
      PaintAttributes(svg, item);
      break;
    case SceneShape::Path:
      svg += "<path";
      PathData(svg, item);
      PaintAttributes(svg, item);
      break;
    case SceneShape::Circle:
      svg += "<circle";
      Attribute(svg, "cx", item.points[0].x);
      Attribute(svg, "cy", item.points[0].y);
      Attribute(svg, "r", item.radius);
      PaintAttributes(svg, item, given);
      break;
    case SceneShape::Text:
      svg += "<text";
      TextAttributes(svg, item);
      break;
  }
  const bool hasContent = item.shape == SceneShape::Text || !item.title.empty();
  if (!hasContent) {
    svg += "/>";
  } else {
    svg += '>';
    if (!item.title.empty()) {
      svg += "<title>";
      AppendMarkupText(svg, item.title);
      svg += "</title>";
    }
    if (item.shape == SceneShape::Text) AppendMarkupText(svg, item.text);
    static constexpr const char* Ends[] = {"</rect>", "</path>", "</circle>", "</text>"};
    svg += Ends[static_cast<int>(item.shape)];
  }
  if (!item.link.empty()) svg += "</a>";
  svg += '\n';
}
bool SameColour(Colour a, Colour b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

// A dot that a group can paint: a filled and stroked circle, not dashed.
bool IsDot(const SceneItem& item) {
  return item.shape == SceneShape::Circle && item.filled && item.stroked && item.dash == 0;
}

bool Shares(const SceneItem& first, const SceneItem& other, Shared what) {
  if (!IsDot(first) || !IsDot(other) || first.lineWidth != other.lineWidth) return false;
  return what == Shared::Fill ? SameColour(first.fill, other.fill) : SameColour(first.stroke, other.stroke);
}

// The end of the run of dots from `k` to at most `to` that share `what`
// with the dot at `k`.
std::size_t RunEnd(const std::vector<SceneItem>& items, std::size_t k, std::size_t to, Shared what) {
  std::size_t end = k + 1;
  while (end < to && Shares(items[k], items[end], what)) ++end;
  return end;
}
}  // namespace

void AppendSvgNumber(std::string& svg, double value) {
  const std::size_t start = svg.size();
  AppendFixed(svg, value, 2);
  // "72.50" is "72.5", "72.00" is "72".
  if (svg.find('.', start) == std::string::npos) return;
  while (svg.back() == '0') svg.pop_back();
  if (svg.back() == '.') svg.pop_back();
}

void AppendSvgColour(std::string& svg, Colour colour) {
  static constexpr char Hex[] = "0123456789abcdef";
  svg += '#';
  for (const double part : {colour.red, colour.green, colour.blue}) {
    const int level = static_cast<int>(std::lround(std::fmin(1, std::fmax(0, part)) * 255));
    svg += Hex[level >> 4];
    svg += Hex[level & 15];
  }
}

void AppendSvgItems(std::string& svg, const Scene& scene, std::size_t from, std::size_t to) {
  const std::vector<SceneItem>& items = scene.items;
  to = std::min(to, items.size());
  std::size_t k = from;
  while (k < to) {
    // The longer of the runs that share a fill and that share a stroke.
    const std::size_t fillEnd = RunEnd(items, k, to, Shared::Fill), strokeEnd = RunEnd(items, k, to, Shared::Stroke);
    const Shared what = fillEnd >= strokeEnd ? Shared::Fill : Shared::Stroke;
    const std::size_t end = std::max(fillEnd, strokeEnd);
    if (end == k + 1) {
      AppendItem(svg, items[k++], Shared::Nothing);
      continue;
    }
    svg += "<g";
    if (what == Shared::Fill) ColourAttribute(svg, "fill", items[k].fill);
    if (what == Shared::Stroke) ColourAttribute(svg, "stroke", items[k].stroke);
    Attribute(svg, "stroke-width", items[k].lineWidth);
    svg += ">\n";
    for (; k < end; ++k) AppendItem(svg, items[k], what);
    svg += "</g>\n";
  }
}

std::string SceneSvgFile(const Scene& scene, std::string_view itemsBefore) {
  std::string svg;
  // A picture's file is a few KB: room for it, and for its items at about
  // a hundred bytes each, so that the text is not moved as it grows.
  svg.reserve(256 + itemsBefore.size() + 128 * scene.items.size());
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
  svg += " width=\"";
  AppendSvgNumber(svg, scene.width);
  svg += "pt\" height=\"";
  AppendSvgNumber(svg, scene.height);
  svg += "pt\" viewBox=\"0 0 ";
  AppendSvgNumber(svg, scene.width);
  svg += ' ';
  AppendSvgNumber(svg, scene.height);
  svg += "\" font-family=\"DejaVu Sans, sans-serif\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += itemsBefore;
  AppendSvgItems(svg, scene, 0, scene.items.size());
  svg += "</svg>\n";
  return svg;
}
