// The printer: a file appended to, a command's standard input ("|command"),
// or the print spooler `lp`. One print job per pass; every failure stops the
// program with a message naming the printer.
#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/descriptor_write.h"
#include "platform/ending_signals.h"
#include "platform/output_files.h"
#include "platform/program_stop.h"

namespace {
std::string destination;  // as given; empty is `lp`
int printerFd = -1;
// A file destination stays open from its first job to the program's end:
// its jobs are only bytes appended, and a FIFO's reader sees one stream.
int fileFd = -1;
pid_t printCommand = -1;  // the command reading the job, when there is one

std::string PrinterName() { return destination.empty() ? "lp" : destination; }

bool IsCommand() { return destination.empty() || destination[0] == '|'; }

// The program a command destination runs: the print spooler, or the shell
// that runs "|command".
const char* CommandProgram() { return destination.empty() ? "lp" : "/bin/sh"; }

std::string CannotRunText(int error) {
  return std::string("cannot run ") + CommandProgram() + " (" + std::strerror(error) + ")";
}

std::string FailureText(const std::string& reason) { return "Printer " + PrinterName() + ": " + reason; }

// Forgets the job before reporting, so that the program stop, which ends the
// print job too, finds nothing left to do.
[[noreturn]] void PrinterFailed(const std::string& reason) {
  if (printerFd >= 0) CloseOutput(printerFd);
  if (printerFd == fileFd) fileFd = -1;
  printerFd = -1;
  if (printCommand > 0) {
    int status;
    while (waitpid(printCommand, &status, 0) < 0 && errno == EINTR) {
    }
  }
  printCommand = -1;
  StopProgramAt("", FailureText(reason), 1);
}

// Starts the command with a pipe to its standard input. An exec failure is
// reported back through a second pipe that closes on a successful exec.
void StartCommand() {
  signal(SIGPIPE, SIG_IGN);
  int job[2];
  int report[2];
  if (pipe2(job, O_CLOEXEC) != 0) PrinterFailed(std::strerror(errno));
  if (pipe2(report, O_CLOEXEC) != 0) {
    const int error = errno;
    close(job[0]);
    close(job[1]);
    PrinterFailed(std::strerror(error));
  }
  const pid_t child = fork();
  if (child < 0) {
    const int error = errno;
    close(job[0]);
    close(job[1]);
    close(report[0]);
    close(report[1]);
    PrinterFailed(std::strerror(error));
  }
  if (child == 0) {
    dup2(job[0], STDIN_FILENO);
    // The screen stream stays the program's own: what the command says goes
    // to standard error.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    signal(SIGPIPE, SIG_DFL);
    // A run that ends at a signal ends the job itself, with what it printed.
    if (EndingSignalsAreCaught()) {
      signal(SIGINT, SIG_IGN);
      signal(SIGHUP, SIG_IGN);
    }
    if (destination.empty()) {
      execlp("lp", "lp", "-s", static_cast<char*>(nullptr));
    } else {
      execl("/bin/sh", "sh", "-c", destination.c_str() + 1, static_cast<char*>(nullptr));
    }
    const int error = errno;
    (void)!write(report[1], &error, sizeof error);
    _exit(127);
  }
  close(job[0]);
  close(report[1]);
  printerFd = job[1];
  printCommand = child;
  int error = 0;
  ssize_t n;
  do {
    n = read(report[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  if (n == static_cast<ssize_t>(sizeof error)) {
    PrinterFailed(CannotRunText(error));
  }
}

// The printer's file opened for appending under the run's lock
// (platform/output_files.h), made empty when it does not exist; -1 and the
// reason when it cannot be.
int OpenFile(std::string& error) {
  const int fd = open(destination.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    error = std::strerror(errno);
    return -1;
  }
  return LockOutput(fd, error) ? fd : -1;
}

void Open() {
  if (IsCommand()) {
    StartCommand();
    return;
  }
  signal(SIGXFSZ, SIG_IGN);  // a file-size limit fails the write, with its message
  std::string error;
  if (fileFd < 0) fileFd = OpenFile(error);
  if (fileFd < 0) PrinterFailed(error);
  printerFd = fileFd;
}

// Whether `program` is found as exec finds it: a name with a "/" as it
// stands, any other in the directories of the search path (PATH, or the
// system's own when it is not set). Returns 0, or the errno exec would give.
int FindProgram(const std::string& program) {
  auto runnable = [](const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return errno;
    if (!S_ISREG(status.st_mode) || access(path.c_str(), X_OK) != 0) return EACCES;
    return 0;
  };
  if (program.find('/') != std::string::npos) return runnable(program);
  const char* path = std::getenv("PATH");
  const std::string directories = path ? path : "/bin:/usr/bin";
  int failure = ENOENT;
  for (std::size_t start = 0;;) {
    const std::size_t colon = directories.find(':', start);
    const std::string_view directory =
        std::string_view(directories).substr(start, colon == std::string::npos ? colon : colon - start);
    // An empty entry of the search path is the working directory.
    const int found = runnable((directory.empty() ? std::string(".") : std::string(directory)) + "/" + program);
    if (found == 0) return 0;
    if (found == EACCES) failure = EACCES;  // as exec says when only an unrunnable one is there
    if (colon == std::string::npos) return failure;
    start = colon + 1;
  }
}

// The command's verdict on the job, once it has read all of it.
void WaitForCommand() {
  int status = 0;
  pid_t waited;
  do {
    waited = waitpid(printCommand, &status, 0);
  } while (waited < 0 && errno == EINTR);
  printCommand = -1;
  if (waited < 0) PrinterFailed(std::strerror(errno));
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    PrinterFailed("the print command ended with status " + std::to_string(WEXITSTATUS(status)));
  }
  if (WIFSIGNALED(status)) {
    PrinterFailed("the print command was ended by signal " + std::to_string(WTERMSIG(status)));
  }
}
void Send(std::string_view bytes) {
  const int failure = WriteAllBytes(printerFd, bytes);
  if (failure == EPIPE && IsCommand()) {
    // The command has gone: its exit status says more than the broken pipe.
    CloseOutput(printerFd);
    printerFd = -1;
    if (printCommand > 0) WaitForCommand();
    PrinterFailed("the print command stopped reading (" + std::string(std::strerror(EPIPE)) + ")");
  }
  if (failure != 0) PrinterFailed(std::strerror(failure));
}

}  // namespace

void PrinterSetDestination(const std::string& newDestination) { destination = newDestination; }

std::string PrinterProblem() {
  if (IsCommand()) {
    if (const int error = FindProgram(CommandProgram())) return FailureText(CannotRunText(error));
    return "";
  }
  // A FIFO or a device is opened only for the job: the open of a FIFO waits
  // for its reader, who would see the check's close as the end.
  struct stat status {};
  if (stat(destination.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
    return access(destination.c_str(), W_OK) == 0 ? "" : FailureText(std::strerror(errno));
  // The file is held from here to the run's end, so that no other run
  // writes or reads it in the meantime.
  std::string error;
  const int fd = OpenFile(error);
  if (fd < 0) return FailureText(error);
  HoldOutputFile(fd);
  CloseOutput(fd);
  return "";
}

void PrinterCheck() {
  if (const std::string problem = PrinterProblem(); !problem.empty()) StopProgram(problem, 1);
}

std::string PrinterFile() { return IsCommand() ? "" : destination; }

void PrinterOpen() {
  if (printerFd < 0) Open();
}

void PrinterSend(std::string_view bytes) {
  if (printerFd >= 0 && !bytes.empty()) Send(bytes);
}

void PrinterClose() {
  if (printerFd < 0) return;
  const int fd = printerFd;
  printerFd = -1;
  if (fd == fileFd) return;
  if (close(fd) != 0 && errno != EINTR) {
    const int error = errno;
    if (printCommand > 0) WaitForCommand();
    PrinterFailed(std::strerror(error));
  }
  if (printCommand > 0) WaitForCommand();
}
