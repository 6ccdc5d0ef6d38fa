// The filled boxes of an SVG the program wrote, read back from its <rect>
// elements, for the tests that hold a picture's bars against its model.
#pragma once
#include <regex>
#include <string>
#include <vector>

#include "drawing/scene_svg.h"

struct SvgBox {
  std::string fill;  // "#2966b3"
  double left, top, right, bottom;
};

inline std::vector<SvgBox> FilledBoxes(const std::string& svg) {
  std::vector<SvgBox> boxes;
  const std::regex rect(
      R"re(<rect x="(-?[0-9.]+)" y="(-?[0-9.]+)" width="([0-9.]+)" height="([0-9.]+)" fill="(#[0-9a-f]{6})"/>)re");
  for (auto m = std::sregex_iterator(svg.begin(), svg.end(), rect); m != std::sregex_iterator(); ++m) {
    const double x = std::stod((*m)[1]), y = std::stod((*m)[2]);
    boxes.push_back({(*m)[5], x, y, x + std::stod((*m)[3]), y + std::stod((*m)[4])});
  }
  return boxes;
}

inline std::string SvgFill(Colour colour) {
  std::string fill;
  AppendSvgColour(fill, colour);
  return fill;
}
