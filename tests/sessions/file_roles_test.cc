// One file, one role, through the real program: a printer's file, a result
// file, a statistics file and a sample file that are one file under two
// names are refused before either is touched; a printer that cannot be used
// stops the pass before any file is changed; names stay on their drive.
// Every file involved holds the same bytes after the refusal as before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/sessions/program_session.h"
#include "tests/sessions/session_records.h"
#include "tests/sessions/promises.h"

namespace {
// Whether the screen ends with the message, which may wrap at column 80
// (the screen's lines joined, so a wrapped line reads whole again).
bool ScreenEndsWith(const SessionOutcome& outcome, const std::string& message) {
  const ScreenLines screen = InterpretScreen(outcome.screen);
  std::string last;
  for (const std::string& line : screen.lines) last += line;
  while (!last.empty() && last.back() == ' ') last.pop_back();
  return last.ends_with(message);
}

// Printing on, Mean, 0.8 micron, the key, drive and path defaults, the file
// and its first record; then the disk question.
const std::string PrintedStart = "y\nm\n0.8\n\n\n\nS.PG\nAHE001\n\n";

// The bytes of every file of a directory, by name, to hold a run's files
// against what they were before it.
std::map<std::string, std::string> FilesOf(const std::string& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    if (entry.is_regular_file()) files[entry.path().filename()] = ReadWholeFile(entry.path());
  return files;
}

// A scratch directory with the sample file, an earlier result file and a
// printer's file that holds earlier reports.
struct LabFiles {
  ScratchDirectory scratch;
  LabFiles() {
    WriteWholeFile(scratch / "S.PG", Record("AHE001") + Record("AHE002"));
    WriteWholeFile(scratch / "M_S.PG", "Lab Number,an earlier run\r\nAHE000,$\r\n");
    WriteWholeFile(scratch / "PRINTER.PRN", "reports printed last week\r\n\f");
  }
};

TEST(FileRoles, TheResultFileIsNeverThePrintersFile) {
  struct RoleCase {
    const char* what;
    std::string printer;  // --printer, {dir} the scratch directory
    std::string result;   // the typed result name
  };
  const RoleCase cases[] = {
      {"a name of this system", "{dir}/PRINTER.PRN", "{dir}/PRINTER.PRN"},
      {"a DOS name of another case", "{dir}/PRINTER.PRN", "c:\\printer.prn"},
      {"a printer that is a symlink to the result file", "{dir}/LINK.PRN", "M_S.PG"},
      {"a printer that is a hard link of the result file", "{dir}/HARD.PRN", "C:\\M_S.PG"},
      {"a printer's file that does not exist yet", "{dir}/NEW.PRN", "NEW.PRN"},
  };
  for (const RoleCase& c : cases) {
    SCOPED_TRACE(c.what);
    LabFiles lab;
    const std::string& dir = lab.scratch.path;
    std::filesystem::create_symlink(dir + "/M_S.PG", dir + "/LINK.PRN");
    std::filesystem::create_hard_link(dir + "/M_S.PG", dir + "/HARD.PRN");
    std::string printer = c.printer;
    printer.replace(0, 5, dir);
    std::string result = c.result;
    if (result.starts_with("{dir}")) result.replace(0, 5, dir);
    const bool newPrinter = !std::filesystem::exists(printer);
    const std::map<std::string, std::string> before = FilesOf(dir);
    const SessionOutcome outcome = RunGrainsize(lab.scratch, PrintedStart + result + "\nn\nq\n", {"--printer", printer});
    const std::string message = "The result file " + result + " would overwrite the printer's file " + printer;
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
    EXPECT_TRUE(ScreenEndsWith(outcome, message)) << ScreenText(outcome.screen);
    EXPECT_EQ(outcome.errors, message + "\n");
    std::map<std::string, std::string> after = FilesOf(dir);
    // The printer's check makes the printer's file it will append to.
    if (newPrinter) {
      EXPECT_EQ(after["NEW.PRN"], "");
    }
    after.erase("NEW.PRN");
    EXPECT_EQ(after, before);
  }
}

TEST(FileRoles, TheStatisticsFileIsNeverThePrintersFile) {
  LabFiles lab;
  const std::string printer = lab.scratch / "PRINTER.PRN";
  const std::map<std::string, std::string> before = FilesOf(lab.scratch.path);
  const SessionOutcome outcome =
      RunGrainsize(lab.scratch, PrintedStart + "\nn\nq\n", {"--printer", printer, "--statistics", printer});
  const std::string message = "The statistics file " + printer + " would overwrite the printer's file " + printer;
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  EXPECT_TRUE(ScreenEndsWith(outcome, message)) << ScreenText(outcome.screen);
  EXPECT_EQ(outcome.errors, message + "\n");
  EXPECT_EQ(FilesOf(lab.scratch.path), before);
}

// The printer is checked at the start of the pass: a printer that cannot be
// used stops it right after the options, before the file dialogue, and the
// result file of an earlier run keeps its lines.
TEST(FileRoles, AnUnusablePrinterStopsThePassBeforeAnyFileChanges) {
  struct PrinterCase {
    const char* what;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string message;
  };
  LabFiles lab;
  std::filesystem::create_directory(lab.scratch / "EMPTY");
  const PrinterCase cases[] = {
      {"a file in a directory that does not exist", {"--printer", "/nonexistent/p.txt"}, {},
       "Printer /nonexistent/p.txt: No such file or directory"},
      {"a directory as the file", {"--printer", lab.scratch / "EMPTY"}, {},
       "Printer " + lab.scratch / "EMPTY" + ": Is a directory"},
      {"no lp on the search path", {"--printer", ""}, {"PATH=" + lab.scratch / "EMPTY"},
       "Printer lp: cannot run lp (No such file or directory)"},
  };
  const std::map<std::string, std::string> before = FilesOf(lab.scratch.path);
  for (const PrinterCase& c : cases) {
    SCOPED_TRACE(c.what);
    SessionRun run;
    run.program = GRAINSIZE_BINARY;
    run.arguments = {"--drive", "C=" + lab.scratch.path};
    // The default printer is lp: no --printer at all.
    if (!c.arguments[1].empty()) run.arguments.insert(run.arguments.end(), c.arguments.begin(), c.arguments.end());
    run.directory = lab.scratch.path;
    run.environment = c.environment;
    run.script = PrintedStart + "\nn\nq\n";
    const SessionOutcome outcome = RunSession(run);
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
    EXPECT_EQ(LastScreenLine(outcome), c.message);
    EXPECT_EQ(outcome.errors, c.message + "\n");
    EXPECT_EQ(ScreenText(outcome.screen).find("Enter Drive Letter"), std::string::npos);
    EXPECT_EQ(FilesOf(lab.scratch.path), before);
  }
}

// A printer's file that is the sample file is refused once the sample file
// is open, before the result file is cut.
TEST(FileRoles, ThePrintersFileIsNeverTheSampleFile) {
  LabFiles lab;
  const std::map<std::string, std::string> before = FilesOf(lab.scratch.path);
  const SessionOutcome outcome =
      RunGrainsize(lab.scratch, PrintedStart + "\nn\nq\n", {"--printer", lab.scratch / "S.PG"});
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  EXPECT_EQ(outcome.errors,
            "The printer's file " + lab.scratch / "S.PG" + " would append to the sample file C:\\S.PG\n");
  EXPECT_EQ(ScreenText(outcome.screen).find("Output Filename"), std::string::npos);
  EXPECT_EQ(FilesOf(lab.scratch.path), before);
}

// Drive C: mapped to a directory below the working directory: ".." never
// climbs out of it, and a bare name is on it too, as the default result
// name and the file dialogue are.
TEST(FileRoles, ResultNamesStayOnTheirDrive) {
  const struct {
    const char* typed;
    const char* made;  // below C:'s directory
  } cases[] = {
      {"C:\\..\\..\\..\\OUT.CSV", "OUT.CSV"},
      {"..\\OUT.CSV", "OUT.CSV"},
      {"out.csv", "out.csv"},
      {"SUB\\..\\..\\OUT.CSV", "OUT.CSV"},
      {"\\SUB\\OUT.CSV", "SUB/OUT.CSV"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScratchDirectory scratch;
    const std::string drive = scratch / "C";
    std::filesystem::create_directories(drive + "/SUB");
    WriteWholeFile(drive + "/S.PG", Record("AHE001"));
    SessionRun run;
    run.program = GRAINSIZE_BINARY;
    run.arguments = {"--drive", "C=" + drive};
    run.directory = scratch.path;
    run.script = "n\nm\n0.8\n\n\n\nS.PG\nAHE001\n\n" + std::string(c.typed) + "\nn\nq\n";
    const SessionOutcome outcome = RunSession(run);
    EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
    EXPECT_EQ(WholeResultLines(drive + "/" + c.made).size(), 1u);
    std::vector<std::string> outside;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path))
      if (entry.path().filename() != "C") outside.push_back(entry.path().filename());
    EXPECT_TRUE(outside.empty()) << outside[0];
  }
}
}  // namespace

