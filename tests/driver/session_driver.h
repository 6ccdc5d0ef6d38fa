// The session driver: runs a program with a keystroke script on its standard
// input, captures its screen stream, its standard error and how it ended, and
// turns the screen stream into the lines an operator would see.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct SessionRun {
  std::string program;
  std::vector<std::string> arguments;
  std::string directory;                 // working directory; empty: the current one
  std::vector<std::string> environment;  // "NAME=value", added to (or replacing) the inherited ones
  std::string script;                    // what is typed, fed to standard input through a pipe
  // Standard input stays open after the script instead of ending, so the
  // program waits at its next question or key.
  bool keepInputOpen = false;
  // Sends `signal` to the program once its screen stream contains this text.
  std::string signalWhenShown;
  int signal = 0;
  int timeoutSeconds = 20;  // then the program is killed and the run reports it
};

struct SessionOutcome {
  std::string screen;  // standard output, byte for byte
  std::string errors;  // standard error
  bool exited = false; // ended by exit; `status` is its exit status
  int status = -1;
  int signal = 0;      // the signal that ended it, when it did not exit
  bool timedOut = false;
  std::string failure;  // why the run could not be made at all (fork, exec)
};

SessionOutcome RunSession(const SessionRun& run);

// What the operator sees. Rows count from the last clear; a clear shows as
// the line "[clear]". Beeps are counted, not shown.
struct ScreenLines {
  std::vector<std::string> lines;  // trailing blanks kept
  int beeps = 0;
};

// Interprets "\n", "\r", BEL, "ESC [ H", "ESC [ 2 J" (clear), "ESC [ r ; c H"
// (cursor, row from the last clear and column from 1), ESC 7 / ESC 8 (save and
// restore the cursor) and the 80-column wrap; other controls are dropped.
ScreenLines InterpretScreen(std::string_view stream);
// The lines joined by "\n", each without its trailing blanks; an empty last
// line (the cursor at the start of a new line) is left out.
std::string ScreenText(const ScreenLines& screen);
std::string ScreenText(std::string_view stream);
// "exit 0", "exit 1", "signal 15", "timed out": for test messages.
std::string DescribeEnd(const SessionOutcome& outcome);
