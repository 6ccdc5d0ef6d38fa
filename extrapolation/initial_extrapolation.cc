// The first step of the extrapolation: the working copy of the frequencies,
// the finest non-zero class, and the raise of the smallest measurable class
// for the share of it that the counter did not detect. Screen only.
#include "extrapolation/initial_extrapolation.h"

#include <algorithm>
#include <cmath>

#include "app/settings.h"
#include "output/channel.h"

namespace {
constexpr OutputChannel Screen = OutputChannel::Screen;
constexpr Picture MeasurablePicture = "The smallest measurable fraction is ## Phi with a value of ##.##%";
constexpr Picture ChangedPicture = "##.## has been changed to ##.##";
constexpr Picture UnchangedPicture = "The ## Phi fraction was zero so it needed no change.";
constexpr Picture NonZeroPicture = "The smallest non-zero fraction is ## Phi with a value of ##.##%";

// The classes in use, kept inside the table whatever N holds.
int ClassesInUse(const SizeTable& table) {
  return std::clamp<int>(table.N, 1, SizeTableCapacity);
}

// The finest class holding material. A table without any (which the size
// table's sum check rules out) ends the scan at class 1, never at 0; the
// extension then refuses it.
int16_t FinestNonZeroClass(const SizeTable& table) {
  for (int i = ClassesInUse(table); i >= 1; --i) {
    if (table.FREQ[i] > 0) return static_cast<int16_t>(i);
  }
  return 1;
}

// The measured value of the smallest measurable class; a class outside the
// classes in use holds nothing (the record carries no value finer than 11 phi).
double SmallestClassValue(const SizeTable& table, int K) {
  if (K < 1 || K > ClassesInUse(table)) return 0;
  return table.FREQ[K];
}
}  // namespace

int16_t InitialExtrapolation(SizeTable& table) {
  PrintBlankLine(Screen);
  PrintText(Screen, "Doing the initial Extrapolation");
  const int classes = ClassesInUse(table);
  for (int i = 1; i <= classes; ++i) table.WorkingFrequency[i] = table.FREQ[i];
  const int16_t finest = FinestNonZeroClass(table);

  const int K = Settings.K;
  const double measured = SmallestClassValue(table, K);
  const double q = Settings.DetectedShare;
  // A detected share of 0 would divide by zero: the class is left as measured.
  const double raised = q > 0 ? measured / q : 0;
  if (measured > 0 && q > 0 && std::isfinite(raised)) {
    table.WorkingFrequency[K] = raised;
    PrintPicture(Screen, MeasurablePicture, {WholeItem(Settings.KPHI), NumberItem(measured)});
    PrintPicture(Screen, ChangedPicture, {NumberItem(measured), NumberItem(raised)});
    PrintBlankLine(Screen);
  } else {
    PrintPicture(Screen, UnchangedPicture, {WholeItem(Settings.KPHI)});
    PrintBlankLine(Screen);
  }
  PrintPicture(Screen, NonZeroPicture,
               {NumberItem(table.PHI[finest]), NumberItem(table.WorkingFrequency[finest])});
  return finest;
}
