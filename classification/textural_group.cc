// The textural groups of Folk (1954) as a table of gravel and sand:mud
// bounds, each bound held by the group above it, and the routine that reads it.
#include "classification/textural_group.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace {
// Gravel of 80 % or more is gravel whatever else there is; from 30 and from
// 5 % the sand:mud ratio parts the band at 9 and 1; a sample with less
// gravel, slightly gravelly or with none, is also parted at 1/9.
constexpr TexturalGroupRow TexturalGroupRows[] = {
    {80, 0, "gravel", "G"},
    {30, 9, "sandy gravel", "sG"},
    {30, 1, "muddy sandy gravel", "msG"},
    {30, 0, "muddy gravel", "mG"},
    {5, 9, "gravelly sand", "gS"},
    {5, 1, "gravelly muddy sand", "gmS"},
    {5, 0, "gravelly mud", "gM"},
    {TraceGravel, 9, "slightly gravelly sand", "(g)S"},
    {TraceGravel, 1, "slightly gravelly muddy sand", "(g)mS"},
    {TraceGravel, 1.0 / 9, "slightly gravelly sandy mud", "(g)sM"},
    {TraceGravel, 0, "slightly gravelly mud", "(g)M"},
    {0, 9, "sand", "S"},
    {0, 1, "muddy sand", "mS"},
    {0, 1.0 / 9, "sandy mud", "sM"},
    {0, 0, "mud", "M"},
};
}  // namespace

const TexturalGroupTable TexturalGroups = {TexturalGroupRows, static_cast<int>(std::size(TexturalGroupRows))};

double SandToMud(double sand, double mud) {
  if (std::isnan(sand) || std::isnan(mud)) return std::numeric_limits<double>::quiet_NaN();
  if (mud <= 0) return std::numeric_limits<double>::infinity();
  return std::fmax(sand, 0) / mud;
}

const char* TexturalGroup(double gravel, double sandToMud) {
  if (std::isnan(gravel) || std::isnan(sandToMud)) return nullptr;
  gravel = std::fmax(gravel, 0);
  sandToMud = std::fmax(sandToMud, 0);
  for (const TexturalGroupRow& row : TexturalGroupRows) {
    if (gravel >= row.gravelFrom && sandToMud >= row.sandToMudFrom) return row.group;
  }
  return nullptr;  // never: the last row holds every gravel and ratio from 0 on
}

const TexturalGroupRow* TexturalGroupRowOf(const char* group) {
  if (group == nullptr) return nullptr;
  for (const TexturalGroupRow& row : TexturalGroupRows) {
    if (std::strcmp(row.group, group) == 0) return &row;
  }
  return nullptr;
}
