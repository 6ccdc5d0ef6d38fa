// The gravel-sand-mud diagram: its dots where their shares are, in the field
// of their group, titled and linked; a dot's group the one its statistics
// line names; every group named, the base's groups on their strip; the note.
#include "pictures/gravel_sand_mud_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "classification/textural_group.h"
#include "drawing/scene_svg.h"
#include "pictures/pass_pictures.h"
#include "results/statistics_file.h"

namespace {
struct SvgDot {
  std::string link, title;
  double x, y;
};

std::vector<SvgDot> DotsOf(const std::string& svg) {
  std::vector<SvgDot> dots;
  const std::regex circle(R"re((?:<a href="([^"]*)">)?<circle cx="([-0-9.]+)" cy="([-0-9.]+)"[^>]*><title>([^<]*)</title>)re");
  for (auto m = std::sregex_iterator(svg.begin(), svg.end(), circle); m != std::sregex_iterator(); ++m) {
    dots.push_back({(*m)[1], (*m)[4], std::stod((*m)[2]), std::stod((*m)[3])});
  }
  return dots;
}

// The texts of an SVG, as written (escaped).
std::vector<std::string> TextsOf(const std::string& svg) {
  std::vector<std::string> texts;
  const std::regex text(R"(<text [^>]*>([^<]*)</text>)");
  for (auto m = std::sregex_iterator(svg.begin(), svg.end(), text); m != std::sregex_iterator(); ++m) {
    texts.push_back((*m)[1]);
  }
  return texts;
}

// A titled path: its title and the x and y of its corners.
struct SvgPath {
  std::string title;
  std::vector<double> x, y;
};

std::vector<SvgPath> TitledPathsOf(const std::string& svg) {
  std::vector<SvgPath> paths;
  const std::regex path(R"re(<path d="([^"]*)"[^>]*><title>([^<]*)</title></path>)re");
  const std::regex corner(R"(([-0-9.]+) ([-0-9.]+))");
  for (auto m = std::sregex_iterator(svg.begin(), svg.end(), path); m != std::sregex_iterator(); ++m) {
    SvgPath p{(*m)[2], {}, {}};
    const std::string d = (*m)[1];
    for (auto c = std::sregex_iterator(d.begin(), d.end(), corner); c != std::sregex_iterator(); ++c) {
      p.x.push_back(std::stod((*c)[1]));
      p.y.push_back(std::stod((*c)[2]));
    }
    paths.push_back(std::move(p));
  }
  return paths;
}

std::string GroupText(const char* group) { return group ? group : ""; }
}  // namespace

// Folk's layout: gravel at the top, above the middle of the base, mud at
// its left end and sand at its right end.
TEST(GravelSandMudDiagram, GravelAtTheTopMudLeftSandRight) {
  const ScenePoint gravel = GravelSandMudPosition({100, 0, 0});
  const ScenePoint sand = GravelSandMudPosition({0, 100, 0});
  const ScenePoint mud = GravelSandMudPosition({0, 0, 100});
  EXPECT_LT(mud.x, sand.x);
  EXPECT_DOUBLE_EQ(mud.y, sand.y);
  EXPECT_DOUBLE_EQ(gravel.x, (mud.x + sand.x) / 2);
  EXPECT_NEAR(mud.y - gravel.y, (sand.x - mud.x) * std::sqrt(3.0) / 2, 1e-9);
  EXPECT_GT(mud.x, 0);
  EXPECT_LT(sand.x, GravelSandMudWidth);
}

// Each dot at its gravel, sand and mud (silt and clay, negatives as 0)
// scaled to 100, inside a field of the group its title names, linked to its
// row; a record without a finite total has none.
TEST(GravelSandMudDiagram, DotsStandAtTheirSharesInTheFieldOfTheirGroup) {
  const struct {
    const char* labNumber;
    ClassPercentages percentages;  // gravel, sand, silt, clay
    GravelSandMudShares shares;    // gravel, sand, mud
    const char* title;             // as written in the SVG
  } cases[] = {
      {"AHE001", {0.77, 54.23, 30, 15}, {0.77, 54.23, 45}, "AHE001 slightly gravelly muddy sand"},
      {"A<&>", {0, 0.95, 60, 39.05}, {0, 0.95, 99.05}, "A&lt;&amp;&gt; mud"},
      {"G2", {45, 45, 5, 3}, {45.918367346938776, 45.918367346938776, 8.1632653061224492}, "G2 muddy sandy gravel"},
      {"NEG", {-0.5, 80, 30, -10}, {0, 80, 20}, "NEG muddy sand"},
      // A lab number from a spreadsheet's Windows-1252 file.
      {"\xC9TANG'1", {92, 8, 0, 0}, {92, 8, 0}, "\xC3\x89TANG&#39;1 gravel"},
  };
  TernaryDiagram diagram;
  long row = 0;
  for (const auto& c : cases) {
    NoteTernaryRecord(diagram, c.labNumber, c.percentages, 0, ++row);
    if (row == 2) NoteTernaryRecord(diagram, "NONE", {0, 0, 0, 0}, 0, ++row);  // no shares: no dot
  }
  diagram.gravelSandMudTitle = "Gravel, sand and mud of S.PG (6 records)";
  const std::string svg = SceneSvgFile(GravelSandMudScene(diagram, "#s2-r"));
  const std::vector<SvgDot> dots = DotsOf(svg);
  ASSERT_EQ(dots.size(), std::size(cases));
  const std::vector<GravelSandMudField> fields = GravelSandMudFields();
  const char* const rows[] = {"#s2-r1", "#s2-r2", "#s2-r4", "#s2-r5", "#s2-r6"};
  for (std::size_t k = 0; k < dots.size(); ++k) {
    SCOPED_TRACE(cases[k].labNumber);
    const GravelSandMudShares& expected = cases[k].shares;
    const TernaryDot& dot = diagram.dots[k];
    EXPECT_NEAR(dot.gravelSandMud.gravel, expected.gravel, 1e-9);
    EXPECT_NEAR(dot.gravelSandMud.sand, expected.sand, 1e-9);
    EXPECT_NEAR(dot.gravelSandMud.mud, expected.mud, 1e-9);
    const ScenePoint at = GravelSandMudPosition(expected);
    EXPECT_NEAR(dots[k].x, at.x, 0.006);
    EXPECT_NEAR(dots[k].y, at.y, 0.006);
    EXPECT_EQ(dots[k].title, cases[k].title);
    EXPECT_EQ(dots[k].link, rows[k]);
    bool inItsField = false;
    for (const GravelSandMudField& field : fields) {
      inItsField = inItsField || (GroupText(field.group) == GroupText(dot.texturalGroup) && FieldHolds(field, expected));
    }
    EXPECT_TRUE(inItsField) << GroupText(dot.texturalGroup);
  }
  const std::vector<std::string> texts = TextsOf(svg);
  EXPECT_NE(std::find(texts.begin(), texts.end(), diagram.gravelSandMudTitle), texts.end());
  // Without a row link, no dot is a link.
  for (const SvgDot& dot : DotsOf(GravelSandMudDiagramFile(diagram, PictureFormat::Svg))) EXPECT_EQ(dot.link, "");
}

// The dot's group is formed from the percentages as the result file writes
// them, by the function the statistics line uses: at a bound the written
// value decides, mud is silt and clay summed before the rounding, and a
// percent too large to write leaves the group empty in both.
TEST(GravelSandMudDiagram, ADotHasTheGroupItsStatisticsLineNames) {
  const ClassPercentages cases[] = {
      {0.006, 60, 20, 19.994},      // gravel written 0.01: slightly gravelly
      {0.004, 89.996, 10, 0},       // gravel written 0.00, ratio written 9: sand
      {4.996, 85, 10.004, 0},       // gravel written 5.00: gravelly
      {79.996, 18.004, 2, 0},       // gravel written 80.00: gravel
      {0, 90, 5.004, 5.004},        // mud written 10.01, not 5.00 + 5.00: muddy sand
      {0, 9.996, 90.004, 0},        // ratio written 1/9: sandy mud
      {-2, -1, 60, 43},             // negatives count as 0: mud
      {1000.5, -900.5, 0, 0},       // gravel too large to write: no group
  };
  TernaryDiagram diagram;
  for (const ClassPercentages& percentages : cases) NoteTernaryRecord(diagram, "S", percentages, 0, 1);
  ASSERT_EQ(diagram.dots.size(), std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    RecordAnalysis analysis;
    analysis.percentages = cases[k];
    SampleRecord record;
    record.field[1] = "S";
    std::string line;
    AppendStatisticsLine(line, record, analysis, ExtrapolationMethod::Mean);
    std::vector<std::string> fields(1);
    for (const char c : line) {
      if (c == ',') fields.emplace_back();
      else fields.back() += c;
    }
    ASSERT_GT(fields.size(), 29u);
    EXPECT_EQ(GroupText(diagram.dots[k].texturalGroup), fields[29]) << k;
  }
  EXPECT_EQ(GroupText(diagram.dots[0].texturalGroup), "slightly gravelly muddy sand");
  EXPECT_EQ(GroupText(diagram.dots[4].texturalGroup), "muddy sand");
  EXPECT_EQ(diagram.dots[7].texturalGroup, nullptr);
}

// Every group is in the key with its letters and words, and its letters are
// also on its field or, for the groups of no gravel, on the strip under the
// base; the strip's stretches follow one another from the mud corner to the
// sand corner, each under the part of the base that has its group.
TEST(GravelSandMudDiagram, EveryGroupIsNamedAndTheBaseStripFollowsTheBase) {
  const std::string svg = GravelSandMudDiagramFile(TernaryDiagram{}, PictureFormat::Svg);
  const std::vector<std::string> texts = TextsOf(svg);
  for (int k = 0; k < TexturalGroups.count; ++k) {
    const TexturalGroupRow& row = TexturalGroups.rows[k];
    SCOPED_TRACE(row.group);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), row.group), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), row.abbreviation), 2);
  }
  const ScenePoint mud = GravelSandMudPosition({0, 0, 100}), sand = GravelSandMudPosition({0, 100, 0});
  std::vector<SvgPath> stretches;
  for (SvgPath& path : TitledPathsOf(svg)) {
    if (*std::min_element(path.y.begin(), path.y.end()) > mud.y) stretches.push_back(std::move(path));
  }
  ASSERT_EQ(stretches.size(), 4u);
  std::sort(stretches.begin(), stretches.end(), [](const SvgPath& a, const SvgPath& b) { return a.x[0] < b.x[0]; });
  double reached = mud.x;
  for (const SvgPath& stretch : stretches) {
    const double from = *std::min_element(stretch.x.begin(), stretch.x.end());
    const double to = *std::max_element(stretch.x.begin(), stretch.x.end());
    EXPECT_NEAR(from, reached, 0.006) << stretch.title;
    reached = to;
    const double sandShare = 100 * ((from + to) / 2 - mud.x) / (sand.x - mud.x);
    EXPECT_EQ(stretch.title, GroupText(GroupAt({0, 100 - sandShare, sandShare})));
  }
  EXPECT_NEAR(reached, sand.x, 0.006);
  EXPECT_EQ(stretches[0].title, "mud");
  EXPECT_EQ(stretches[3].title, "sand");
  // The ratios where they meet, and no note for an empty pass.
  for (const char* ratio : {"1:9", "1:1", "9:1"}) EXPECT_EQ(std::count(texts.begin(), texts.end(), ratio), 1) << ratio;
  EXPECT_TRUE(GravelSandMudNote(TernaryDiagram{}).empty());
}

// The note names the grey marks of records without a group, and says how
// many records are drawn when some are not.
TEST(GravelSandMudDiagram, NoteNamesGreyMarksAndTheRecordsNotDrawn) {
  TernaryDiagram diagram;
  NoteTernaryRecord(diagram, "BIG", {1000.5, -900.5, 0, 0}, 0, 1);
  NoteTernaryRecord(diagram, "NONE", {0, 0, 0, 0}, 0, 2);
  NoteTernaryRecord(diagram, "S", {0, 50, 30, 20}, 0, 3);
  const std::vector<std::string> note = GravelSandMudNote(diagram);
  ASSERT_EQ(note.size(), 2u);
  EXPECT_EQ(note[0], "Grey marks: 1 record with no textural group (a percent the result file cannot write).");
  EXPECT_EQ(note[1], "The first 2 of 3 records are drawn.");
  const std::vector<SvgDot> dots = DotsOf(GravelSandMudDiagramFile(diagram, PictureFormat::Svg));
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[0].title, "BIG no textural group");
}
