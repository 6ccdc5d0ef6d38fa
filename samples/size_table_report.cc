// What the screen (and the printer) shows of the size table's checks.
#include "samples/size_table_report.h"

#include "output/channel.h"

void SizeTableReport(SizeTableCheck check, bool printed) {
  PrintBlankLine(OutputChannel::Screen);
  if (check == SizeTableCheck::Accepted) return;
  const char* message = SizeTableCheckMessage(check);
  PrintCheckedText(OutputChannel::Screen, message, true);
  PrintBlankLine(OutputChannel::Screen);
  if (printed) {
    PrintCheckedText(OutputChannel::Printer, message, true);
    PrintBlankLine(OutputChannel::Printer);
  }
}
