// The operator settings of a pass, program-wide: set by the dialogues, read
// by every stage of the record loop.
#pragma once
#include <cstdint>

// "072798.01 Y2K": shown in the banner and the report headings.
inline constexpr char VersionText[] = "072798.01 Y2K";

struct OperatorSettings {
  bool PrintedOutput = false;    // reports also go to the printer
  bool WriteResults = true;      // revised records go to the result file
  bool PauseEachRecord = true;   // key waits at the fixed points of a record
  double ExType = 4;             // 1 Linear, 3 Exponential, 4 Mean of both
  double SmallestDiameter = 0;   // microns, as answered
  double SmallestSizePhi = 0;    // phi, MicronsToPhi(diameter) + 0.045
  // The smallest measurable class: phi number KPHI and size-table index K.
  int16_t KPHI = 0;
  int16_t K = 0;
  double DetectedShare = 0;      // q, 0 <= q < 1: share of class KPHI measured
  double UndetectedPercent = 0;  // shown only
};

extern OperatorSettings Settings;
