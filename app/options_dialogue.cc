// The start of a pass: banner, the three option questions, and the values
// derived from the smallest measured diameter.
#include "app/options_dialogue.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "app/answers.h"
#include "app/press_any_key.h"
#include "app/settings.h"
#include "output/channel.h"
#include "output/screen_sink.h"

namespace {
constexpr OutputChannel Screen = OutputChannel::Screen;
// Single-precision constants of the original, widened to double.
constexpr double PhiOffset = static_cast<double>(0.045f);         // 0.04500000178813934
constexpr double LargestNormalDiameter = static_cast<double>(0.8f);  // 0.800000011920929
constexpr double SmallestNormalDiameter = 0.5;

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

void AskPrintedOutput() {
  const std::string answer = AskText("       Do you want printed output (Y/N)?          [N] ");
  if (FirstLetter(answer) == 'Y') Settings.PrintedOutput = true;
}

void AskMethod() {
  PrintBlankLine(Screen);
  Settings.ExType = 4;
  PrintText(Screen, "Please READ the following carefully:");
  PrintBlankLine(Screen);
  for (const char* note : MethodNotes) PrintText(Screen, note);
  PrintBlankLine(Screen);
  const char letter = FirstLetter(AskText("   Do you wish to use LINEAR, EXPONENTIAL, or MEAN (L/E/M)?  [M] "));
  if (letter == 'L') Settings.ExType = 1;
  if (letter == 'E') Settings.ExType = 3;
}

// The diameter loop: a value outside the normal range must be confirmed.
void AskSmallestDiameter() {
  PrintBlankLine(Screen);
  PrintText(Screen, "   The program needs to know the smallest measured size based upon");
  PrintText(Screen, "   the Coulter callibration. Normally this will be a value between");
  PrintText(Screen, "   0.5 and 0.8 microns. You MUST enter a value.");
  for (;;) {
    PrintBlankLine(Screen);
    double diameter;
    do {
      diameter = AskNumber("        Smallest measured micron diameter? ");
      // A diameter so small that its phi value is not finite counts as no value.
    } while (diameter <= 0 || !std::isfinite(MicronsToPhi(diameter)));
    Settings.SmallestDiameter = diameter;
    if (diameter >= SmallestNormalDiameter && diameter <= LargestNormalDiameter) return;
    PrintPicture(Screen, "   You have entered a value which corresponds to ###.## Phi",
                 {NumberItem(MicronsToPhi(diameter))});
    if (FirstLetter(AskText("   Is this correct (Y/N)? ")) == 'Y') return;
  }
}

void ShowDerivedValues() {
  PrintPicture(Screen, "   The value you entered corresponds to ##.## Phi", {NumberItem(Settings.SmallestSizePhi)});
  PrintPicture(Screen, "   The ## Phi Fraction will be increased in order to account", {WholeItem(Settings.KPHI)});
  PrintPicture(Screen, "   for the ##.## percent perceived to be undetected in this fraction.",
               {NumberItem(Settings.UndetectedPercent)});
  PrintBlankLine(Screen);
}
}  // namespace

double MicronsToPhi(double microns) {
  return std::log(microns / 1000) * (-1.44269504088896) + (-2.12720466241656E-16);
}

void DeriveSmallestMeasurableClass() {
  Settings.SmallestSizePhi = MicronsToPhi(Settings.SmallestDiameter) + PhiOffset;
  const double whole = std::floor(Settings.SmallestSizePhi);
  // Any positive diameter a double can hold gives |phi| < 1100: it fits 16 bits.
  const int16_t F = static_cast<int16_t>(whole);
  Settings.KPHI = static_cast<int16_t>(F + 1);
  Settings.K = static_cast<int16_t>(F + 7);
  Settings.DetectedShare = Settings.SmallestSizePhi - F;
  Settings.UndetectedPercent = 100 - std::floor(Settings.DetectedShare * 10000) / 100;
}

void OptionsDialogue() {
  ScreenClear();
  Settings.PrintedOutput = false;
  Settings.WriteResults = true;
  Settings.PauseEachRecord = true;
  Banner();
  AskPrintedOutput();
  AskMethod();
  AskSmallestDiameter();
  DeriveSmallestMeasurableClass();
  ShowDerivedValues();
  PressAnyKey();
  PrintBlankLine(Screen);
}
