// The choice of the sample file, the laboratory number, and the search for
// the first record to process.
#include "app/file_dialogue.h"

#include <string>
#include <string_view>

#include "app/answers.h"
#include "output/channel.h"
#include "output/screen_sink.h"
#include "platform/directory_listing.h"
#include "platform/program_stop.h"
#include "platform/sample_file.h"
#include "samples/lab_number_search.h"
#include "samples/record_reader.h"

namespace {
constexpr OutputChannel Screen = OutputChannel::Screen;

// A fixed text and a name as two items of one line: a name too long for the
// rest of the line starts a line of its own, as every plain item does.
void PrintTexts(std::string_view text, std::string_view name) {
  PrintPlain(Screen, {{TextItem(text), Separator::Semicolon}, {TextItem(name), Separator::EndOfLine}});
}

std::string AskDrive() {
  for (;;) {
    std::string drive = AskText("Enter Drive Letter for data file - [C:] ");
    if (drive.empty()) return "C:";
    if (drive.size() == 1) return drive + ":";
    if (drive.size() == 2) return drive;
  }
}

std::string AskPath() {
  std::string path = AskText("File PATH to read?  - eg '\\DATA\\' [\\] ");
  if (path.empty()) return "\\";
  if (path.front() != '\\') path.insert(path.begin(), '\\');
  if (path.back() != '\\') path.push_back('\\');
  return path;
}

void ShowDirectory(const std::string& directory) {
  for (const std::string& line : DirectoryListingLines(directory)) PrintText(Screen, line);
  PrintText(Screen, "Please start again. When asked, enter a FILENAME from the list above.");
  PrintText(Screen, "You MUST include the extension (eg  AAAAAA.PG)");
  PrintText(Screen, "This program WILL NOT accept FILENAMEs of more than 6 characters nor ext-");
  PrintText(Screen, "tions greater than 3 characters");
}

// Drive, path and file name, until a file name is given.
void AskSampleFileName(PassFiles& files) {
  for (;;) {
    files.DataDrive = AskDrive();
    PrintBlankLine(Screen);
    PrintText(Screen, "You will now be asked for a PATH then a FILENAME. If you don't know, leave");
    PrintText(Screen, "one or both blank and you will be shown a Directory screen.");
    files.DataPath = AskPath();
    PrintTexts("Data Path =        ", files.DataDrive + files.DataPath);
    files.DataFileName = AskText("FILENAME to read?  ? ");
    if (!files.DataFileName.empty()) return;
    ShowDirectory(files.DataDrive + files.DataPath);
  }
}
}  // namespace

std::string NoRecordsText(const std::string& sampleName) { return "No records in " + sampleName; }

std::string FileDialogue(PassFiles& files, SampleFilePlace* place) {
  AskSampleFileName(files);
  for (;;) {
    files.LabNumber = UpperCase(AskText("Initial LAB NUMBER eg 'AHE001'        ? "));
    files.DataDrive = UpperCase(files.DataDrive);
    files.DataPath = UpperCase(files.DataPath);
    files.DataFileName = UpperCase(files.DataFileName);
    const std::string fullName = files.DataDrive + files.DataPath + files.DataFileName;
    PrintTexts("Attempting to open ", fullName);
    ScreenFlush();
    SampleFileOpen(fullName);
    const SearchResult search = SearchLabNumber(files.LabNumber, place != nullptr);
    if (search.pastEnd) StopProgram(PastEndText);
    // No lab number is ever found in a file without records: asking again
    // would go on for ever.
    if (!search.found && !search.anyRecord) StopProgram(NoRecordsText(fullName));
    if (search.found) {
      PrintBlankLine(Screen);
      PrintTexts(" Found ", search.firstField);
      if (place != nullptr) *place = search.place;
      return search.firstField;
    }
    ScreenBeep();
    PrintBlankLine(Screen);
    PrintTexts(" Did NOT find ", files.LabNumber);
    PrintText(Screen, " Please try again with another Lab Number.");
    SampleFileClose();
    PrintBlankLine(Screen);
  }
}
