// Hands the platform's program stop the output layer's steps of the end.
#include "output/held_output.h"

#include "output/printer_sink.h"
#include "output/result_file_sink.h"
#include "output/screen_sink.h"
#include "platform/program_stop.h"

void HandHeldOutputToTheStop() {
  SetHeldOutput({ScreenShowStopMessage, EndPrintJob, ScreenSendAtEnd, ResultFileSendWholeLines, false});
}
