// The gravel-sand-mud triangle's fields against the routine that names the
// textural group, on a grid over the triangle, in the band of no gravel and
// at every bound.
#include "pictures/gravel_sand_mud_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "classification/textural_group.h"

namespace {
std::string GroupOf(const GravelSandMudShares& p) {
  const char* group = TexturalGroup(p.gravel, SandToMud(p.sand, p.mud));
  return group ? group : "(none)";
}

// Whether a point lies on a bound of the groups: a gravel of 80, 30, 5 or
// the trace, or a sand:mud ratio of 9, 1 or 1/9.
bool OnABound(const GravelSandMudShares& p) {
  for (const double gravel : {80.0, 30.0, 5.0, TraceGravel}) {
    if (p.gravel == gravel) return true;
  }
  return p.sand == 9 * p.mud || p.sand == p.mud || 9 * p.sand == p.mud;
}

// The fields holding a point, and whether one of them has its group.
struct Holding {
  int fields = 0;
  bool groupHolds = false;
};
Holding HoldingOf(const std::vector<GravelSandMudField>& fields, const GravelSandMudShares& p) {
  Holding holding;
  const std::string group = GroupOf(p);
  for (const GravelSandMudField& field : fields) {
    if (!FieldHolds(field, p)) continue;
    ++holding.fields;
    holding.groupHolds = holding.groupHolds || field.group == group;
  }
  return holding;
}
}  // namespace

// Every point of a quarter-percent grid, and of a finer one in the band of
// no gravel (below the trace, thinner than the grid): a field of the
// point's own group holds it; off the bounds, exactly one field does, so the
// pieces neither overlap nor leave a gap.
TEST(GravelSandMudFields, FieldsAreTheGroupsTheRoutineNames) {
  const std::vector<GravelSandMudField> fields = GravelSandMudFields();
  long inside = 0, onBounds = 0;
  const auto check = [&](const GravelSandMudShares& p) {
    const Holding holding = HoldingOf(fields, p);
    ASSERT_TRUE(holding.groupHolds) << p.gravel << " " << p.sand << " " << p.mud << " " << GroupOf(p);
    if (OnABound(p)) {
      ++onBounds;
    } else {
      ASSERT_EQ(holding.fields, 1) << p.gravel << " " << p.sand << " " << p.mud;
      ++inside;
    }
  };
  for (int gravelQuarters = 0; gravelQuarters <= 400; ++gravelQuarters) {
    for (int sandQuarters = 0; gravelQuarters + sandQuarters <= 400; ++sandQuarters) {
      check({gravelQuarters / 4.0, sandQuarters / 4.0, (400 - gravelQuarters - sandQuarters) / 4.0});
    }
  }
  for (const double gravel : {0.0, 0.001, 0.005, 0.0099}) {
    for (int sand = 0; sand <= 99; ++sand) check({gravel, sand + 0.5, 99.5 - sand - gravel});
  }
  EXPECT_GT(inside, 0);
  EXPECT_GT(onBounds, 0);
}

// The bounds exactly, as the groups' table of cases has them: each point
// touches a field of the group it is named.
TEST(GravelSandMudFields, PointsOnABoundTouchTheFieldOfTheirGroup) {
  const GravelSandMudShares cases[] = {
      {80, 20, 0},   {80, 10, 10},  {80, 18, 2},   {30, 63, 7},    {30, 35, 35},  {30, 0, 70},
      {5, 85.5, 9.5}, {5, 47.5, 47.5}, {5, 9.5, 85.5}, {0.01, 89.991, 9.999}, {0.01, 49.995, 49.995},
      {0.01, 9.999, 89.991}, {0, 90, 10}, {0, 50, 50}, {0, 10, 90},    {0, 100, 0},   {0, 0, 100},
      {100, 0, 0},
  };
  const std::vector<GravelSandMudField> fields = GravelSandMudFields();
  for (const GravelSandMudShares& p : cases) {
    EXPECT_TRUE(HoldingOf(fields, p).groupHolds) << p.gravel << " " << p.sand << " " << p.mud << " " << GroupOf(p);
  }
}

// Each of the fifteen groups has a field.
TEST(GravelSandMudFields, EveryGroupHasAField) {
  std::set<std::string> groups, expected;
  for (const GravelSandMudField& field : GravelSandMudFields()) groups.insert(field.group ? field.group : "(none)");
  for (int k = 0; k < TexturalGroups.count; ++k) expected.insert(TexturalGroups.rows[k].group);
  EXPECT_EQ(groups, expected);
}
