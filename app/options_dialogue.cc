// The start of a pass: banner, the three option questions, and the values
// derived from the smallest measured diameter.
#include "app/options_dialogue.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "app/answers.h"
#include "app/press_any_key.h"
#include "output/channel.h"
#include "output/screen_sink.h"
#include "output/version.h"

namespace {
// Asks for printed output, the extrapolation method and the smallest measured diameter, and
// returns them in a new PassContext, so no choice carries over from the pass before. AskText and
// AskNumber repeat a question until the line is one item; the functions here then decide what the
// item means. The diameter is turned into a SmallestMeasurableClass, which is both shown to the
// operator and kept for the analysis.
constexpr OutputChannel Screen = OutputChannel::Screen;

const char* const MethodNotes[] = {
    "   You may elect to estimate clay content from the smallest measured size to",
    "   13 phi. This may be done by LINEAR or EXPONENTIAL extrapolation, or the ",
    "   MEAN of both sets of results. ",
    "   Linear extrapolation may tend to over-estimate the clay present, while",
    "   exponential may under-estimate.",
    "   It is up to the operator to determine the best method based",
    "   upon the original data.",
};

void Banner() {
  PrintBlankLine(Screen);
  PrintText(Screen, "                      ZARN   Pelotra");
  PrintText(Screen, std::string("            Ombrel    Version ") + VersionText);
  PrintBlankLine(Screen);
  PrintText(Screen, "OPTIONS:");
}

bool AskPrintedOutput() {
  const std::string answer = AskText("       Do you want printed output (Y/N)?          [N] ");
  // Only the first letter counts, so "y" and "Yes" both agree; an empty answer gives 0 and so
  // means no, the default shown.
  return FirstLetter(answer) == 'Y';
}

ExtrapolationMethod AskMethod() {
  PrintBlankLine(Screen);
  PrintText(Screen, "Please READ the following carefully:");
  PrintBlankLine(Screen);
  for (const char* note : MethodNotes) PrintText(Screen, note);
  PrintBlankLine(Screen);
  // There is no second question here: an empty answer reaches MethodOfLetter as 0, and any other
  // letter goes to it unchecked.
  return MethodOfLetter(FirstLetter(AskText("   Do you wish to use LINEAR, EXPONENTIAL, or MEAN (L/E/M)?  [M] ")));
}

// The diameter loop: a value outside the normal range must be confirmed.
double AskSmallestDiameter() {
  PrintBlankLine(Screen);
  PrintText(Screen, "   The program needs to know the smallest measured size based upon");
  PrintText(Screen, "   the Coulter callibration. Normally this will be a value between");
  PrintText(Screen, "   0.5 and 0.8 microns. You MUST enter a value.");
  for (;;) {
    PrintBlankLine(Screen);
    double diameter;
    do {
      // An empty line is read as 0, so pressing Enter alone repeats the question.
      diameter = AskNumber("        Smallest measured micron diameter? ");
      // A diameter so small that its phi value is not finite counts as no value.
    } while (diameter <= 0 || !std::isfinite(MicronsToPhi(diameter)));
    // Both limits count as normal and need no confirmation.
    if (diameter >= SmallestNormalDiameter && diameter <= LargestNormalDiameter) return diameter;
    // Phi is minus the base-2 logarithm of the diameter in millimetres: 2 microns is 0.002 mm,
    // about 8.97 phi.
    PrintPicture(Screen, "   You have entered a value which corresponds to ###.## Phi",
                 {NumberItem(MicronsToPhi(diameter))});
    // Anything but a Y, an empty answer included, goes back to the diameter question.
    if (FirstLetter(AskText("   Is this correct (Y/N)? ")) == 'Y') return diameter;
  }
}

void ShowDerivedValues(const SmallestMeasurableClass& smallest) {
  PrintPicture(Screen, "   The value you entered corresponds to ##.## Phi", {NumberItem(smallest.SmallestSizePhi)});
  PrintPicture(Screen, "   The ## Phi Fraction will be increased in order to account", {WholeItem(smallest.KPHI)});
  PrintPicture(Screen, "   for the ##.## percent perceived to be undetected in this fraction.",
               {NumberItem(smallest.UndetectedPercent)});
  PrintBlankLine(Screen);
}
}  // namespace

PassContext OptionsDialogue() {
  ScreenClear();
  PassContext pass;
  Banner();
  pass.PrintedOutput = AskPrintedOutput();
  pass.method = AskMethod();
  // The diameter is above zero with a finite phi value by now, since AskSmallestDiameter returns
  // no other.
  pass.smallest = DeriveSmallestMeasurableClass(AskSmallestDiameter());
  ShowDerivedValues(pass.smallest);
  // Holds the derived values on the screen until the operator has read them.
  PressAnyKey();
  PrintBlankLine(Screen);
  return pass;
}
