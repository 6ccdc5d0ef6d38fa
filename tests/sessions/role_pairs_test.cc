// Every pair of roles of one batch run on one file, reached every way a
// user can name one file twice: the same name, another spelling, a symlink
// (also a dangling one, and a chain of them whose end is not made yet), a
// hard link, and a name that neither has made yet. Each pair is refused
// with its one message before anything changes: every file of the scratch
// directory holds the same bytes (and every link the same target) after
// the run as before, and no file is made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/sessions/directory_state.h"
#include "tests/sessions/program_session.h"
#include "tests/sessions/session_records.h"

namespace {
enum class Role { Sample, Beside, Output, Statistics, Page, Printer, FirstJob, SecondJob };

struct RoleRow {
  Role role;
  const char* what;  // in the message
  const char* verb;  // what this role does to the other, when it acts
  int order;         // of what it does to a file: the later one acts
};
constexpr RoleRow Roles[] = {
    {Role::Sample, "sample file", "would be read as", 0},
    {Role::Beside, "result file", "would overwrite", 4},
    {Role::Output, "result file", "would overwrite", 4},
    {Role::Statistics, "statistics file", "would overwrite", 3},
    {Role::Page, "report page", "would overwrite", 5},
    {Role::Printer, "printer's file", "would append to", 2},
    {Role::FirstJob, "PDF print job", "would overwrite", 6},
    {Role::SecondJob, "PDF print job", "would overwrite", 6},
};

enum class Way { SameName, OtherSpelling, Symlink, ChainOfSymlinks, HardLink };
struct WayRow {
  Way way;
  bool fileExists;  // the one file is there before the run
  const char* what;
};
constexpr WayRow Ways[] = {
    {Way::SameName, true, "the same name of a file there"},
    {Way::SameName, false, "the same name of a file not yet made"},
    {Way::OtherSpelling, true, "another spelling of a file there"},
    {Way::OtherSpelling, false, "another spelling of a file not yet made"},
    {Way::Symlink, true, "a symlink to a file there"},
    {Way::Symlink, false, "a dangling symlink"},
    {Way::ChainOfSymlinks, false, "a chain of symlinks to a file not yet made"},
    {Way::HardLink, true, "a hard link"},
};

bool Involves(Role a, Role b, Role role) { return a == role || b == role; }

// The name of a file a pair of roles can both take, from its stem: the
// beside result file's "M_" prefix, a PDF job's ending.
std::string NameFor(Role a, Role b, const std::string& stem) {
  const std::string prefix = Involves(a, b, Role::Beside) ? "M_" : "";
  const std::string ending = Involves(a, b, Role::SecondJob) ? "-2.pdf" : Involves(a, b, Role::FirstJob) ? ".pdf"
                                                                                                        : ".DAT";
  return prefix + stem + ending;
}

// The arguments that give `role` the file `name`, and the sample files the
// role brings.
void GiveRole(Role role, const std::string& name, std::vector<std::string>& options,
              std::vector<std::string>& samples) {
  switch (role) {
    case Role::Sample: samples.push_back(name); break;
    case Role::Beside: {
      const std::size_t prefix = name.find("M_");
      samples.push_back(name.substr(0, prefix) + name.substr(prefix + 2));
      break;
    }
    case Role::Output: options.insert(options.end(), {"--output", name}); break;
    case Role::Statistics: options.insert(options.end(), {"--statistics", name}); break;
    case Role::Page: options.insert(options.end(), {"--report", name}); break;
    case Role::Printer: options.insert(options.end(), {"--printer", name}); break;
    case Role::FirstJob: options.insert(options.end(), {"--printer", name}); break;
    case Role::SecondJob:
      options.insert(options.end(), {"--printer", name.substr(0, name.size() - 6) + ".pdf"});
      break;
  }
}

bool MayMeet(Role a, Role b) {
  const auto both = [&](Role x, Role y) { return (a == x && b == y) || (a == y && b == x); };
  // One result file for the run or one beside each sample file; one printer.
  return !both(Role::Beside, Role::Output) && !both(Role::Printer, Role::FirstJob) &&
         !both(Role::Printer, Role::SecondJob) && !both(Role::FirstJob, Role::SecondJob);
}
}  // namespace

TEST(RolePairs, EveryPairOnOneFileIsRefusedBeforeAnythingChanges) {
  for (std::size_t i = 0; i < std::size(Roles); ++i) {
    for (std::size_t j = i + 1; j < std::size(Roles); ++j) {
      const RoleRow& first = Roles[i];
      const RoleRow& second = Roles[j];
      if (!MayMeet(first.role, second.role)) continue;
      const bool readsIt = Involves(first.role, second.role, Role::Sample);
      for (const WayRow& way : Ways) {
        // A sample file is read, so it is there.
        if (readsIt && !way.fileExists) continue;
        SCOPED_TRACE(std::string(first.what) + " and " + second.what + " as " + way.what);
        ScratchDirectory scratch;
        const std::string file = NameFor(first.role, second.role, "F");
        std::string other = file;
        if (way.fileExists) WriteWholeFile(scratch / file, readsIt ? Record("R00001X") : "earlier bytes\r\n");
        switch (way.way) {
          case Way::SameName: break;
          case Way::OtherSpelling: other = "./" + file; break;
          case Way::Symlink:
            other = NameFor(first.role, second.role, "K");
            ASSERT_EQ(symlink(file.c_str(), (scratch / other).c_str()), 0);
            break;
          case Way::ChainOfSymlinks:
            other = NameFor(first.role, second.role, "C");
            ASSERT_EQ(symlink(NameFor(first.role, second.role, "K").c_str(), (scratch / other).c_str()), 0);
            ASSERT_EQ(symlink(file.c_str(), (scratch / NameFor(first.role, second.role, "K")).c_str()), 0);
            break;
          case Way::HardLink:
            other = NameFor(first.role, second.role, "H");
            ASSERT_EQ(link((scratch / file).c_str(), (scratch / other).c_str()), 0);
            break;
        }
        std::vector<std::string> options, samples;
        GiveRole(first.role, file, options, samples);
        GiveRole(second.role, other, options, samples);
        // Sample files for the roles that bring none, two for a second job.
        if (samples.empty()) samples.push_back("S.PG");
        if (Involves(first.role, second.role, Role::SecondJob) && samples.size() < 2) samples.push_back("T.PG");
        for (const std::string& sample : samples) {
          if (sample != file && sample != other && !std::filesystem::exists(scratch / sample))
            WriteWholeFile(scratch / sample, Record("R00002X"));
        }
        const auto before = DirectoryState(scratch.path);
        SessionRun run;
        run.program = GRAINSIZE_BINARY;
        run.arguments = {"batch", "--method", "mean", "--diameter", "0.8", "--quiet"};
        run.arguments.insert(run.arguments.end(), options.begin(), options.end());
        run.arguments.insert(run.arguments.end(), samples.begin(), samples.end());
        run.directory = scratch.path;
        const SessionOutcome outcome = RunSession(run);
        const bool firstActs = first.order > second.order;
        const RoleRow& acting = firstActs ? first : second;
        const RoleRow& refused = firstActs ? second : first;
        const std::string message = std::string("grainsize batch: The ") + acting.what + " " +
                                    (firstActs ? file : other) + " " + acting.verb + " the " + refused.what + " " +
                                    (firstActs ? other : file) + "\n";
        EXPECT_EQ(DescribeEnd(outcome), "exit 2") << outcome.errors;
        EXPECT_EQ(outcome.errors, message);
        EXPECT_EQ(DirectoryState(scratch.path), before);
      }
    }
  }
}
