// What the screen shows of the first step of the extrapolation. Screen only.
#include "reports/initial_extrapolation_report.h"

#include "output/channel.h"

namespace {
constexpr OutputChannel Screen = OutputChannel::Screen;
constexpr Picture MeasurablePicture = "The smallest measurable fraction is ## Phi with a value of ##.##%";
constexpr Picture ChangedPicture = "##.## has been changed to ##.##";
constexpr Picture UnchangedPicture = "The ## Phi fraction was zero so it needed no change.";
constexpr Picture NonZeroPicture = "The smallest non-zero fraction is ## Phi with a value of ##.##%";
}  // namespace

// The smallest measurable class is reported first, in one of two forms chosen by raise.changed,
// then the finest non-zero class in either case.
void InitialExtrapolationReport(const SizeTable& table, const SmallestClassRaise& raise,
                                const SmallestMeasurableClass& smallest) {
  PrintBlankLine(Screen);
  PrintText(Screen, "Doing the initial Extrapolation");
  if (raise.changed) {
    // The measured value appears in both lines: here as the class's value, and below as the old
    // value beside the raised one.
    PrintPicture(Screen, MeasurablePicture, {WholeItem(smallest.KPHI), NumberItem(raise.measured)});
    PrintPicture(Screen, ChangedPicture, {NumberItem(raise.measured), NumberItem(raise.raised)});
  } else {
    PrintPicture(Screen, UnchangedPicture, {WholeItem(smallest.KPHI)});
  }
  PrintBlankLine(Screen);
  // This is a class index into the table, unlike KPHI, which is printed directly as a phi value.
  // Index 19, for example, is the 13 phi class, so the phi shown has to come from PHI.
  const int finest = raise.finestNonZeroClass;
  PrintPicture(Screen, NonZeroPicture,
               {NumberItem(table.PHI[finest]), NumberItem(table.WorkingFrequency[finest])});
}
