// The classification report beside the recorded values, and the plot.
#pragma once
#include <cstdint>
#include <string>

#include "classification/class_percentages.h"
#include "extrapolation/working_curve.h"
#include "samples/sample_record.h"

// Shows (and prints) the recorded and revised percentages and the class
// name, waits for a key when pausing, plots the curve; returns the
// VerbalEquivalent. A count above the curve's 32 values plots 32.
std::string ClassificationReport(const SampleRecord& record, const ClassPercentages& percentages,
                                 int16_t classCode, const WorkingCurve& curve);
