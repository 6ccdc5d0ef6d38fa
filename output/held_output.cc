// Hands the platform's program stop the output layer's steps of the end: a
// stop may come from the platform itself (a failed write, the end of input),
// which cannot call up into this layer, and must still show its message where
// the screen's cursor stands and send what the screen and the printer hold.
#include "output/printer_sink.h"
#include "output/screen_sink.h"
#include "platform/program_stop.h"

namespace {
// Done before main, so that no stop can come before it.
[[maybe_unused]] const bool HeldOutputHandedOver =
    (SetHeldOutput({ScreenShowStopMessage, EndPrintJob, ScreenSendAtEnd}), true);
}  // namespace
