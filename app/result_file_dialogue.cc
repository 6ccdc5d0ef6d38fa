// The result-file dialogue: whether to write results, the name, and the
// creation of the file with its header.
#include "app/result_file_dialogue.h"

#include "app/answers.h"
#include "app/pass_files.h"
#include "app/settings.h"
#include "output/channel.h"
#include "output/screen_sink.h"
#include "platform/result_file.h"
#include "samples/result_line.h"

namespace {
constexpr OutputChannel Screen = OutputChannel::Screen;
// A longer sample file name gives a result name DOS could not hold.
constexpr std::size_t LongestFileName = 10;

const char* MethodPrefix() {
  if (Settings.ExType == 1) return "L_";
  if (Settings.ExType == 3) return "E_";
  return "M_";
}
}  // namespace

std::string DefaultOutputFileName() {
  return Files.DataDrive + Files.DataPath + MethodPrefix() + Files.DataFileName;
}

void ResultFileDialogue() {
  if (FirstLetter(AskText("Do you wish to write extrapolated data to Disk? [Y]? ")) == 'N') {
    Settings.WriteResults = false;
    return;
  }
  Files.OutputFileName = DefaultOutputFileName();
  if (Files.DataFileName.size() > LongestFileName) {
    PrintBlankLine(Screen);
    PrintText(Screen, "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    PrintPlain(Screen, {{TextItem("CAN NOT Write output data to "), Separator::Semicolon},
                        {TextItem(Files.OutputFileName), Separator::EndOfLine}});
    PrintText(Screen, "!!!!!!!!!! File Name too Long !!!!!!!!!!");
    PrintText(Screen, "You must specify a new output file Path/Name!");
    ScreenBeep();
  } else {
    PrintText(Screen, "Output data will be written to the following Path/File,");
    PrintText(Screen, "unless you enter another complete pathname.");
  }
  // The answer has no prompt of its own: after "Redo from start" it is read
  // again without the proposed name.
  PrintPlain(Screen, {{TextItem("Output Filename  [ "), Separator::Semicolon},
                      {TextItem(Files.OutputFileName), Separator::Semicolon},
                      {TextItem(" ] "), Separator::Semicolon}});
  std::string answer = AskText("");
  if (UpperCase(answer) == "Y") answer.clear();
  if (!answer.empty()) Files.OutputFileName = answer;
  PrintPlain(Screen, {{TextItem("Attempting to open "), Separator::Semicolon},
                      {TextItem(Files.OutputFileName), Separator::Semicolon},
                      {TextItem(" for output."), Separator::EndOfLine}});
  ScreenFlush();
  ResultFileCreate(Files.OutputFileName);
  ResetChannelColumn(OutputChannel::ResultFile);
  PrintText(Screen, "Open sucessful.");
  WriteResultHeader();
}