// The report page is written over its file at the end of each pass and at a
// stop: named as another file of the pass (the sample file, directly or
// through a link; the result file; the printer's file; the statistics
// file), the pass stops before it changes anything, and the stop does not
// write the page over that file either.
TEST(FileRoles, TheReportPageIsNeverAnotherFileOfThePass) {
  const std::string plain = "n\nm\n0.8\n\n\n\nS.PG\nAHE001\n\n";
  const struct {
    const char* what;
    std::string report;  // {dir} the scratch directory
    std::vector<std::string> more;  // other options
    std::string answers;
    std::string message;
  } cases[] = {
      {"the sample file", "{dir}/S.PG", {}, plain + "\nn\n\n",
       "The report page {dir}/S.PG would overwrite the sample file C:\\S.PG"},
      {"a link to the sample file", "{dir}/LINK.HTML", {}, plain + "\nn\n\n",
       "The report page {dir}/LINK.HTML would overwrite the sample file C:\\S.PG"},
      {"the result file", "{dir}/PAGE.HTML", {}, plain + "{dir}/PAGE.HTML\nn\n\n",
       "The report page {dir}/PAGE.HTML would overwrite the result file {dir}/PAGE.HTML"},
      {"the printer's file", "{dir}/PRINTER.PRN", {"--printer", "{dir}/PRINTER.PRN"}, PrintedStart + "\nn\n\n",
       "The report page {dir}/PRINTER.PRN would overwrite the printer's file {dir}/PRINTER.PRN"},
      {"the statistics file", "{dir}/M_S.PG", {"--statistics", "{dir}/M_S.PG"}, plain + "\nn\n\n",
       "The report page {dir}/M_S.PG would overwrite the statistics file {dir}/M_S.PG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LabFiles lab;
    const auto in = [&](std::string text) {
      for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, lab.scratch.path);
      return text;
    };
    symlink((lab.scratch / "S.PG").c_str(), (lab.scratch / "LINK.HTML").c_str());
    WriteWholeFile(lab.scratch / "PAGE.HTML", "<p>an earlier page</p>");
    const std::map<std::string, std::string> before = FilesOf(lab.scratch.path);
    std::vector<std::string> arguments = {"--report", in(c.report)};
    for (const std::string& option : c.more) arguments.push_back(in(option));
    const SessionOutcome outcome = RunGrainsize(lab.scratch, in(c.answers), arguments);
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
    EXPECT_EQ(outcome.errors, in(c.message) + "\n");
    EXPECT_EQ(FilesOf(lab.scratch.path), before);
  }
}

