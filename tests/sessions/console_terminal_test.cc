// The real console on a real terminal: the probe runs in a tmux pane of a
// private tmux server, keys are sent to it and the pane is read back.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/sessions/probe_session.h"

namespace {
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& wanted) {
  for (const std::string& line : lines) {
    if (line == wanted) return true;
  }
  return false;
}

// One tmux server of our own, with the probe in its only pane. The pane runs
// a shell that keeps Ctrl-C for the probe, writes the probe's exit status to
// a file, and stays open so the pane can still be read.
class TerminalSession : public ::testing::Test {
 protected:
  void SetUp() override {
    tmux = FindProgram("tmux");
    if (tmux.empty()) GTEST_SKIP() << "tmux is not installed; the real-terminal tests need it";
  }

  void TearDown() override {
    if (started) Tmux({"kill-server"});
  }

  SessionOutcome Tmux(std::vector<std::string> arguments) {
    SessionRun run;
    run.program = tmux;
    run.arguments = {"-L", socket, "-f", "/dev/null"};
    run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
    run.timeoutSeconds = 10;
    return RunSession(run);
  }

  // Each probe gets a server of its own: a server just told to end may
  // still hold its socket.
  void StartProbe(const std::vector<std::string>& steps) {
    static int servers = 0;
    socket = "grainsize-test-" + std::to_string(getpid()) + "-" + std::to_string(++servers);
    std::string probe = Quoted(CONSOLE_PROBE);
    for (const std::string& step : steps) probe += " " + Quoted(step);
    const std::string command = "trap : INT; " + probe + "; echo status=$? > " + Quoted(scratch / "status") +
                                "; exec sleep 60";
    const SessionOutcome outcome =
        Tmux({"new-session", "-d", "-x", "100", "-y", "30", "sh -c " + Quoted(command)});
    ASSERT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
    started = true;
  }

  void StartShell() {
    static int shells = 0;
    socket = "grainsize-test-shell-" + std::to_string(getpid()) + "-" + std::to_string(++shells);
    const SessionOutcome outcome =
        Tmux({"new-session", "-d", "-x", "100", "-y", "30", "env ENV= PS1='$ ' sh -i"});
    ASSERT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
    started = true;
    ASSERT_TRUE(WaitForPane([](const std::vector<std::string>& lines) {
      return !lines.empty() && lines[0].starts_with("$");
    })) << Pane();
  }

  std::string Pane() { return Tmux({"capture-pane", "-p"}).screen; }
  // The pane with the lines scrolled off its top.
  std::string PaneWithHistory() { return Tmux({"capture-pane", "-p", "-S", "-"}).screen; }

