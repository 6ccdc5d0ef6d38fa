// The classification report beside the recorded values, the announcement
// before it, and the plot of the revised distribution after it.
#pragma once
#include "classification/class_percentages.h"
#include "extrapolation/working_curve.h"
#include "output/key_wait.h"
#include "samples/sample_record.h"

// " Calculating Descriptive Classification Percentages" and a blank line.
void ClassPercentagesAnnouncement();
// Shows (and, when printed, prints) the recorded and revised percentages and
// the verbal class.
void ClassificationReport(const SampleRecord& record, const ClassPercentages& percentages,
                          const char* verbalEquivalent, bool printed);
// The printer's part alone, as the report prints it.
void ClassificationPrinterReport(const SampleRecord& record, const ClassPercentages& percentages,
                                 const char* verbalEquivalent);
// The text plot of the curve from 0 to its largest value + 1.5, `wait`
// called before every 20th line. A count above the curve's 32 values plots 32.
void PlotWorkingCurve(const WorkingCurve& curve, KeyWait wait);
