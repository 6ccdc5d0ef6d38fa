// The textural groups: every group at the bounds that hold it and just
// below them, the sand:mud ratio of samples without mud, and what counts as 0.
#include "classification/textural_group.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {
constexpr double Infinity = std::numeric_limits<double>::infinity();

std::string GroupText(const char* group) { return group ? group : "(none)"; }

double Below(double bound) { return std::nextafter(bound, -Infinity); }
}  // namespace

// Each band of gravel at its lower bound and at the largest percent of two
// decimals below it; within a band, each ratio at its bound and just below.
TEST(TexturalGroup, EachGroupAtItsBounds) {
  const struct {
    double gravel, sandToMud;
    const char* group;
  } cases[] = {
      {100, Infinity, "gravel"},
      {80, 0, "gravel"},
      {80, Infinity, "gravel"},
      {79.99, Infinity, "sandy gravel"},
      {79.99, 9, "sandy gravel"},
      {79.99, Below(9), "muddy sandy gravel"},
      {30, 1, "muddy sandy gravel"},
      {30, Below(1), "muddy gravel"},
      {30, 0, "muddy gravel"},
      {29.99, 9, "gravelly sand"},
      {5, Below(9), "gravelly muddy sand"},
      {5, 1, "gravelly muddy sand"},
      {5, Below(1), "gravelly mud"},
      {5, 1.0 / 9, "gravelly mud"},
      {4.99, 9, "slightly gravelly sand"},
      {0.01, Below(9), "slightly gravelly muddy sand"},
      {0.01, 1, "slightly gravelly muddy sand"},
      {0.01, Below(1), "slightly gravelly sandy mud"},
      {0.01, 1.0 / 9, "slightly gravelly sandy mud"},
      {0.01, Below(1.0 / 9), "slightly gravelly mud"},
      {0.01, 0, "slightly gravelly mud"},
      {0, Infinity, "sand"},
      {0, 9, "sand"},
      {0, Below(9), "muddy sand"},
      {0, 1, "muddy sand"},
      {0, Below(1), "sandy mud"},
      {0, 1.0 / 9, "sandy mud"},
      {0, Below(1.0 / 9), "mud"},
      {0, 0, "mud"},
      {Below(0.01), 9, "sand"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GroupText(TexturalGroup(c.gravel, c.sandToMud)), c.group) << c.gravel << " " << c.sandToMud;
  }
}

// Written percents of two decimals, as the statistics file gives them in
// hundredths, meet the ratio bounds exactly: 2.07 of sand to 0.23 of mud is
// 9 and 0.47 to 4.23 is 1/9, which 2.07 / 0.23 and 0.47 / 4.23 in binary
// fall short of.
TEST(TexturalGroup, RatiosOfWrittenPercents) {
  const struct {
    int sand, mud;  // hundredths of a percent
    const char* group;  // with no gravel
  } cases[] = {
      {9000, 1000, "sand"},      {8999, 1001, "muddy sand"}, {5000, 5000, "muddy sand"},
      {4999, 5001, "sandy mud"}, {1000, 9000, "sandy mud"},  {999, 9001, "mud"},
      {30, 270, "sandy mud"},    {29, 270, "mud"},           {207, 23, "sand"},
      {206, 23, "muddy sand"},   {47, 423, "sandy mud"},     {10000, 0, "sand"},
      {0, 10000, "mud"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GroupText(TexturalGroup(0, SandToMud(c.sand, c.mud))), c.group) << c.sand << " " << c.mud;
  }
}

// No mud: a ratio above every bound, also with no sand. A negative percent
// counts as 0; a value that is not a number has no group.
TEST(TexturalGroup, NoMudNegativesAndNotANumber) {
  EXPECT_EQ(SandToMud(40, 0), Infinity);
  EXPECT_EQ(SandToMud(0, 0), Infinity);
  EXPECT_EQ(SandToMud(40, -0.001), Infinity);
  EXPECT_EQ(SandToMud(-3, 40), 0);
  EXPECT_EQ(GroupText(TexturalGroup(-0.001, 0.5)), "sandy mud");
  EXPECT_EQ(GroupText(TexturalGroup(40, -2)), "muddy gravel");
  EXPECT_TRUE(std::isnan(SandToMud(NAN, 40)));
  EXPECT_TRUE(std::isnan(SandToMud(40, NAN)));
  EXPECT_EQ(TexturalGroup(NAN, 1), nullptr);
  EXPECT_EQ(TexturalGroup(10, NAN), nullptr);
}

// Folk's letters follow the words: "slightly gravelly" is "(g)", each other
// word its first letter, the last word's in capitals ("muddy sandy gravel"
// msG). Each group's row is found by its words, and no other text has one.
TEST(TexturalGroup, LettersFollowTheWordsAndEachRowIsFoundByItsGroup) {
  for (int k = 0; k < TexturalGroups.count; ++k) {
    const TexturalGroupRow& row = TexturalGroups.rows[k];
    std::string words = row.group, letters;
    if (words.starts_with("slightly gravelly ")) {
      letters = "(g)";
      words.erase(0, std::string("slightly gravelly ").size());
    }
    for (std::size_t start = 0; start < words.size(); start = words.find(' ', start) + 1) {
      const bool last = words.find(' ', start) == std::string::npos;
      letters += last ? static_cast<char>(words[start] - 'a' + 'A') : words[start];
      if (last) break;
    }
    EXPECT_EQ(row.abbreviation, letters) << row.group;
    EXPECT_EQ(TexturalGroupRowOf(row.group), &row);
    EXPECT_EQ(TexturalGroupRowOf(std::string(row.group).c_str()), &row) << "found by its text, not its address";
  }
  EXPECT_EQ(TexturalGroupRowOf(nullptr), nullptr);
  EXPECT_EQ(TexturalGroupRowOf("gravelly"), nullptr);
}
