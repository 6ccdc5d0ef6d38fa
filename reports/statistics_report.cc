// The report of the revised statistics: the modes (screen only), the median
// and the moment measures, with a new printer page at the end.
#include "reports/statistics_report.h"

#include <cmath>

#include "output/channel.h"

namespace {
constexpr Picture StatisticsPicture = "       \\                \\ =#####.##";

void ShowModes(const ModeList& list) {
  for (int k = 0; k < list.count; ++k) {
    const Mode& mode = list.modes[k];
    // A non-finite value comes only from broken data: it is never shown.
    if (!std::isfinite(mode.phi) || !std::isfinite(mode.frequency)) continue;
    PrintPlain(OutputChannel::Screen, {{TextItem("  Mode      "), Separator::Semicolon},
                                       {NumberItem(mode.phi), Separator::Comma},
                                       {NumberItem(mode.frequency), Separator::EndOfLine}});
  }
}

void ShowStatistic(OutputChannel channel, const char* label, double value) {
  PrintPicture(channel, StatisticsPicture, {TextItem(label), NumberItem(value)});
}

void ShowMoments(OutputChannel channel, const GrainSizeStatistics& statistics) {
  ShowStatistic(channel, "Mean", statistics.mean);
  ShowStatistic(channel, "Standard Deviation", statistics.standardDeviation);
  ShowStatistic(channel, "Skewness", statistics.skewness);
  ShowStatistic(channel, "Kurtosis", statistics.kurtosis);
}
}  // namespace

void StatisticsPrinterReport(const GrainSizeStatistics& statistics) {
  PrintBlankLine(OutputChannel::Printer);
  PrintText(OutputChannel::Printer, "     Revised Statistics");
  ShowStatistic(OutputChannel::Printer, "Median", statistics.median);
  ShowMoments(OutputChannel::Printer, statistics);
  NewPrinterPage();
}

// The screen's and the printer's lines go out in turns, as they always have.
void StatisticsReport(const ModeList& modes, const GrainSizeStatistics& statistics, bool printed) {
  PrintText(OutputChannel::Screen, "Revised Statistics");
  if (printed) {
    PrintBlankLine(OutputChannel::Printer);
    PrintText(OutputChannel::Printer, "     Revised Statistics");
  }
  ShowModes(modes);
  ShowStatistic(OutputChannel::Screen, "Median", statistics.median);
  if (printed) ShowStatistic(OutputChannel::Printer, "Median", statistics.median);
  ShowMoments(OutputChannel::Screen, statistics);
  PrintBlankLine(OutputChannel::Screen);
  if (printed) {
    ShowMoments(OutputChannel::Printer, statistics);
    NewPrinterPage();
  }
}
