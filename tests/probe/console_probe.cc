// A small program that drives the real screen and printer (the output layer's
// sinks over the real terminal and print job) and the real program stop, for
// the session tests. Each argument is one step, done in order:
//   clear  newline  beep  flush  key  pause  text=TEXT  printable=TEXT
//   printableline=TEXT  append=TEXT  appendline=TEXT  question=PROMPT
//   printer=DEST  print=TEXT  printer-close  stop=MESSAGE  pid=FILE
// "pause" is the program's own key wait (prompt, key, prompt erased);
// "question" shows PROMPT, reads a line and shows "Echo: [answer]".
// "append=TEXT" puts TEXT straight into the screen's buffer (as the picture
// statements do) instead of through ScreenWrite; "appendline=TEXT" does so
// for a text known to be printable and ends the line in the same call.
// "printable=TEXT" writes TEXT as a text known to hold no control character;
// "printableline=TEXT" does so and ends the line in the same call.
// "pid=FILE" writes the probe's process id to FILE, for signal tests.
// Without arguments: a text, a pause, and a question.
#include <unistd.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/press_any_key.h"
#include "output/held_output.h"
#include "output/printer_sink.h"
#include "output/screen_sink.h"
#include "platform/console.h"
#include "platform/printer.h"
#include "platform/program_stop.h"

namespace {
void Step(std::string_view step) {
  const std::size_t equals = step.find('=');
  const std::string_view name = step.substr(0, equals);
  const std::string value(equals == std::string_view::npos ? "" : step.substr(equals + 1));
  if (name == "clear") {
    ScreenClear();
  } else if (name == "newline") {
    ScreenNewLine();
  } else if (name == "beep") {
    ScreenBeep();
  } else if (name == "flush") {
    ScreenFlush();
  } else if (name == "key") {
    ScreenWaitKey();
  } else if (name == "pause") {
    PressAnyKey();
  } else if (name == "text") {
    ScreenWrite(value);
  } else if (name == "printable") {
    ScreenWritePrintable(value);
  } else if (name == "printableline") {
    ScreenWritePrintableLine(value);
  } else if (name == "append") {
    std::string& buffer = ScreenBuffer();
    const std::size_t from = buffer.size();
    buffer += value;
    ScreenWritten(from);
  } else if (name == "appendline") {
    std::string& buffer = ScreenBuffer();
    const std::size_t from = buffer.size();
    buffer += value;
    ScreenWrittenPrintableLine(from);
  } else if (name == "question") {
    ScreenWrite(value);
    const std::string answer = ScreenReadLine();
    ScreenWrite("Echo: [" + answer + "]");
    ScreenNewLine();
  } else if (name == "printer") {
    PrinterSetDestination(value);
  } else if (name == "print") {
    PrinterWritePrintable(value + "\r\n");
  } else if (name == "printer-close") {
    EndPrintJob();
  } else if (name == "pid") {
    std::ofstream(value) << getpid() << '\n';
  } else if (name == "stop") {
    StopProgram(value, 3);
  } else {
    StopProgram("console_probe: unknown step " + std::string(step), 2);
  }
}
}  // namespace

int main(int argc, char** argv) {
  HandHeldOutputToTheStop();
  ConsoleStart();
  std::vector<std::string> steps(argv + 1, argv + argc);
  if (steps.empty()) steps = {"clear", "text=Probe text - ", "pause", "text=after key", "newline",
                              "question=Your answer? "};
  for (const std::string& step : steps) Step(step);
  EndProgram(0);
}
