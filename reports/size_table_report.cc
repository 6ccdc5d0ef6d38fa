// What the screen (and the printer) shows of the size table's checks.
#include "reports/size_table_report.h"

#include "output/channel.h"

void SizeTableReport(SizeTableCheck check, bool printed) {
  PrintBlankLine(OutputChannel::Screen);
  if (check == SizeTableCheck::Accepted) return;
  PrintCheckedText(OutputChannel::Screen, SizeTableCheckMessage(check), true);
  PrintBlankLine(OutputChannel::Screen);
  if (printed) SizeTablePrinterReport(check);
}

void SizeTablePrinterReport(SizeTableCheck check) {
  if (check == SizeTableCheck::Accepted) return;
  PrintCheckedText(OutputChannel::Printer, SizeTableCheckMessage(check), true);
  PrintBlankLine(OutputChannel::Printer);
}
