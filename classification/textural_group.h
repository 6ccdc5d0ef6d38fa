// Folk's (1954) textural groups of gravel, sand and mud: the table of their
// bounds and the routine that names a sample's group.
#pragma once

// A group and the least gravel percent and sand:mud ratio it holds. Read
// from the first row on, the first row that holds both is the sample's
// group: the rows run down from the most gravel and, within a band of
// gravel, down from the most sand.
struct TexturalGroupRow {
  double gravelFrom;     // percent
  double sandToMudFrom;  // sand percent / mud percent
  const char* group;
  const char* abbreviation;  // Folk's letters for the group: "msG", "(g)sM"
};
struct TexturalGroupTable {
  const TexturalGroupRow* rows;
  int count;
};
extern const TexturalGroupTable TexturalGroups;

// The least gravel that a percent written with two decimals shows above
// 0.00: from it on a sample is "slightly gravelly", below it it has no gravel.
constexpr double TraceGravel = 0.01;

// The sand:mud ratio of two percents, a negative one counting as 0. A sample
// with no mud has a ratio above every bound (infinity); so too one with
// neither sand nor mud.
double SandToMud(double sand, double mud);
// The group of a gravel percent and a sand:mud ratio (a negative one of
// either counting as 0), from TexturalGroups; null when either is not a
// number.
const char* TexturalGroup(double gravel, double sandToMud);
// The row of TexturalGroups whose group is `group` (its words, as
// TexturalGroup gives them); null for a null group or one not in the table.
const TexturalGroupRow* TexturalGroupRowOf(const char* group);
