// The real console driven through a pipe, as a keystroke script drives the
// program: answers echoed after their prompts, line ends of either kind, key
// waits, the end of the script, the 80-column wrap and a signal.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "tests/sessions/probe_session.h"

namespace {
// Feeds fixed input bytes to a console probe through a pipe and compares what it shows with
// literal expectations. The table tests pass a case's steps and script to RunProbe, then compare
// the interpreted screen, so a case is data and the checks sit in the loop. The later tests look
// at what a table of screens can't tell: exit status, standard error, the moment output arrives
// and the raw control sequences.
struct ScriptCase {
  const char* what;
  // Run in order by the probe; the part before '=' picks the action and the rest is its text.
  std::vector<std::string> steps;
  // The input for the whole run. Keys and answers share it, so a byte taken by one step is gone
  // for the next.
  std::string script;
  // Compared after ScreenText, so blanks at a line's end and the last line end are left out: the
  // prompt "Name? " with an empty answer is expected as "Name?".
  std::string shown;
};

// Line ends and the wrap share one idea: a pair or a full line counts once. With "\r\nyz\n" the
// first key takes both CR and LF, the second takes y, and the question gets z. After 80 characters
// the wrap waits for more text, so a line end there adds no empty row, while 75 x and 10 y split
// as 5 y and 5 y.
TEST(ConsoleFromPipe, ReadsAnswersAndKeysAsTyped) {
  const std::vector<std::string> twoQuestions{"question=Name? ", "question=Age? "};
  const std::string twoAnswers = "Name? Ann\nEcho: [Ann]\nAge? 42\nEcho: [42]";
  // A key leaves no trace on the screen, so the question after it shows how much input the key
  // consumed: "xabc\n" must leave "abc".
  const std::vector<std::string> keyThenQuestion{"key", "question=Q? "};
  // The literals with "\x1b" "c" are split on purpose: a hex escape takes as many hex digits as
  // follow, so a joined c would become part of the number.
  const ScriptCase cases[] = {
      {"answers end with LF", twoQuestions, "Ann\n42\n", twoAnswers},
      {"answers end with CR LF", twoQuestions, "Ann\r\n42\r\n", twoAnswers},
      {"answers end with CR", twoQuestions, "Ann\r42\r", twoAnswers},
      {"the last answer without a line end", twoQuestions, "Ann\n42", twoAnswers},
      {"empty answers", twoQuestions, "\n\r\n", "Name?\nEcho: []\nAge?\nEcho: []"},
      {"an answer keeps its blanks", {"question=Q? "}, "  a b  \n", "Q?   a b\nEcho: [  a b  ]"},
      {"a key is one character", keyThenQuestion, "xabc\n", "Q? abc\nEcho: [abc]"},
      {"a key can be the line end", keyThenQuestion, "\nabc\n", "Q? abc\nEcho: [abc]"},
      {"a CR LF pair is one key", keyThenQuestion, "\r\nabc\n", "Q? abc\nEcho: [abc]"},
      {"the key after a CR LF pair", {"key", "key", "question=Q? "}, "\r\nyz\n", "Q? z\nEcho: [z]"},
      {"a CR LF after an answer is one line end", {"question=A? ", "key", "question=B? "}, "a\r\nkb\n",
       "A? a\nEcho: [a]\nB? b\nEcho: [b]"},
      {"a pause erases its prompt and keeps the text before it",
       {"clear", "text=For next Sample - ", "pause", "text=done", "newline"}, "k",
       "[clear]\nFor next Sample - done"},
      {"a pause after a full line", {"text=" + std::string(80, 'x'), "pause", "text=done"}, "k",
       std::string(80, 'x') + "\ndone"},
      {"80 characters and a line end are one line", {"text=" + std::string(80, 'x'), "newline", "text=next"},
       "", std::string(80, 'x') + "\nnext"},
      {"the 81st character wraps", {"text=" + std::string(85, 'x')}, "",
       std::string(80, 'x') + "\nxxxxx"},
      {"text written in pieces wraps at 80", {"text=" + std::string(75, 'x'), "text=" + std::string(10, 'y')},
       "", std::string(75, 'x') + "yyyyy\nyyyyy"},
      // Text appended straight to the screen's buffer keeps the same rules.
      {"appended text stays on its line", {"text=ab", "append=cd", "text=ef"}, "", "abcdef"},
      {"appended text that ends the line", {"text=" + std::string(75, 'x'), "append=yyyyy", "text=z"}, "",
       std::string(75, 'x') + "yyyyy\nz"},
      {"appended text that runs on past the line",
       {"text=" + std::string(75, 'x'), "append=" + std::string(10, 'y'), "text=z"}, "",
       std::string(75, 'x') + "yyyyy\nyyyyyz"},
      {"a pause after appended text that ran on",
       {"text=" + std::string(75, 'x'), "append=" + std::string(10, 'y'), "pause", "text=done"}, "k",
       std::string(75, 'x') + "yyyyy\nyyyyydone"},
      {"a pause after appended text that ended the line",
       {"text=" + std::string(75, 'x'), "append=yyyyy", "pause", "text=done"}, "k",
       std::string(75, 'x') + "yyyyy\ndone"},
      {"appended text after a full line", {"text=" + std::string(80, 'x'), "append=y"}, "",
       std::string(80, 'x') + "\ny"},
      {"appended control characters are blanks", {"append=a\tb\x1b" "c", "text=d"}, "", "a b cd"},
      {"written control characters are blanks", {"text=a\tb\x1b" "c", "text=d"}, "", "a b cd"},
      // A printable line appended and ended in one call, and printable text.
      {"an appended line that fits", {"text=ab", "appendline=cd", "text=ef"}, "", "abcd\nef"},
      {"an appended line that ends at the edge",
       {"text=" + std::string(75, 'x'), "appendline=yyyyy", "text=z"}, "", std::string(75, 'x') + "yyyyy\nz"},
      {"an appended line that runs on past the line",
       {"text=" + std::string(75, 'x'), "appendline=" + std::string(10, 'y'), "text=z"}, "",
       std::string(75, 'x') + "yyyyy\nyyyyy\nz"},
      {"an appended line after a full line", {"text=" + std::string(80, 'x'), "appendline=y", "text=z"}, "",
       std::string(80, 'x') + "\ny\nz"},
      {"an empty appended line after a full line", {"text=" + std::string(80, 'x'), "appendline=", "text=z"},
       "", std::string(80, 'x') + "\nz"},
      {"a printable line that fits, one at the edge, one that runs on",
       {"printableline=ab", "text=" + std::string(75, 'x'), "printableline=yyyyy",
        "text=" + std::string(75, 'x'), "printableline=" + std::string(10, 'y'), "text=z"},
       "", "ab\n" + std::string(75, 'x') + "yyyyy\n" + std::string(75, 'x') + "yyyyy\nyyyyy\nz"},
      {"a printable line after a full line", {"text=" + std::string(80, 'x'), "printableline=y", "text=z"}, "",
       std::string(80, 'x') + "\ny\nz"},
      {"printable text that fits and printable text that wraps",
       {"printable=ab", "text=" + std::string(73, 'x'), "printable=" + std::string(10, 'y')}, "",
       "ab" + std::string(73, 'x') + "yyyyy\nyyyyy"},
      {"a message on a line of its own", {"text=partial", "stop=Stopped here"}, "", "partial\nStopped here"},
  };
  for (const ScriptCase& c : cases) {
    const SessionOutcome outcome = RunProbe(c.steps, c.script);
    // Only a hang is ruled out here, not a nonzero exit, because the table also holds a stop step,
    // which ends with status 3.
    EXPECT_FALSE(outcome.timedOut) << c.what;
    EXPECT_EQ(ScreenText(outcome.screen), c.shown) << c.what << "\nstderr: " << outcome.errors;
  }
}

// Running out of input must end the program with a message instead of leaving it waiting or taking
// an empty answer. The message is expected twice: alone on standard error, and on the screen on a
// line of its own below the unfinished prompt.
TEST(ConsoleFromPipe, StopsWhereTheScriptEnds) {
  struct EndCase {
    const char* what;
    std::vector<std::string> steps;
    std::string script;
    // Without its line end, which the check adds.
    std::string message;
    std::string shown;
  };
  // In the last case the CR LF pair serves the first key alone, so the second key meets the end of
  // the input.
  const EndCase cases[] = {
      {"at a question", {"question=Q? "}, "", "Input ended at a question", "Q?\nInput ended at a question"},
      {"at a later question", {"question=A? ", "question=B? "}, "a\n", "Input ended at a question",
       "A? a\nEcho: [a]\nB?\nInput ended at a question"},
      {"at a key wait", {"text=Waiting - ", "pause"}, "", "Input ended at a key wait",
       "Waiting - Press any key to continue.\nInput ended at a key wait"},
      {"after a CR LF pair", {"key", "key"}, "\r\n", "Input ended at a key wait", "Input ended at a key wait"},
  };
  for (const EndCase& c : cases) {
    const SessionOutcome outcome = RunProbe(c.steps, c.script);
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << c.what;
    EXPECT_EQ(outcome.errors, c.message + "\n") << c.what;
    EXPECT_EQ(ScreenText(outcome.screen), c.shown) << c.what;
  }
}

// A requested stop has its own status, 3, apart from the 1 for input that ran out. The text shown
// before it must not reach standard error.
TEST(ConsoleFromPipe, ShowsAStopOnStandardErrorWithItsStatus) {
  const SessionOutcome outcome = RunProbe({"text=partial", "stop=Path not found"}, "");
  EXPECT_EQ(DescribeEnd(outcome), "exit 3");
  EXPECT_EQ(outcome.errors, "Path not found\n");
}

TEST(ConsoleFromPipe, SendsBufferedOutputBeforeWaiting) {
  // The program waits at the key with its input still open: what it wrote
  // before must already be on the screen, where the signal is sent.
  SessionRun run = ProbeRun({"text=Report line", "newline", "beep", "pause"}, "");
  // With an empty script, a closed input would end the key wait with exit 1 before the signal
  // could act.
  run.keepInputOpen = true;
  // The signal hangs on this text, so a prompt left in a buffer would mean no signal and a failed
  // test.
  run.signalWhenShown = "Press any key to continue.";
  run.signal = SIGTERM;
  const SessionOutcome outcome = RunSession(run);
  // The process must die of SIGTERM itself, not catch it and exit with a status.
  EXPECT_EQ(DescribeEnd(outcome), "signal 15");
  const ScreenLines screen = InterpretScreen(outcome.screen);
  EXPECT_EQ(ScreenText(screen), "Report line\nPress any key to continue.");
  // A beep leaves no text, so it is counted apart from the lines.
  EXPECT_EQ(screen.beeps, 1);
}

// Compares the raw bytes, since ScreenText would hide which controls were used. "Probe text - "
// fills 13 columns, so the pause prompt starts at column 14; erasing it means going back there,
// writing 26 blanks over its 26 characters and going back again.
TEST(ConsoleFromPipe, UsesOnlyTheClearAndCursorControls) {
  // With no steps given, the probe runs a sequence of its own: k answers the pause and "hello" the
  // question.
  const SessionOutcome outcome = RunProbe({}, "khello\n");
  EXPECT_EQ(outcome.screen,
            "\x1b[H\x1b[2JProbe text - Press any key to continue.\x1b[1;14H" + std::string(26, ' ') +
                "\x1b[1;14Hafter key\nYour answer? hello\nEcho: [hello]\n");
  EXPECT_EQ(DescribeEnd(outcome), "exit 0");
}
}  // namespace
