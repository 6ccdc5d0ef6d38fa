// Two runs at once, as two real processes, for every pair of roles: while a
// first run holds its files (its sample file read under a shared lock, each
// output under an exclusive one), a second run that would write any of
// them, in any role, or read one of its outputs, is refused with "File is
// in use by another run" before it changes anything; two runs may read one
// sample file. The first run, let go on, ends with the files a run alone
// would have written. Batch against batch, the dialogue against the batch
// and the batch against the dialogue.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "tests/sessions/open_files.h"
#include "tests/sessions/program_session.h"
#include "tests/sessions/promises.h"
#include "tests/sessions/session_records.h"

namespace {
std::string ManyRecords(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += Record("R" + std::to_string(100000 + i));
  return bytes;
}

SessionRun BatchRun(const ScratchDirectory& scratch, const std::vector<std::string>& arguments) {
  SessionRun run = MeanBatchRun(scratch, arguments);
  run.timeoutSeconds = 60;
  return run;
}

enum class Role { Sample, Result, Statistics, Page, PrinterFile, PrintJob };
constexpr Role AllRoles[] = {Role::Sample, Role::Result, Role::Statistics, Role::Page, Role::PrinterFile,
                             Role::PrintJob};
const char* NameOf(Role role) {
  switch (role) {
    case Role::Sample: return "sample file";
    case Role::Result: return "result file";
    case Role::Statistics: return "statistics file";
    case Role::Page: return "report page";
    case Role::PrinterFile: return "printer's file";
    case Role::PrintJob: return "PDF print job";
  }
  return "";
}

bool EndsWithPdf(const std::string& name) { return name.size() > 4 && name.substr(name.size() - 4) == ".pdf"; }

// The name the second run gives `file` in `role`: the file itself, or a
// symlink to it where the role wants a name of the other kind (a PDF job's
// ".pdf", a printer's file that is no PDF).
std::string NameInRole(const ScratchDirectory& scratch, Role role, const std::string& file) {
  const bool wantsPdf = role == Role::PrintJob;
  if (role != Role::PrinterFile && !wantsPdf) return file;
  if (wantsPdf == EndsWithPdf(file)) return file;
  const std::string link = wantsPdf ? "TO-" + file + ".pdf" : "TO-" + file + ".PRN";
  if (!std::filesystem::is_symlink(scratch / link)) symlink(file.c_str(), (scratch / link).c_str());
  return link;
}

// The second run, a batch, with `file` in `role`: its arguments and the
// refusal expected (the line and the exit).
struct SecondRun {
  std::vector<std::string> arguments;
  std::string refusal;
  const char* end;
};
SecondRun BatchInRole(const ScratchDirectory& scratch, Role role, const std::string& file) {
  const std::string name = NameInRole(scratch, role, file);
  const std::string inUse = ": File is in use by another run\n";
  switch (role) {
    case Role::Sample: return {{"--output", "-", name}, "grainsize: " + name + inUse, "exit 1"};
    case Role::Result: return {{"--output", name, "T.PG"}, "grainsize batch: --output " + name + inUse, "exit 2"};
    case Role::Statistics:
      return {{"--statistics", name, "--output", "-", "T.PG"}, "grainsize batch: --statistics " + name + inUse,
              "exit 2"};
    case Role::Page:
      return {{"--report", name, "--output", "-", "T.PG"}, "grainsize batch: --report " + name + inUse, "exit 2"};
    case Role::PrinterFile:
    case Role::PrintJob:
      return {{"--printer", name, "--output", "-", "T.PG"}, "grainsize batch: Printer " + name + inUse, "exit 2"};
  }
  return {};
}

// The second run, the dialogue, with `file` in `role` (a name of this
// system where it types one): its answers and options, and its refusal.
struct SecondDialogue {
  std::string script;
  std::vector<std::string> options;
  std::string refusal;
};
SecondDialogue DialogueInRole(const ScratchDirectory& scratch, Role role, const std::string& file) {
  const std::string name = NameInRole(scratch, role, file);
  const std::string path = scratch / name;
  const std::string inUse = ": File is in use by another run\n";
  const std::string plain = "n\nm\n0.8\n\n\n\nT.PG\n\n\n\nn\nq\n";
  const std::string printed = "y\nm\n0.8\n\n\n\nT.PG\n\n\n\nn\nq\n";
  switch (role) {
    case Role::Sample: return {"n\nm\n0.8\n\n\n\n" + name + "\n\n\n\nn\nq\n", {}, "File is in use by another run\n"};
    case Role::Result:
      return {"n\nm\n0.8\n\n\n\nT.PG\n\n\n" + path + "\nn\nq\n", {}, "File is in use by another run\n"};
    case Role::Statistics: return {plain, {"--statistics", path}, "Statistics file " + path + inUse};
    case Role::Page: return {plain, {"--report", path}, "Report " + path + inUse};
    case Role::PrinterFile:
    case Role::PrintJob: return {printed, {"--printer", path}, "Printer " + path + inUse};
  }
  return {};
}

// A first run holding files in roles, started in the background and let go
// on by `release`; what it ended with.
struct FirstRun {
  std::vector<std::pair<Role, std::string>> files;  // the files it holds, by role
  std::future<SessionOutcome> outcome;
  std::function<void()> release;
};

const std::string ReadyPrinter = "|touch READY; while [ ! -e GO ]; do sleep 0.02; done; cat >/dev/null";

// The batch run that holds a sample file, a result file, a statistics file
// and a page (which was there before it), printing to a command that waits
// before it reads, so that the run waits in its first records.
void StartBatchWithItsPage(const ScratchDirectory& scratch, FirstRun& first) {
  WriteWholeFile(scratch / "PAGE.HTM", "<p>an earlier page</p>");
  first.files = {{Role::Sample, "S.PG"}, {Role::Result, "OUT.CSV"}, {Role::Statistics, "ST.CSV"},
                 {Role::Page, "PAGE.HTM"}};
  first.outcome = std::async(std::launch::async, [&scratch] {
    return RunSession(BatchRun(scratch, {"--output", "OUT.CSV", "--statistics", "ST.CSV", "--report", "PAGE.HTM",
                                         "--printer", ReadyPrinter, "S.PG"}));
  });
  for (int tries = 0; tries < 2000 && !std::filesystem::exists(scratch / "READY"); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  first.release = [&scratch] { WriteWholeFile(scratch / "GO", ""); };
}

// Everything a FIFO is sent until its writer closes it.
std::future<std::string> ReadFifo(const std::string& path) {
  return std::async(std::launch::async, [path] {
    const int fd = open(path.c_str(), O_RDONLY);
    std::string bytes;
    char block[65536];
    for (ssize_t n; fd >= 0 && (n = read(fd, block, sizeof block)) > 0;)
      bytes.append(block, static_cast<std::size_t>(n));
    if (fd >= 0) close(fd);
    return bytes;
  });
}

// The batch run that holds its printer's file, or its PDF print job (which
// was there before it), and waits for the reader of its statistics FIFO.
void StartBatchWithItsPrinter(const ScratchDirectory& scratch, FirstRun& first, bool pdf) {
  mkfifo((scratch / "FIFO").c_str(), 0666);
  const std::string printer = pdf ? "JOB.pdf" : "PRN.TXT";
  if (pdf) WriteWholeFile(scratch / printer, "%PDF an earlier job");
  first.files = {{Role::Sample, "S.PG"}, {Role::Result, "OUT.CSV"},
                 {pdf ? Role::PrintJob : Role::PrinterFile, printer}};
  first.outcome = std::async(std::launch::async, [&scratch, printer] {
    return RunSession(BatchRun(scratch, {"--output", "OUT.CSV", "--printer", printer, "--statistics", "FIFO", "S.PG"}));
  });
  WaitUntilOpen(scratch / "S.PG");
  auto statistics = std::make_shared<std::future<std::string>>();
  first.release = [&scratch, statistics] { *statistics = ReadFifo(scratch / "FIFO"); };
}

// The dialogue, printing to its printer's file and writing a statistics
// file and a page (there before it), waiting at its pause question.
struct Dialogue {
  pid_t pid = -1;
  int answers = -1;
};
void StartDialogue(const ScratchDirectory& scratch, FirstRun& first) {
  WriteWholeFile(scratch / "PAGE.HTM", "<p>an earlier page</p>");
  first.files = {{Role::Sample, "S.PG"}, {Role::Result, "OUT.CSV"}, {Role::Statistics, "ST.CSV"},
                 {Role::Page, "PAGE.HTM"}, {Role::PrinterFile, "PRN.TXT"}};
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  auto dialogue = std::make_shared<Dialogue>();
  dialogue->pid = fork();
  if (dialogue->pid == 0) {
    dup2(ends[0], STDIN_FILENO);
    const int screen = open((scratch / "first.screen").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    dup2(screen, STDOUT_FILENO);
    dup2(screen, STDERR_FILENO);
    close(ends[1]);
    if (chdir(scratch.path.c_str()) != 0) _exit(126);
    const std::string drive = "C=" + scratch.path;
    execl(GRAINSIZE_BINARY, GRAINSIZE_BINARY, "--drive", drive.c_str(), "--printer", "PRN.TXT", "--statistics",
          "ST.CSV", "--report", "PAGE.HTM", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ends[0]);
  dialogue->answers = ends[1];
  const std::string start = "y\nm\n0.8\n\n\n\nS.PG\n\n\nOUT.CSV\n";
  (void)!write(dialogue->answers, start.data(), start.size());
  for (int tries = 0; tries < 2000; ++tries) {
    if (ReadWholeFile(scratch / "first.screen").find("examine the data for each record?") != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  first.release = [dialogue] {
    const std::string rest = "n\nq\n";
    (void)!write(dialogue->answers, rest.data(), rest.size());
    close(dialogue->answers);
  };
  first.outcome = std::async(std::launch::deferred, [dialogue] {
    SessionOutcome outcome;
    int status = 0;
    waitpid(dialogue->pid, &status, 0);
    outcome.exited = WIFEXITED(status);
    outcome.status = WEXITSTATUS(status);
    return outcome;
  });
}

// The second runs, one per role on each file the first holds, against the
// first's files; then the first let go on, and its files as a run alone
// writes them.
void ExpectEverySecondRunRefused(const ScratchDirectory& scratch, FirstRun& first, bool secondIsDialogue) {
  WriteWholeFile(scratch / "T.PG", Record("T000001X"));
  for (const auto& [held, file] : first.files) {
    for (const Role role : AllRoles) {
      SCOPED_TRACE("the first run's " + std::string(NameOf(held)) + " " + file + " as the second run's " +
                   NameOf(role));
      const std::string before = ReadWholeFile(scratch / file);
      const bool bothRead = held == Role::Sample && role == Role::Sample;
      if (secondIsDialogue) {
        const SecondDialogue second = DialogueInRole(scratch, role, file);
        const SessionOutcome outcome = RunGrainsize(scratch, second.script, second.options);
        if (bothRead) {
          EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
        } else {
          EXPECT_EQ(DescribeEnd(outcome), "exit 1");
          EXPECT_EQ(outcome.errors, second.refusal);
        }
      } else {
        const SecondRun second = BatchInRole(scratch, role, file);
        const SessionOutcome outcome = RunSession(BatchRun(scratch, second.arguments));
        if (bothRead) {
          EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
        } else {
          // A sample file that cannot be read costs its file, whose summary follows.
          EXPECT_EQ(DescribeEnd(outcome), second.end);
          EXPECT_TRUE(outcome.errors.starts_with(second.refusal)) << outcome.errors;
        }
      }
      if (held == Role::Sample || held == Role::Page || held == Role::PrintJob) {
        EXPECT_EQ(ReadWholeFile(scratch / file), before);
      }
    }
  }
  first.release();
  const SessionOutcome outcome = first.outcome.get();
  EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
}

const std::string Samples = ManyRecords(300);

// What a run alone makes of the same files (its statistics to a regular
// file), to hold the first run's files against.
void ExpectFilesOfARunAlone(const ScratchDirectory& scratch, const std::vector<std::string>& arguments,
                            const std::vector<std::string>& compared) {
  ScratchDirectory alone;
  WriteWholeFile(alone / "S.PG", Samples);
  std::vector<std::string> withoutFifo = arguments;
  std::replace(withoutFifo.begin(), withoutFifo.end(), std::string("FIFO"), std::string("ST.CSV"));
  const SessionOutcome outcome = RunSession(BatchRun(alone, withoutFifo));
  ASSERT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  for (const std::string& file : compared)
    EXPECT_EQ(ReadWholeFile(scratch / file), ReadWholeFile(alone / file)) << file;
}
}  // namespace

TEST(TwoRuns, ASecondBatchRunNeverTouchesTheFilesOfAFirstOne) {
  {
    SCOPED_TRACE("a first run with its page");
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", Samples);
    FirstRun first;
    StartBatchWithItsPage(scratch, first);
    ExpectEverySecondRunRefused(scratch, first, false);
    EXPECT_EQ(WholeResultLines(scratch / "OUT.CSV").size(), 300u);
    EXPECT_EQ(CrLfLines(ReadWholeFile(scratch / "ST.CSV")).size(), 301u);
    EXPECT_TRUE(ReadWholeFile(scratch / "PAGE.HTM").ends_with("</html>\n"));
    EXPECT_EQ(ReadWholeFile(scratch / "S.PG"), Samples);
  }
  for (const bool pdf : {false, true}) {
    SCOPED_TRACE(pdf ? "a first run with its PDF print job" : "a first run with its printer's file");
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", Samples);
    FirstRun first;
    StartBatchWithItsPrinter(scratch, first, pdf);
    ExpectEverySecondRunRefused(scratch, first, false);
    const std::string printer = pdf ? "JOB.pdf" : "PRN.TXT";
    ExpectFilesOfARunAlone(scratch, {"--output", "OUT.CSV", "--printer", printer, "--statistics", "FIFO", "S.PG"},
                           pdf ? std::vector<std::string>{"OUT.CSV"} : std::vector<std::string>{"OUT.CSV", printer});
    if (pdf) {
      EXPECT_TRUE(ReadWholeFile(scratch / printer).starts_with("%PDF-"));
    }
  }
}

TEST(TwoRuns, TheDialogueAndTheBatchNeverTouchEachOthersFiles) {
  {
    SCOPED_TRACE("the dialogue first");
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", Samples);
    FirstRun first;
    StartDialogue(scratch, first);
    ExpectEverySecondRunRefused(scratch, first, false);
    EXPECT_EQ(WholeResultLines(scratch / "OUT.CSV").size(), 300u);
    EXPECT_EQ(CrLfLines(ReadWholeFile(scratch / "ST.CSV")).size(), 301u);
    EXPECT_TRUE(ReadWholeFile(scratch / "PAGE.HTM").ends_with("</html>\n"));
  }
  {
    SCOPED_TRACE("the batch first");
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", Samples);
    FirstRun first;
    StartBatchWithItsPage(scratch, first);
    ExpectEverySecondRunRefused(scratch, first, true);
    EXPECT_EQ(WholeResultLines(scratch / "OUT.CSV").size(), 300u);
    EXPECT_EQ(CrLfLines(ReadWholeFile(scratch / "ST.CSV")).size(), 301u);
  }
}
