// Choosing the sample file and searching it for the first laboratory number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/file_dialogue.h"
#include "app/result_file_dialogue.h"
#include "platform/dos_names.h"
#include "platform/sample_file.h"
#include "samples/record_reader.h"
#include "tests/support/fake_platform.h"

namespace {

namespace fs = std::filesystem;

// The search ignores case and hands back the item in its own spelling. The number may start at the
// item's first character or one later: XAHE002 matches AHE002, XXAHE001 does not match AHE001. A
// leading "$" is an end marker glued to the field, so it is dropped and the rest is cut to the
// length of the number: $AHE002X gives AHE002. An empty number matches whatever item comes first,
// even an empty one.
TEST(LabNumberSearch, MatchAndFirstField) {
  const struct {
    const char* item;
    const char* labNumber;
    bool match;
    const char* firstField;
  } cases[] = {
      {"AHE001", "AHE001", true, "AHE001"},
      {"ahe001", "AHE001", true, "ahe001"},
      {"AHE001", "AHE", true, "AHE001"},
      {"XAHE002", "AHE002", true, "XAHE002"},
      {"$AHE002", "AHE002", true, "AHE002"},
      {"$AHE002X", "AHE002", true, "AHE002"},
      {"$ahe002x", "AHE002", true, "ahe002"},
      {"AHE00", "AHE001", false, ""},
      {"XXAHE001", "AHE001", false, ""},
      {"", "AHE001", false, ""},
      {"anything", "", true, "anything"},
      {"", "", true, ""},
  };
  for (const auto& c : cases) {
    std::string firstField;
    EXPECT_EQ(MatchLabNumber(c.item, c.labNumber, firstField), c.match) << c.item << " / " << c.labNumber;
    // What firstField holds after a failed match is left open here.
    if (c.match) {
      EXPECT_EQ(firstField, c.firstField) << c.item;
    }
  }
}

// A temporary drive D: holding a small sample file.
class FileDialogueTest : public ::testing::Test {
 protected:
  // The process id in the directory name keeps test processes running side by side apart. The
  // names on disk are lower case while the dialogue opens D:\DATA\SAMPLES.PG, so the drive lookup
  // has to ignore case. The third record starts with a glued "$" to exercise that form of the
  // search.
  void SetUp() override {
    directory = fs::temp_directory_path() / ("grainsize-dialogue-" + std::to_string(::getpid()));
    fs::create_directories(directory / "data");
    std::ofstream(directory / "data" / "samples.pg", std::ios::binary)
        << "AHE001,x,$\r\nAHE002,y,$\r\n$AHE003,z,$\r\n";
    ClearDriveMap();
    MapDrive('D', directory.string());
    FakeReset();
  }
  void TearDown() override {
    // The test of the missing file ends with no file open, the others with one; it is closed
    // before its directory is removed.
    if (SampleFileIsOpen()) SampleFileClose();
    fs::remove_all(directory);
  }
  fs::path directory;
  PassFiles files;
};

TEST_F(FileDialogueTest, LowerCaseAnswersFindTheFileAndTheNumber) {
  // The answers go in the order of the questions: drive, path, file name, lab number. The path is
  // shown as typed with its backslashes added, while the name to open is in upper case.
  FakeAnswers({"d", "data", "samples.pg", "ahe002"});
  const std::string firstField = FileDialogue(files);
  const std::string screen = FakeScreenTrimmed();
  EXPECT_NE(screen.find("Data Path =        d:\\data\\\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Attempting to open D:\\DATA\\SAMPLES.PG\n\n Found AHE002\n"), std::string::npos)
      << screen;
  EXPECT_EQ(firstField, "AHE002");
  // The search stops right after the matched field, so the next item read is the second one of
  // record AHE002.
  EXPECT_EQ(ReadItem(), std::optional<std::string>("y"));
  EXPECT_EQ(files.DataFileName, "SAMPLES.PG");
  EXPECT_EQ(files.LabNumber, "AHE002");
}

TEST_F(FileDialogueTest, DriveAnswersAndRetryAfterNotFound) {
  // "C:\" is not taken as a drive and the question comes again; "D:" is. AHE009 runs the search
  // through to the end of the file, so finding AHE003 afterwards needs a new search, not one that
  // goes on from there. Only the lab number is asked again.
  FakeAnswers({"C:\\", "D:", "\\DATA", "SAMPLES.PG", "AHE009", "AHE003"});
  const std::string firstField = FileDialogue(files);
  const std::string screen = FakeScreenTrimmed();
  EXPECT_NE(screen.find("Enter Drive Letter for data file - [C:] C:\\\n"
                        "Enter Drive Letter for data file - [C:] D:\n"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("\n Did NOT find AHE009\n Please try again with another Lab Number.\n\n"
                        "Initial LAB NUMBER eg 'AHE001'        ? AHE003\n"),
            std::string::npos)
      << screen;
  EXPECT_EQ(FakeBeeps(), 1);
  EXPECT_EQ(firstField, "AHE003");
}

TEST_F(FileDialogueTest, EmptyLabNumberTakesTheFirstItem) {
  FakeAnswers({"D", "DATA\\", "SAMPLES.PG", ""});
  const std::string firstField = FileDialogue(files);
  EXPECT_EQ(firstField, "AHE001");
}

TEST_F(FileDialogueTest, EmptyFileNameListsTheDirectoryAndStartsAgain) {
  // The first empty answer is the path, which becomes the root D:\, the second the file name,
  // which brings the list. The dialogue then begins again at the drive, so a full second set of
  // four answers is needed.
  FakeAnswers({"D", "", "", "D", "data", "SAMPLES.PG", "AHE001"});
  FileDialogue(files);
  const std::string screen = FakeScreenTrimmed();
  EXPECT_NE(screen.find("Please start again. When asked, enter a FILENAME from the list above.\n"
                        "You MUST include the extension (eg  AAAAAA.PG)\n"
                        "This program WILL NOT accept FILENAMEs of more than 6 characters nor ext-\n"
                        "tions greater than 3 characters\n"
                        "Enter Drive Letter for data file - [C:] D\n"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("Data Path =        D:\\\n"), std::string::npos);
}

TEST_F(FileDialogueTest, MissingFileStopsTheProgram) {
  FakeAnswers({"D", "data", "NOSUCH.PG", "AHE001"});
  try {
    FileDialogue(files);
    // Reached only if the dialogue returns; a stop arrives as an exception, caught below with its
    // message and status.
    FAIL() << "the dialogue went on";
  } catch (const ProgramStopped& stop) {
    EXPECT_EQ(stop.message, "File not found");
    EXPECT_NE(stop.status, 0);
  }
}

// The name is drive, path, method letter with "_", then the data file's name, joined with nothing
// added between them: "C:" + "\" + "L_" + "AB.PG". The path must therefore bring its own closing
// backslash. The prefix does not shorten the name.
TEST(ResultFileName, PrefixByMethod) {
  PassFiles files;
  files.DataDrive = "C:";
  files.DataPath = "\\";
  files.DataFileName = "AB.PG";
  EXPECT_EQ(DefaultOutputFileName(files, ExtrapolationMethod::Linear), "C:\\L_AB.PG");
  EXPECT_EQ(DefaultOutputFileName(files, ExtrapolationMethod::Exponential), "C:\\E_AB.PG");
  files.DataPath = "\\DATA\\";
  files.DataFileName = "SAMPLES.PG";
  EXPECT_EQ(DefaultOutputFileName(files, ExtrapolationMethod::Mean), "C:\\DATA\\M_SAMPLES.PG");
}

}  // namespace
