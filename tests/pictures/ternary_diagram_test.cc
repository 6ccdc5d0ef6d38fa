// The ternary diagram's fields against the classification itself, at many
// points of the triangle and at every threshold, and its dots and note.
#include "pictures/ternary_diagram.h"

#include <gtest/gtest.h>

#include <regex>

#include "classification/class_percentages.h"
#include "pictures/pass_pictures.h"

namespace {
// Whether a point lies on a line KOLVAN tests: a share of 20 or 75, or two
// shares equal.
bool OnALine(const TernaryShares& p) {
  const double shares[] = {p.sand, p.silt, p.clay};
  for (const double share : shares) {
    if (share == MinorShare || share == DominantShare) return true;
  }
  return p.sand == p.silt || p.silt == p.clay || p.clay == p.sand;
}
}  // namespace

// Every point of a grid of a quarter percent: inside a field's piece, the
// piece's class is the classification's; on a line (a threshold, equal
// shares), one of the pieces it touches has the class the classification
// sends the point to. The pieces do not overlap.
TEST(TernaryDiagram, FieldsAreTheClassesTheClassificationReturns) {
  const std::vector<TernaryField> fields = TernaryFields();
  long inside = 0, onLines = 0;
  for (int sandQuarters = 1; sandQuarters < 400; ++sandQuarters) {
    for (int siltQuarters = 1; sandQuarters + siltQuarters < 400; ++siltQuarters) {
      const TernaryShares p{sandQuarters / 4.0, siltQuarters / 4.0, (400 - sandQuarters - siltQuarters) / 4.0};
      const int16_t expected = KOLVAN(0, p.sand, p.silt, p.clay);
      int holding = 0;
      bool expectedHolds = false;
      for (const TernaryField& field : fields) {
        if (!FieldHolds(field, p)) continue;
        ++holding;
        expectedHolds = expectedHolds || field.classCode == expected;
      }
      ASSERT_TRUE(expectedHolds) << p.sand << " " << p.silt << " " << p.clay << " class " << expected;
      if (OnALine(p)) {
        ++onLines;
      } else {
        ASSERT_EQ(holding, 1) << p.sand << " " << p.silt << " " << p.clay;
        ++inside;
      }
    }
  }
  EXPECT_GT(inside, 0);
  EXPECT_GT(onLines, 0);
}

// The thresholds exactly, as the classification's table of cases has them.
TEST(TernaryDiagram, PointsExactlyOnAThresholdTouchTheFieldTheyAreClassedIn) {
  const TernaryShares cases[] = {
      {75, 25, 0},  {75, 12.5, 12.5}, {12.5, 75, 12.5}, {12.5, 12.5, 75}, {20, 40, 40}, {20, 70, 10},
      {40, 40, 20}, {60, 20, 20},     {50, 25, 25},     {40, 20, 40},     {20, 20, 60}, {30, 50, 20},
      {10, 10, 80}, {15, 15, 70},     {33.25, 33.5, 33.25},
  };
  const std::vector<TernaryField> fields = TernaryFields();
  for (const TernaryShares& p : cases) {
    const int16_t expected = KOLVAN(0, p.sand, p.silt, p.clay);
    bool touched = false;
    for (const TernaryField& field : fields) touched = touched || (field.classCode == expected && FieldHolds(field, p));
    EXPECT_TRUE(touched) << p.sand << " " << p.silt << " " << p.clay << " " << ClassName(expected);
  }
}

TEST(TernaryDiagram, EveryClassOfTheTriangleHasAField) {
  bool has[13] = {};
  for (const TernaryField& field : TernaryFields()) has[field.classCode] = true;
  for (int code = 3; code <= 12; ++code) EXPECT_TRUE(has[code]) << ClassName(code);
  EXPECT_FALSE(has[1] || has[2]);
}

// A dot per record with its lab number as its title, escaped; the gravelly
// ones open and named in the note.
TEST(TernaryDiagram, DotsHaveTitlesAndGravellyRecordsAreNoted) {
  TernaryDiagram diagram;
  NoteTernaryRecord(diagram, "AHE001", {0, 50, 25, 25}, KOLVAN(0, 50, 25, 25), 1);
  NoteTernaryRecord(diagram, "A<&>", {0.001, 5, 80, 14.999}, KOLVAN(0.001, 5, 80, 14.999), 2);
  NoteTernaryRecord(diagram, "AHE005", {16.5, 50, 20, 13.5}, KOLVAN(16.5, 50, 20, 13.5), 3);
  // A lab number from a spreadsheet's Windows-1252 file.
  NoteTernaryRecord(diagram, "\xC9TANG'1", {0, 50, 25, 25}, KOLVAN(0, 50, 25, 25), 4);
  diagram.title = "four";
  const std::string svg = TernaryDiagramFile(diagram, PictureFormat::Svg);
  const std::regex title(R"(<circle [^>]*><title>([^<]*)</title></circle>)");
  std::vector<std::string> titles;
  for (auto m = std::sregex_iterator(svg.begin(), svg.end(), title); m != std::sregex_iterator(); ++m) {
    titles.push_back((*m)[1]);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"AHE001 SAND SILT CLAY", "A&lt;&amp;&gt; SILT",
                                              "AHE005 GRAVELLY SEDIMENT", "\xC3\x89TANG&#39;1 SAND SILT CLAY"}));
  const std::vector<std::string> note = TernaryNote(diagram);
  ASSERT_EQ(note.size(), 2u);
  EXPECT_EQ(note[0], "Open marks: 1 record with 10 % gravel or more, which the triangle does not class:");
  EXPECT_EQ(note[1], "AHE005 GRAVELLY SEDIMENT (16.5 % gravel)");
}

// Past MostDotsDrawn the records are counted, not kept, and the note says so.
TEST(TernaryDiagram, ALongRunKeepsABoundedListAndSaysHowManyAreDrawn) {
  TernaryDiagram diagram;
  for (std::size_t k = 0; k < MostDotsDrawn + 5; ++k) NoteTernaryRecord(diagram, "S", {0, 30, 40, 30}, 12, 1);
  EXPECT_EQ(diagram.dots.size(), MostDotsDrawn);
  EXPECT_EQ(diagram.records, static_cast<long>(MostDotsDrawn + 5));
  const std::vector<std::string> note = TernaryNote(diagram);
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0], "The first 20000 of 20005 records are drawn.");
}
