// The in-memory terminal, printer and program stop that the unit tests link
// instead of the real ones: the bytes the screen's sink sends become a
// transcript of lines, typed answers come from a script, and a program stop
// throws ProgramStopped. Each of the views below first sends what the
// output layer's sinks hold, so it shows everything written so far.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

struct ProgramStopped {
  int status;
  std::string message;
  std::string place;  // the line standard error would name the record with, or ""
};

// Empties the screen, the printer, the answer script and the counters.
void FakeReset();
// Queues typed answers; each ConsoleReadLine takes the next one and echoes it.
// When the script is used up, the next question stops the program.
void FakeAnswers(std::initializer_list<std::string> answers);
// The screen transcript: every line written, joined by "\n" (the current line
// last, without a line end). A cleared screen shows as the line "[clear]".
std::string FakeScreen();
// The same with trailing blanks removed from every line.
std::string FakeScreenTrimmed();
// What the printer received, byte for byte.
const std::string& FakePrinter();
int FakeKeyWaits();
int FakeBeeps();
// The line ends the screen's sink has reported to the terminal.
int FakeLinesEnded();
// Print jobs started and ended.
int FakePrintJobsOpened();
int FakePrintJobsClosed();