// Over two passes of one run: a later pass's PDF print job or result file
// may not be an earlier pass's result file, print job or picture, and is
// refused at that pass's start with the earlier file as it was; an earlier
// pass's result file may be read as a later pass's sample file.
TEST(FileRoles, ALaterPassNeverWritesOverAnEarlierPasssFiles) {
  const std::string first = "y\nm\n0.8\n\n\n\nS.PG\n\n\n";  // then the result name
  const std::string second = "c\ny\nm\n0.8\n\n\n\n";         // then the sample file's name
  const struct {
    const char* what;
    std::vector<std::string> options;  // {dir} the scratch directory
    std::string script;
    const char* end;
    std::string message;
  } cases[] = {
      {"the second job is the first pass's result file", {"--printer", "{dir}/X.PDF"},
       first + "C:\\X-2.PDF\nn\n" + second + "S.PG\n\n", "exit 1",
       "The PDF print job {dir}/X-2.PDF would overwrite the result file C:\\X-2.PDF"},
      {"the second result file is the first pass's job", {"--printer", "{dir}/X.PDF"},
       first + "\nn\n" + second + "S.PG\n\n\nC:\\X.PDF\n", "exit 1",
       "The result file C:\\X.PDF would overwrite the PDF print job {dir}/X.PDF"},
      {"the second result file is a picture of the first pass", {"--plots", "{dir}/P"},
       first + "\nn\n" + second + "S.PG\n\n\nC:\\P\\AHE001.SVG\n", "exit 1",
       "The result file C:\\P\\AHE001.SVG would overwrite the picture {dir}/P/AHE001.svg"},
      // Read, not refused (a result file holds no records, which the reader says).
      {"the second sample file is the first pass's result file", {"--plots", "{dir}/P"},
       first + "C:\\R.PG\nn\n" + second + "R.PG\n\n\n\nn\nq\n", "exit 1", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    const auto in = [&](std::string text) {
      for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, scratch.path);
      return text;
    };
    WriteWholeFile(scratch / "S.PG", Record("AHE001") + Record("AHE002"));
    std::filesystem::create_directory(scratch / "P");
    std::vector<std::string> options;
    for (const std::string& option : c.options) options.push_back(in(option));
    // The first pass alone, for the files it leaves, which the second pass
    // leaves as they are.
    ScratchDirectory alone;
    WriteWholeFile(alone / "S.PG", Record("AHE001") + Record("AHE002"));
    std::filesystem::create_directory(alone / "P");
    std::vector<std::string> aloneOptions;
    for (std::string option : c.options) {
      if (option.starts_with("{dir}")) option.replace(0, 5, alone.path);
      aloneOptions.push_back(option);
    }
    ASSERT_EQ(DescribeEnd(RunGrainsize(alone, c.script.substr(0, c.script.find("c\ny\n")) + "q\n", aloneOptions)),
              "exit 0");
    const SessionOutcome outcome = RunGrainsize(scratch, c.script, options);
    EXPECT_EQ(DescribeEnd(outcome), c.end) << outcome.errors;
    if (c.message.empty()) {
      EXPECT_EQ(outcome.errors.find(" would "), std::string::npos) << outcome.errors;
    } else {
      EXPECT_EQ(outcome.errors, in(c.message) + "\n");
      EXPECT_TRUE(ScreenEndsWith(outcome, in(c.message))) << ScreenText(outcome.screen);
    }
    for (const char* file : {"X-2.PDF", "R.PG", "P/AHE001.svg"}) {
      if (std::filesystem::exists(alone / file)) {
        EXPECT_EQ(ReadWholeFile(scratch / file), ReadWholeFile(alone / file)) << file;
      }
    }
  }
}
