// The report of the revised statistics: the modes (screen only), the median
// and the moment measures, with a new printer page at the end.
#pragma once
#include "classification/grain_size_statistics.h"

// Shows the heading, the mode lines and the statistics, and when printed
// prints the heading and the statistics and starts a new page. A mode whose
// values are not finite is not shown.
void StatisticsReport(const ModeList& modes, const GrainSizeStatistics& statistics, bool printed);
// The printer's part alone: the heading, the median and the moment measures,
// and the new page.
void StatisticsPrinterReport(const GrainSizeStatistics& statistics);
