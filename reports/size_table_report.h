// What the screen (and the printer) shows of the size table's checks.
#pragma once
#include "samples/size_table.h"

// A blank line on the screen, then, for a failed check, its message and a
// blank line on the screen and, when printed, on the printer.
void SizeTableReport(SizeTableCheck check, bool printed);
// The printer's part alone: for a failed check, its message and a blank line.
void SizeTablePrinterReport(SizeTableCheck check);
