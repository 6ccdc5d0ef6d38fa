// One file, one role: the checks that keep the files of a pass (the sample
// file, the result file, the statistics file and the printer's file) from
// being one file under two names, made before the file they guard is
// created or cut, so that neither is touched.
#pragma once
#include <string>

#include "analysis/pass_context.h"

// The stops' messages for the report page, which names no other file.
inline constexpr char ReportOverSampleFileText[] = "Report page would overwrite the data file being read";
inline constexpr char ReportOverStatisticsFileText[] = "Report page would overwrite the statistics file";
inline constexpr char ReportOverPrinterFileText[] = "Report page would overwrite the printer's file";
inline constexpr char ResultOverReportFileText[] = "Output file would overwrite the report page";
// The stops' messages, naming both files as the operator knows them.
std::string ResultOverPrinterFileText(const std::string& resultName, const std::string& printerFile);
std::string StatisticsOverPrinterFileText(const std::string& statisticsName, const std::string& printerFile);

// At the start of a printed pass, before anything is created: the printer
// must be usable (platform/printer.h, PrinterCheck). Nothing for a pass
// without printed output.
void CheckThePrinter(const PassContext& pass);
// Once the sample file is open, before the statistics file is made: the
// printer's file is not the sample file, nor the statistics file; the
// report page is none of the sample, statistics and printer's files.
void CheckThePrinterAndTheStatisticsFile(const PassContext& pass);
// Before the result file named in pass.files is created: it is neither the
// statistics file ("Output file would overwrite the statistics file") nor,
// in a printed pass, the printer's file. The sample file is refused when
// the result file is created (platform/result_file.h).
void CheckTheResultFile(const PassContext& pass);
