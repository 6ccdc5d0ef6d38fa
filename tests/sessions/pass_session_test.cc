// Whole passes of the real program: the example file with its rejected
// records, a second pass, the result-file answers, and the ways a pass can
// fail with the lines already written kept whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/sessions/program_session.h"

namespace {

// Options (no printing, Mean, 0.8 micron, the key), drive and path defaults.
const std::string Options = "n\nm\n0.8\n\n\n\n";

// The search resumes one character after the last match, so overlapping matches count: "aa" is
// found twice in "aaa". An empty `part` would count the length of the text plus one.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A record of the example file with another laboratory number and 11 phi
// cumulative percent.
std::string ExampleRecord(const std::string& labNumber, const std::string& last = "99.7") {
  // A full record has 68 fields: 33 descriptive ones, 17 pairs of phi and cumulative percent
  // running from 11 phi down to -5, and the end marker $ as the last. Tests that search for
  // ",-5,0,$" to damage a record depend on this exact tail.
  return labNumber +
         ",F12,P7,C3,LAB,7,27,98,40.5,-70.1,GRAB,SITE 4,12,0,2,35.2,63.4,0.9,25.8,9.9,SILTY SAND,3.8,4.4,2.3,"
         "0.6,2.9,2.5,22.9,0,0,0,0,1,11," +
         last + ",10,94.8,9,90.1,8,86.2,7,81.0,6,75.4,5,69.9,4,64.3,3,53.0,2,30.1,1,8.2,0,1.7,-1,0.9,-2,0.5,-3,0.1,"
         "-4,0,-5,0,$\r\n";
}

// The numbers run to AHE032 and two records are rejected, which leaves 30 results. Although
// pausing is declined, a rejection still waits for a key: the two k's answer those waits and q
// ends the program.
TEST(PassSession, ExampleFileSkipsItsRejectedRecordsAndWritesTheRest) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "SAMPLES.PG", SourceFile("examples/SAMPLES.PG"));
  const SessionOutcome outcome = RunGrainsize(scratch, Options + "SAMPLES.PG\nAHE001\n\n\nn\nkkq\n");
  ASSERT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  const std::string screen = ScreenText(outcome.screen);
  EXPECT_EQ(Count(screen, "Cumulative Frequency Percent is not 100 +/- 1"), 1u);
  EXPECT_EQ(Count(screen, " Phi intervals are not even"), 1u);
  EXPECT_EQ(Count(screen, "Revised Classification:  "), 30u);
  const std::vector<std::string> lines = CrLfLines(ReadWholeFile(scratch / "M_SAMPLES.PG"));
  ASSERT_EQ(lines.size(), 31u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(Count(lines[i], ","), 46u) << lines[i];
    EXPECT_EQ(lines[i].back(), '$') << lines[i];
    EXPECT_EQ(lines[i].find("AHE012"), std::string::npos);
    EXPECT_EQ(lines[i].find("AHE020"), std::string::npos);
  }
  EXPECT_EQ(lines[30].substr(0, 7), "AHE032,");  // the record spread over several lines
  // The only key waits of a pass without pausing: the options and the two rejections.
  EXPECT_EQ(Count(outcome.screen, "Press any key to continue."), 3u);
}

// The lab number is typed in lower case and still finds AHE002. The search only sets the starting
// point: AHE001 is left out, but the records after the match are run, giving the heading and two
// results.
TEST(PassSession, SearchStartsTheLoopAtTheRecordFound) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", ExampleRecord("AHE001") + ExampleRecord("AHE002") + ExampleRecord("AHE003"));
  const SessionOutcome outcome = RunGrainsize(scratch, Options + "S.PG\nahe002\n\n\nn\nq\n");
  ASSERT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  const std::vector<std::string> lines = CrLfLines(ReadWholeFile(scratch / "M_S.PG"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].substr(0, 7), "AHE002,");
  EXPECT_EQ(lines[2].substr(0, 7), "AHE003,");
}

TEST(PassSession, SecondPassWithTheDefaultNameReplacesTheResultFile) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", ExampleRecord("AHE001") + ExampleRecord("AHE002"));
  // Holds the options as well, since the program asks for them again after c.
  const std::string pass = Options + "S.PG\nAHE001\n\n\nn\n";
  const SessionOutcome outcome = RunGrainsize(scratch, pass + "c\n" + pass + "Q\n");
  ASSERT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  const std::string screen = ScreenText(outcome.screen);
  EXPECT_EQ(Count(screen, "[clear]\n\n                      ZARN   Pelotra"), 2u);
  EXPECT_EQ(Count(screen, "End of File"), 2u);
  // Heading and two results: had the second pass appended to the first one's file, there would be
  // six lines.
  EXPECT_EQ(CrLfLines(ReadWholeFile(scratch / "M_S.PG")).size(), 3u);
}

