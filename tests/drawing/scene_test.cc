// The scene and its SVG text: each item's element, the numbers and colours
// as written, the texts, titles and links escaped, and the widths of the
// font the pictures are set in.
#include "drawing/scene.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/scene_svg.h"

namespace {
// Builds small scenes and compares the SVG text written for them, and the text widths, with
// literal expected values. This helper writes a scene's whole item range into an empty string, so
// a result holds the items alone, without the header or ground of a file. The grouping test can't
// compare text directly, because grouping moves attributes from a circle to its group; it parses
// the text back into each circle's effective paint and compares that. The other tests compare
// exact strings, so a change of attribute order or line breaks fails them.
std::string SvgOf(const Scene& scene) {
  std::string svg;
  AppendSvgItems(svg, scene, 0, scene.items.size());
  return svg;
}
}  // namespace

TEST(SceneSvg, EachItemIsOneElement) {
  // Colour parts run from 0 to 1 and come out as two hex digits of the nearest 255th: 0.16 * 255 =
  // 40.8 gives 41, or 29 in hex, and 0.40 * 255 = 102 gives 66.
  const struct {
    const char* what;
    // A plain function pointer is enough because none of the lambdas captures anything; each gets
    // its scene as the argument.
    void (*add)(Scene&);
    const char* svg;
  } cases[] = {
      {"a box", [](Scene& s) { AddBox(s, 64, 80.5, 30.25, 266, {0.16, 0.40, 0.70}); },
       "<rect x=\"64\" y=\"80.5\" width=\"30.25\" height=\"266\" fill=\"#2966b3\"/>\n"},
      {"a line", [](Scene& s) { AddLine(s, 1, 2, 3.333, 4, {1, 0, 0}, 0.5); },
       "<path d=\"M1 2L3.33 4\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.5\"/>\n"},
      {"a dashed line", [](Scene& s) {
         AddLine(s, 0, 0, 0, 10, {0, 0, 0}, 1.2);
         // The dash is set on the stored item after the line is added. back() is that line, since
         // the case adds nothing after it.
         s.items.back().dash = 4;
         s.items.back().gap = 3;
       },
       "<path d=\"M0 0L0 10\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1.2\" stroke-dasharray=\"4 3\"/>\n"},
      {"a filled and stroked closed path", [](Scene& s) {
         SceneItem& p = AddPath(s, {{0, 0}, {10, 0}, {5, -8.66}}, true);
         // The line width is left unset here, so the expected stroke-width of 1 also fixes the
         // default.
         p.filled = p.stroked = true;
         p.fill = {1, 1, 1};
         p.stroke = {0.5, 0.5, 0.5};
       },
       "<path d=\"M0 0L10 0L5 -8.66Z\" fill=\"#ffffff\" stroke=\"#808080\" stroke-width=\"1\"/>\n"},
      {"a circle with its title and link", [](Scene& s) {
         SceneItem& c = AddCircle(s, 100, 200, 3.5);
         // Only the flag is set, so the expected black is the default fill. The link has to
         // enclose the circle, while the title has to stand inside it.
         c.filled = true;
         c.title = "A<1> & \"B\"";
         c.link = "#s1-r2";
       },
       "<a href=\"#s1-r2\"><circle cx=\"100\" cy=\"200\" r=\"3.5\" fill=\"#000000\"><title>A&lt;1&gt; &amp; "
       "&quot;B&quot;</title></circle></a>\n"},
      {"a text", [](Scene& s) { AddText(s, 360, 24, "<b>", 14, {0.1, 0.1, 0.1}, Align::Centre, true); },
       "<text x=\"360\" y=\"24\" font-size=\"14\" text-anchor=\"middle\" font-weight=\"bold\" "
       "fill=\"#1a1a1a\">&lt;b&gt;</text>\n"},
      {"a text whose blanks count", [](Scene& s) { AddText(s, 0, 0, "A    B", 9, {0, 0, 0}, Align::Right); },
       "<text x=\"0\" y=\"0\" font-size=\"9\" text-anchor=\"end\" xml:space=\"preserve\" fill=\"#000000\">A    "
       "B</text>\n"},
      {"a text upwards", [](Scene& s) { AddTextUpwards(s, 24, 213, "frequency, %", 10, {0, 0, 0}); },
       "<text x=\"24\" y=\"213\" font-size=\"10\" text-anchor=\"middle\" transform=\"rotate(-90 24 213)\" "
       "fill=\"#000000\">frequency, %</text>\n"},
  };
  for (const auto& c : cases) {
    // A fresh scene for each case keeps the text to one item.
    Scene scene;
    c.add(scene);
    EXPECT_EQ(SvgOf(scene), c.svg) << c.what;
  }
}

