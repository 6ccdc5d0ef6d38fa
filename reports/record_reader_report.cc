// What the screen shows of a record whose end marker is misplaced.
#include "reports/record_reader_report.h"

#include "output/channel.h"
#include "output/screen_sink.h"
#include "samples/record_reader.h"

void MisplacedEndMarkerReport() {
  PrintBlankLine(OutputChannel::Screen);
  PrintBlankLine(OutputChannel::Screen);
  PrintText(OutputChannel::Screen, MisplacedEndMarkerText);
  PrintText(OutputChannel::Screen, "Aborting Program");
  for (int beep = 0; beep < 3; ++beep) ScreenBeep();
  PrintBlankLine(OutputChannel::Screen);
  PrintBlankLine(OutputChannel::Screen);
}