// The two questions read their answers differently. At the disk question n or No declines and x
// counts as consent; at the name question y keeps the proposal, but yes is taken as a file name.
TEST(PassSession, ResultFileAnswers) {
  struct AnswerCase {
    const char* what;
    // Declining the disk question skips the name question, so those cases hold one answer and the
    // others two. A surplus answer would be read by the next question.
    std::string answers;  // to the disk question and the name
    const char* created;  // nullptr: no result file at all
  };
  const AnswerCase cases[] = {
      {"no to the disk question", "n\n", nullptr},
      {"No to the disk question", "No\n", nullptr},
      {"Y keeps the proposed name", "x\ny\n", "M_S.PG"},
      {"a typed name is used as typed", "\nout.csv\n", "out.csv"},
      {"yes is a name", "\nyes\n", "yes"},
  };
  for (const AnswerCase& c : cases) {
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", ExampleRecord("AHE001"));
    const SessionOutcome outcome = RunGrainsize(scratch, Options + "S.PG\nAHE001\n" + c.answers + "n\nq\n");
    ASSERT_EQ(DescribeEnd(outcome), "exit 0") << c.what << "\n" << outcome.errors;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path)) {
      const std::string name = entry.path().filename().string();
      // The sample file and the printer's output are there whatever the answers; another file can
      // only be a result file.
      if (name != "S.PG" && name != "printer.prn") {
        ++files;
        // Where no file is expected, `created` is null and must not reach the string comparison;
        // "(none)" takes its place and makes a stray file fail by name.
        EXPECT_EQ(name, c.created ? c.created : "(none)") << c.what;
        EXPECT_EQ(CrLfLines(ReadWholeFile(entry.path().string())).size(), 2u) << c.what;
      }
    }
    EXPECT_EQ(files, c.created ? 1u : 0u) << c.what;
  }
}

// The warning asks for a new name but still proposes the long one, and the empty answer accepts it
// unshortened.
TEST(PassSession, LongSampleFileNameIsWarnedAboutButKept) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "SAMPLES.DATA", ExampleRecord("AHE001"));
  const SessionOutcome outcome = RunGrainsize(scratch, Options + "SAMPLES.DATA\nAHE001\n\n\nn\nq\n");
  ASSERT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  EXPECT_NE(ScreenText(outcome.screen)
                .find("\n!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
                      "CAN NOT Write output data to C:\\M_SAMPLES.DATA\n"
                      "!!!!!!!!!! File Name too Long !!!!!!!!!!\n"
                      "You must specify a new output file Path/Name!\n"
                      "Output Filename  [ C:\\M_SAMPLES.DATA ]\n"),
            std::string::npos)
      << ScreenText(outcome.screen);
  EXPECT_EQ(CrLfLines(ReadWholeFile(scratch / "M_SAMPLES.DATA")).size(), 2u);
}

// After the refusal only an empty line is printed, without the question, yet an empty answer still
// means the name proposed before.
TEST(PassSession, RefusedResultFileNameIsAskedAgainWithoutTheProposal) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", ExampleRecord("AHE001"));
  const SessionOutcome outcome = RunGrainsize(scratch, Options + "S.PG\nAHE001\n\na,b\n\nn\nq\n");
  ASSERT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  EXPECT_NE(ScreenText(outcome.screen)
                .find("\nOutput Filename  [ C:\\M_S.PG ] a,b\n"
                      "Redo from start\n"
                      "\n"
                      "Attempting to open C:\\M_S.PG for output.\n"),
            std::string::npos)
      << ScreenText(outcome.screen);
  EXPECT_EQ(CrLfLines(ReadWholeFile(scratch / "M_S.PG")).size(), 2u);
}

// A name longer than the rest of its line starts a new line; the fixed text
// before it stays on its own.
TEST(PassSession, NameTooLongForTheRestOfTheLineStartsANewLine) {
  ScratchDirectory scratch;
  // With "C:\" and the closing backslash the path is 70 characters long, too long to follow "Data
  // Path =". The result file's name comes to 76: " ]" still fits behind it at 78, but " for
  // output." would reach 88 and so moves to a line of its own. Another length here would change
  // where the expected text breaks.
  const std::string directory(66, 'D');
  std::filesystem::create_directory(scratch / directory);
  WriteWholeFile(scratch / (directory + "/S.PG"), ExampleRecord("AHE001"));
  const SessionOutcome outcome =
      RunGrainsize(scratch, "n\nm\n0.8\n\n\n" + directory + "\nS.PG\nAHE001\n\n\nn\nq\n");
  ASSERT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  const std::string name = "C:\\" + directory + "\\S.PG";
  const std::string result = "C:\\" + directory + "\\M_S.PG";
  EXPECT_NE(ScreenText(outcome.screen)
                .find("\nData Path =\nC:\\" + directory + "\\\n"
                      "FILENAME to read?  ? S.PG\n"
                      "Initial LAB NUMBER eg 'AHE001'        ? AHE001\n"
                      "Attempting to open\n" + name + "\n"),
            std::string::npos)
      << ScreenText(outcome.screen);
  EXPECT_NE(ScreenText(outcome.screen)
                .find("\nOutput Filename  [\n" + result + " ]\n"
                      "Attempting to open\n" + result + "\n"
                      " for output.\n"),
            std::string::npos)
      << ScreenText(outcome.screen);
}