// Each circle's paint as a viewer draws it: its own attributes and those of
// the group it stands in, sorted.
std::vector<std::string> DrawnCircles(const std::string& svg) {
  // Matches a blank, a name of small letters and hyphens, and a quoted value. The href of an
  // enclosing link fits too, so a dot's link is compared along with its paint.
  const std::regex attribute(R"re( ([a-z-]+)="([^"]*)")re");
  std::vector<std::string> circles;
  // Attributes of the group now open; empty means that none is open. They carry over from line to
  // line, unlike `own`.
  std::map<std::string, std::string> group;
  std::istringstream lines(svg);
  // Reading by lines relies on the writer putting a circle with its link and title on one line,
  // and a group's start and end on lines of their own.
  for (std::string line; std::getline(lines, line);) {
    std::map<std::string, std::string> own;
    for (auto m = std::sregex_iterator(line.begin(), line.end(), attribute); m != std::sregex_iterator(); ++m)
      own[(*m)[1]] = (*m)[2];
    if (line.starts_with("<g ")) {
      EXPECT_TRUE(group.empty()) << "a group inside a group: " << svg;
      group = own;
    } else if (line == "</g>") {
      group.clear();
    } else if (line.find("<circle") != std::string::npos) {
      // insert reports false when the circle already has the attribute, so paint written both on
      // the group and on the circle fails.
      for (const auto& [name, value] : group) EXPECT_TRUE(own.insert({name, value}).second) << name << " twice";
      std::string drawn;
      // The map is ordered by name, so the order in which attributes were written makes no
      // difference.
      for (const auto& [name, value] : own) drawn += name + "=" + value + " ";
      circles.push_back(drawn);
    }
  }
  EXPECT_TRUE(group.empty()) << "a group left open: " << svg;
  return circles;
}

// Dots that share a fill or a stroke are grouped; each is drawn with the
// paint it has alone, whether the items are written at once or in pieces.
TEST(SceneSvg, DotsThatSharePaintAreGroupedAndDrawnAsAlone) {
  const Colour white{1, 1, 1}, brown{0.45, 0.3, 0.15}, blue{0.2, 0.4, 0.7};
  // The first three dots share stroke and width and differ in fill; the next three share fill and
  // width and differ in stroke. This gives one group of each kind.
  const struct {
    Colour fill, stroke;
    double width;
  } dots[] = {{brown, white, 0.6}, {blue, white, 0.6}, {blue, white, 0.6}, {white, brown, 1.5},
              {white, blue, 1.5},  {white, blue, 1.5}, {blue, white, 0.6}, {blue, white, 1.5}};
  Scene scene;
  std::vector<std::string> alone;
  for (const auto& dot : dots) {
    Scene one;
    // The same dot goes into the common scene and into one of its own, so only its neighbours
    // differ between the two.
    for (Scene* s : {&scene, &one}) {
      SceneItem& c = AddCircle(*s, 10, 20, 3.5);
      c.filled = c.stroked = true;
      c.fill = dot.fill;
      c.stroke = dot.stroke;
      c.lineWidth = dot.width;
      c.title = "S1";
      c.link = "#s1-r1";
    }
    // at(0) throws if no circle was found, which ends the test instead of reading past an empty
    // vector.
    alone.push_back(DrawnCircles(SvgOf(one)).at(0));
  }
  AddBox(scene, 0, 0, 1, 1, white);  // not a dot: never grouped
  const std::string whole = SvgOf(scene);
  // Equal vectors also show that no dot was lost, repeated or moved.
  EXPECT_EQ(DrawnCircles(whole), alone) << whole;
  EXPECT_NE(whole.find("<g stroke=\"#ffffff\" stroke-width=\"0.6\">\n"), std::string::npos) << whole;
  EXPECT_NE(whole.find("<g fill=\"#ffffff\" stroke-width=\"1.5\">\n"), std::string::npos) << whole;
  // The last two dots differ in their stroke's width: each stands alone.
  EXPECT_TRUE(whole.ends_with("stroke-width=\"1.5\"><title>S1</title></circle></a>\n"
                              "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#ffffff\"/>\n"))
      << whole;
  // Pieces of every size from one item to all nine cut the runs at different places. A group must
  // be closed within its piece, or the next piece's text would fall into it.
  for (std::size_t piece = 1; piece <= scene.items.size(); ++piece) {
    std::string pieces;
    // The end may pass the last item: with pieces of 4 the last call asks for 8 to 12 of nine
    // items.
    for (std::size_t from = 0; from < scene.items.size(); from += piece)
      AppendSvgItems(pieces, scene, from, from + piece);
    EXPECT_EQ(DrawnCircles(pieces), alone) << "pieces of " << piece << ": " << pieces;
  }
}

TEST(SceneSvg, NumbersHaveAtMostTwoDecimalsAndNoTrailingZeros) {
  // 72.125 is exact in binary and so a true tie, which goes to the even digit, 72.12. -0.004 must
  // lose its sign as well as its decimals, and 99.999 carries over to 100.
  const struct {
    double value;
    const char* text;
  } cases[] = {{72, "72"}, {72.5, "72.5"}, {72.125, "72.12"}, {0.004, "0"}, {-0.004, "0"},
               {-0.25, "-0.25"}, {1e6, "1000000"}, {99.999, "100"}};
  for (const auto& c : cases) {
    std::string text;
    AppendSvgNumber(text, c.value);
    EXPECT_EQ(text, c.text) << c.value;
  }
}

TEST(SceneSvg, AFileHasItsSizeInPointsAndAWhiteGround) {
  Scene scene;
  scene.width = 720;
  scene.height = 440;
  AddBox(scene, 0, 0, 1, 1, {0, 0, 0});
  const std::string svg = SceneSvgFile(scene);
  // rfind with position 0 can match only at the start, so a result of 0 means that the file begins
  // with this text.
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                      "width=\"720pt\" height=\"440pt\" viewBox=\"0 0 720 440\" font-family=\"DejaVu Sans, "
                      "sans-serif\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n",
                      0),
            0u)
      << svg;
  EXPECT_TRUE(svg.ends_with("fill=\"#000000\"/>\n</svg>\n"));
}

// The widths are DejaVu Sans's: a digit is 0.636 em, a character beyond
// ASCII counts once however many bytes it takes.
TEST(SceneText, WidthsOfDejaVuSans) {
  // At size 1000 the width reads directly in thousandths of an em.
  EXPECT_DOUBLE_EQ(TextWidth("0", 1000), 636);
  EXPECT_DOUBLE_EQ(TextWidth("10", 9), 2 * 636 * 9 / 1000.0);
  EXPECT_DOUBLE_EQ(TextWidth("W", 1000, true), 1103);
  // C2 B5 is the micro sign in UTF-8: two bytes, expected to be as wide as one digit.
  EXPECT_DOUBLE_EQ(TextWidth("\xC2\xB5m", 1000), TextWidth("0m", 1000));
  EXPECT_DOUBLE_EQ(TextWidth("", 12), 0);
}