  // Polls the pane until `ready` holds for its lines (up to about 10 s).
  bool WaitForPane(const std::function<bool(const std::vector<std::string>&)>& ready) {
    for (int attempt = 0; attempt < 200; ++attempt) {
      if (ready(Lines(Pane()))) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  bool WaitForLine(const std::string& line) {
    return WaitForPane([&](const std::vector<std::string>& lines) { return HasLine(lines, line); });
  }

  std::string WaitForFile(const std::string& path) {
    for (int attempt = 0; attempt < 200; ++attempt) {
      const std::string text = FileText(path);
      if (!text.empty() && text.back() == '\n') return text;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
  }

  void SendKeys(std::vector<std::string> keys) {
    keys.insert(keys.begin(), {"send-keys", "-t", "0"});
    ASSERT_EQ(DescribeEnd(Tmux(keys)), "exit 0");
  }

  // The pane's terminal settings as `stty -a` gives them, read from outside.
  std::string TerminalSettings() {
    const std::string tty = Lines(Tmux({"display-message", "-p", "-t", "0", "#{pane_tty}"}).screen).at(0);
    SessionRun run;
    run.program = FindProgram("stty");
    run.arguments = {"-a", "-F", tty};
    return " " + RunSession(run).screen + " ";
  }

  std::string tmux;
  std::string socket;
  bool started = false;
  ScratchDirectory scratch;
};

bool HasSetting(const std::string& settings, const std::string& setting) {
  return settings.find(" " + setting + " ") != std::string::npos ||
         settings.find(" " + setting + "\n") != std::string::npos;
}

TEST_F(TerminalSession, OneKeyPressEndsTheWaitAndTheAnswerIsTyped) {
  StartProbe({"clear", "text=Probe text - ", "pause", "text=after key", "newline", "text=Arrow - ", "pause",
              "text=taken", "newline", "question=Your answer? "});
  ASSERT_TRUE(WaitForLine("Probe text - Press any key to continue.")) << Pane();
  // Between questions the terminal shows no typed key and waits for no Enter.
  const std::string settings = TerminalSettings();
  EXPECT_TRUE(HasSetting(settings, "-icanon") && HasSetting(settings, "-echo")) << settings;
  SendKeys({"-l", "x"});
  ASSERT_TRUE(WaitForLine("Arrow - Press any key to continue.")) << Pane();
  EXPECT_TRUE(HasLine(Lines(Pane()), "Probe text - after key")) << Pane();
  SendKeys({"Up"});  // several codes at once, one key
  ASSERT_TRUE(WaitForLine("Your answer?")) << Pane();
  EXPECT_TRUE(HasLine(Lines(Pane()), "Arrow - taken")) << Pane();
  SendKeys({"-l", "helo"});
  SendKeys({"BSpace"});  // the terminal's own line editing
  SendKeys({"-l", "lo"});
  SendKeys({"Enter"});
  ASSERT_TRUE(WaitForLine("Echo: [hello]")) << Pane();
  EXPECT_EQ(WaitForFile(scratch / "status"), "status=0\n");
  const std::vector<std::string> lines = Lines(Pane());
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Probe text - after key");
  EXPECT_EQ(lines[1], "Arrow - taken");
  EXPECT_EQ(lines[2], "Your answer? hello");
  EXPECT_EQ(lines[3], "Echo: [hello]");
}

TEST_F(TerminalSession, FindsItsRowsAfterAnAnswerAndAfterScrolling) {
  std::vector<std::string> steps{"clear", "question=Q? ", "text=After the answer - ", "pause", "text=done",
                                 "newline"};
  for (int line = 1; line <= 40; ++line) {  // more than the pane's 30 rows
    steps.push_back("text=line " + std::to_string(line));
    steps.push_back("newline");
  }
  for (const char* step : {"text=Scrolled - ", "pause", "text=done", "newline", "question=End? "}) {
    steps.push_back(step);
  }
  StartProbe(steps);
  ASSERT_TRUE(WaitForLine("Q?")) << Pane();
  SendKeys({"-l", "an answer"});
  SendKeys({"Enter"});
  ASSERT_TRUE(WaitForLine("After the answer - Press any key to continue.")) << Pane();
  SendKeys({"-l", "k"});
  ASSERT_TRUE(WaitForLine("Scrolled - Press any key to continue.")) << Pane();
  SendKeys({"-l", "k"});
  ASSERT_TRUE(WaitForLine("End?")) << Pane();
  const std::vector<std::string> lines = Lines(PaneWithHistory());
  EXPECT_TRUE(HasLine(lines, "Q? an answer")) << PaneWithHistory();
  EXPECT_TRUE(HasLine(lines, "After the answer - done")) << PaneWithHistory();
  EXPECT_TRUE(HasLine(lines, "line 1")) << PaneWithHistory();
  EXPECT_TRUE(HasLine(lines, "Scrolled - done")) << PaneWithHistory();
  SendKeys({"Enter"});
  EXPECT_EQ(WaitForFile(scratch / "status"), "status=0\n");
}

TEST_F(TerminalSession, ASignalLeavesTheTerminalAsItWasFound) {
  struct SignalCase {
    const char* what;
    int signal;
    bool fromKeyboard;  // Ctrl-C typed, else the signal is sent
  };
  const SignalCase cases[] = {{"Ctrl-C", SIGINT, true}, {"SIGTERM", SIGTERM, false}, {"SIGHUP", SIGHUP, false}};
  for (const SignalCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove((scratch / "status").c_str());
    StartProbe({"pid=" + scratch / "pid", "clear", "text=Waiting - ", "pause"});
    ASSERT_TRUE(WaitForLine("Waiting - Press any key to continue.")) << Pane();
    ASSERT_TRUE(HasSetting(TerminalSettings(), "-echo"));
    if (c.fromKeyboard) {
      SendKeys({"C-c"});
    } else {
      kill(std::atoi(FileText(scratch / "pid").c_str()), c.signal);
    }
    EXPECT_EQ(WaitForFile(scratch / "status"), "status=" + std::to_string(128 + c.signal) + "\n");
    const std::string settings = TerminalSettings();
    EXPECT_TRUE(HasSetting(settings, "icanon")) << settings;
    EXPECT_TRUE(HasSetting(settings, "echo")) << settings;
    Tmux({"kill-server"});
    started = false;
  }
}
TEST_F(TerminalSession, EndsWithTheTerminalAsItWasFound) {
  struct EndCase {
    const char* what;
    std::vector<std::string> steps;
    int status;
    std::vector<std::string> shown;
  };
  const EndCase cases[] = {
      {"a normal end", {"clear", "text=Finished", "newline"}, 0, {"Finished"}},
      // Standard error is the same terminal: the message is shown once.
      {"a stop", {"clear", "text=partial", "stop=Stopped here"}, 3, {"partial", "Stopped here", ""}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove((scratch / "status").c_str());
    StartProbe(c.steps);
    EXPECT_EQ(WaitForFile(scratch / "status"), "status=" + std::to_string(c.status) + "\n");
    const std::vector<std::string> lines = Lines(Pane());
    ASSERT_GE(lines.size(), c.shown.size()) << Pane();
    for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(lines[i], c.shown[i]) << Pane();
    const std::string settings = TerminalSettings();
    EXPECT_TRUE(HasSetting(settings, "icanon") && HasSetting(settings, "echo")) << settings;
    Tmux({"kill-server"});
    started = false;
  }
}

// Ctrl-Z needs a shell with job control: the probe runs as a job of an
// interactive shell in the pane, is stopped, and is brought back with fg.
TEST_F(TerminalSession, CtrlZPutsTheTerminalBackUntilTheProgramGoesOn) {
  StartShell();
  std::string command = Quoted(CONSOLE_PROBE);
  for (const char* step : {"clear", "text=Waiting - ", "pause", "text=done", "newline"}) {
    command += " " + Quoted(step);
  }
  SendKeys({"-l", command});
  SendKeys({"Enter"});
  ASSERT_TRUE(WaitForLine("Waiting - Press any key to continue.")) << Pane();
  ASSERT_TRUE(HasSetting(TerminalSettings(), "-echo"));
  SendKeys({"C-z"});
  bool stoppedSane = false;
  for (int attempt = 0; attempt < 200 && !stoppedSane; ++attempt) {
    const std::string settings = TerminalSettings();
    stoppedSane = HasSetting(settings, "icanon") && HasSetting(settings, "echo");
    if (!stoppedSane) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(stoppedSane) << TerminalSettings();
  SendKeys({"-l", "fg"});
  SendKeys({"Enter"});
  bool keyModeAgain = false;
  for (int attempt = 0; attempt < 200 && !keyModeAgain; ++attempt) {
    const std::string settings = TerminalSettings();
    keyModeAgain = HasSetting(settings, "-icanon") && HasSetting(settings, "-echo");
    if (!keyModeAgain) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(keyModeAgain) << TerminalSettings();
  SendKeys({"-l", "k"});
  // The shell wrote on the probe's screen meanwhile; only the probe's text is checked.
  EXPECT_TRUE(WaitForPane([](const std::vector<std::string>& lines) {
    return !lines.empty() && lines[0].starts_with("Waiting - done");
  })) << Pane();
}
}  // namespace