TEST(PassSession, PausingWaitsAtEveryPointOfARecord) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", ExampleRecord("AHE001"));
  // Three waits in the extrapolation report, one before the plot, one inside
  // the 20-line plot and the one before the next sample.
  const SessionOutcome outcome = RunGrainsize(scratch, Options + "S.PG\nAHE001\nn\n\n123456q\n");
  ASSERT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  // The 1 is the wait after the options. The script holds exactly six keys before q, so an extra
  // wait would swallow the q that should end the program.
  EXPECT_EQ(Count(outcome.screen, "Press any key to continue."), 1u + 6u);
  EXPECT_NE(ScreenText(outcome.screen).find("For next Sample -\n"), std::string::npos);
}

TEST(PassSession, MisplacedEndMarkerAbortsAndKeepsTheLinesWritten) {
  ScratchDirectory scratch;
  std::string shortRecord = ExampleRecord("AHE003");
  // Drops the percent of -5 phi, so $ arrives as field 67 where the 68th is expected.
  shortRecord.replace(shortRecord.find(",-5,0,$"), 7, ",-5,$");  // 67 fields
  // AHE004 is sound and follows the damaged record, to show that the pass ends there and does not
  // skip ahead.
  WriteWholeFile(scratch / "S.PG", ExampleRecord("AHE001") + ExampleRecord("AHE002") + shortRecord +
                                       ExampleRecord("AHE004"));
  const SessionOutcome outcome = RunGrainsize(scratch, Options + "S.PG\nAHE001\n\n\nn\n");
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  const ScreenLines screen = InterpretScreen(outcome.screen);
  EXPECT_EQ(screen.beeps, 3);
  const std::string text = ScreenText(screen);
  EXPECT_TRUE(text.ends_with("Kurtosis           =   -1.09\n\n\n\n"
                              "End of Record Character ($) NOT IN PROPER LOCATION\nAborting Program\n\n"))
      << text;
  const std::vector<std::string> lines = CrLfLines(ReadWholeFile(scratch / "M_S.PG"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].substr(0, 7), "AHE002,");
  // The last line written before the abort is complete up to its end marker.
  EXPECT_EQ(lines[2].back(), '$');
}

TEST(PassSession, FailuresOfTheSystemStopThePassWithItsText) {
  struct FailureCase {
    const char* what;
    std::string script;
    const char* message;
  };
  // /dev/full can be opened but refuses writes for lack of space, so that case fails while
  // writing, unlike the missing directories, which fail on opening. The last script stops after
  // the diameter, where the options wait for their key.
  const FailureCase cases[] = {
      {"a missing sample file", Options + "NOSUCH.PG\nAHE001\n", "File not found"},
      {"a missing path", "n\nm\n0.8\n\n\n\\NODIR\nS.PG\nAHE001\n", "Path not found"},
      {"a full disk", Options + "S.PG\nAHE001\n\n/dev/full\n", "Disk full"},
      {"a result directory that does not exist", Options + "S.PG\nAHE001\n\nC:\\NODIR\\OUT.CSV\n",
       "Path not found"},
      {"input ending at a question", Options + "S.PG\n", "Input ended at a question"},
      {"input ending at a key wait", "n\nm\n0.8\n", "Input ended at a key wait"},
  };
  for (const FailureCase& c : cases) {
    ScratchDirectory scratch;
    // Written for all the cases, so a script naming S.PG fails for the reason under test and not
    // for want of a sample.
    WriteWholeFile(scratch / "S.PG", ExampleRecord("AHE001"));
    const SessionOutcome outcome = RunGrainsize(scratch, c.script);
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << c.what;
    EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << c.what << ": " << outcome.errors;
    const std::string screen = ScreenText(outcome.screen);
    // The message must be the whole last line, with nothing printed after it. Without a newline on
    // the screen, rfind gives npos, and adding 1 wraps to 0, so the whole text is compared.
    EXPECT_EQ(screen.substr(screen.rfind('\n') + 1), c.message) << c.what;
  }
}

TEST(PassSession, UnknownOptionIsRefused) {
  SessionRun run;
  run.program = GRAINSIZE_BINARY;
  run.arguments = {"--colour"};
  const SessionOutcome outcome = RunSession(run);
  // Status 2 sets a refused command line apart from a session that started and failed, which ends
  // with 1.
  EXPECT_EQ(DescribeEnd(outcome), "exit 2");
  EXPECT_NE(outcome.errors.find("unknown option: --colour"), std::string::npos) << outcome.errors;
}

}  // namespace
