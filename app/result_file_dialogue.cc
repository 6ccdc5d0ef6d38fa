// The result-file dialogue: whether to write results, the name, and the
// creation of the file with its header.
#include "app/result_file_dialogue.h"

#include "app/answers.h"
#include "app/pass_files.h"
#include "output/channel.h"
#include "output/screen_sink.h"
#include "platform/result_file.h"
#include "results/result_line.h"

namespace {
constexpr OutputChannel Screen = OutputChannel::Screen;
// A longer sample file name gives a result name DOS could not hold.
constexpr std::size_t LongestFileName = 10;
}  // namespace

std::string DefaultOutputFileName(const PassFiles& files, ExtrapolationMethod method) {
  return files.DataDrive + files.DataPath + MethodRowOf(method).filePrefix + files.DataFileName;
}

void ResultFileDialogue(Run& run, PassContext& pass) {
  PassFiles& files = pass.files;
  if (FirstLetter(AskText("Do you wish to write extrapolated data to Disk? [Y]? ")) == 'N') {
    pass.WriteResults = false;
    return;
  }
  files.OutputFileName = DefaultOutputFileName(files, pass.method);
  if (files.DataFileName.size() > LongestFileName) {
    PrintBlankLine(Screen);
    PrintText(Screen, "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    PrintPlain(Screen, {{TextItem("CAN NOT Write output data to "), Separator::Semicolon},
                        {TextItem(files.OutputFileName), Separator::EndOfLine}});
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
                      {TextItem(files.OutputFileName), Separator::Semicolon},
                      {TextItem(" ] "), Separator::Semicolon}});
  std::string answer = AskText("");
  if (UpperCase(answer) == "Y") answer.clear();
  if (!answer.empty()) files.OutputFileName = answer;
  PrintPlain(Screen, {{TextItem("Attempting to open "), Separator::Semicolon},
                      {TextItem(files.OutputFileName), Separator::Semicolon},
                      {TextItem(" for output."), Separator::EndOfLine}});
  ScreenFlush();
  CheckTheResultFile(run, pass);
  ResultFileCreate(files.OutputFileName);
  ResetChannelColumn(OutputChannel::ResultFile);
  PrintText(Screen, "Open sucessful.");
  WriteResultHeader();
}
