// Runs a program with a script on standard input and captures what it shows.
#include "tests/driver/session_driver.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

// Starts the program in a child process with three pipes as its standard streams, then serves them
// all from one poll loop until output and errors are closed or the time is up. Feeding and reading
// in the same loop keeps both sides from blocking on a full pipe. Afterwards the child is reaped,
// which gives its status, and the caller's SIGPIPE handling is restored.
extern char** environ;

namespace {
struct Pipes {
  int input[2] = {-1, -1};
  int output[2] = {-1, -1};
  int errors[2] = {-1, -1};
};

// The -1 marks the descriptor as closed for later calls, for the loop's condition and for poll,
// which skips negative descriptors.
void CloseIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// The inherited environment with `extra` added; an extra NAME= replaces the inherited one.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    // The name keeps its "=", so an extra PATH= does not replace PATHS=.
    const std::string_view name = text.substr(0, text.find('=') + 1);
    bool replaced = false;
    for (const std::string& more : extra) replaced = replaced || more.starts_with(name);
    if (!replaced) result.emplace_back(text);
  }
  result.insert(result.end(), extra.begin(), extra.end());
  return result;
}

// The pointers refer into `texts`, which must stay alive and unchanged while they are used. The
// closing null is what execve requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

[[noreturn]] void RunChild(const SessionRun& run, Pipes& pipes, std::vector<char*>& argv,
                           std::vector<char*>& envp) {
  // A process group of its own lets a timeout kill the program's children too.
  setpgid(0, 0);
  dup2(pipes.input[0], STDIN_FILENO);
  dup2(pipes.output[1], STDOUT_FILENO);
  dup2(pipes.errors[1], STDERR_FILENO);
  // An ignored signal stays ignored across exec, so the default is set explicitly.
  signal(SIGPIPE, SIG_DFL);
  if (!run.directory.empty() && chdir(run.directory.c_str()) != 0) {
    const std::string message = "session driver: cannot enter " + run.directory + "\n";
    (void)!write(STDERR_FILENO, message.data(), message.size());
    _exit(127);
  }
  execve(run.program.c_str(), argv.data(), envp.data());
  const std::string message = "session driver: cannot run " + run.program + ": " + std::strerror(errno) + "\n";
  (void)!write(STDERR_FILENO, message.data(), message.size());
  _exit(127);
}

bool ReadInto(int& fd, std::string& into) {
  char buffer[8192];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) {
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  // An interrupted or empty read leaves the pipe open; end of file and other errors close it.
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  CloseIfOpen(fd);
  return false;
}
}  // namespace

SessionOutcome RunSession(const SessionRun& run) {
  SessionOutcome outcome;
  Pipes pipes;
  // Close-on-exec keeps the spare pipe ends out of the program; the copies made by dup2 don't
  // inherit the flag. Otherwise the program would hold the writing end of its own input and never
  // see it end.
  if (pipe2(pipes.input, O_CLOEXEC) != 0 || pipe2(pipes.output, O_CLOEXEC) != 0 ||
      pipe2(pipes.errors, O_CLOEXEC) != 0) {
    outcome.failure = std::string("pipe: ") + std::strerror(errno);
    return outcome;
  }
  std::vector<std::string> argvTexts{run.program};
  argvTexts.insert(argvTexts.end(), run.arguments.begin(), run.arguments.end());
  std::vector<std::string> envTexts = Environment(run.environment);
  std::vector<char*> argv = Pointers(argvTexts);
  std::vector<char*> envp = Pointers(envTexts);

  const pid_t child = fork();
  if (child < 0) {
    outcome.failure = std::string("fork: ") + std::strerror(errno);
    return outcome;
  }
  if (child == 0) RunChild(run, pipes, argv, envp);
  // Parent and child both set the group, so it exists whichever runs first.
  setpgid(child, child);
  CloseIfOpen(pipes.input[0]);
  // While the parent held these writing ends, the reads would never reach end of file.
  CloseIfOpen(pipes.output[1]);
  CloseIfOpen(pipes.errors[1]);
  fcntl(pipes.input[1], F_SETFL, O_NONBLOCK);
  // The driver must see a finished program's EPIPE, not die of it.
  struct sigaction ignore {};
  struct sigaction before {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &before);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.timeoutSeconds);
  std::size_t typed = 0;
  bool signalled = false;
  int& in = pipes.input[1];
  int& out = pipes.output[0];
  int& err = pipes.errors[0];
  // The loop touches the input only while script is left, so an empty one has to be closed here.
  if (run.script.empty() && !run.keepInputOpen) CloseIfOpen(in);
  while (out >= 0 || err >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      outcome.timedOut = true;
      break;
    }
    struct pollfd watched[3] = {{out, POLLIN, 0}, {err, POLLIN, 0},
                                {typed < run.script.size() ? in : -1, POLLOUT, 0}};
    const int ready = poll(watched, 3, static_cast<int>(left.count()));
    if (ready < 0 && errno != EINTR) break;
    if (watched[0].revents) ReadInto(out, outcome.screen);
    if (watched[1].revents) ReadInto(err, outcome.errors);
    if (watched[2].revents & (POLLOUT | POLLERR | POLLHUP)) {
      const ssize_t n = write(in, run.script.data() + typed, run.script.size() - typed);
      if (n > 0) typed += static_cast<std::size_t>(n);
      // After a failure such as EPIPE the rest of the script counts as typed, which ends the
      // writing but not the reading.
      if (n < 0 && errno != EAGAIN && errno != EINTR) typed = run.script.size();
      if (typed == run.script.size() && !run.keepInputOpen) CloseIfOpen(in);
    }
    // Searches all the output so far, so a text split between two reads is found too.
    if (!signalled && run.signal != 0 && !run.signalWhenShown.empty() &&
        outcome.screen.find(run.signalWhenShown) != std::string::npos) {
      kill(child, run.signal);
      signalled = true;
    }
  }
  int status = 0;
  if (outcome.timedOut) {
    // A negative number addresses the whole group.
    kill(-child, SIGKILL);
    kill(child, SIGKILL);
  } else {
    // The output is closed; the program should end soon after.
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= deadline) {
        outcome.timedOut = true;
        kill(-child, SIGKILL);
        kill(child, SIGKILL);
        break;
      }
      usleep(10000);
    }
  }
  // WNOHANG has not reaped a child that was killed, so it is collected here.
  if (outcome.timedOut) waitpid(child, &status, 0);
  CloseIfOpen(in);
  CloseIfOpen(out);
  CloseIfOpen(err);
  sigaction(SIGPIPE, &before, nullptr);
  if (!outcome.timedOut) {
    outcome.exited = WIFEXITED(status);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
  return outcome;
}

std::string DescribeEnd(const SessionOutcome& outcome) {
  if (!outcome.failure.empty()) return "not run: " + outcome.failure;
  if (outcome.timedOut) return "timed out";
  if (outcome.exited) return "exit " + std::to_string(outcome.status);
  return "signal " + std::to_string(outcome.signal);
}
