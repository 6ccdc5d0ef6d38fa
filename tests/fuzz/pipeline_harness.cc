// The record pipeline run in-process for the fuzzer and for the replay of its
// corpus: the same loop body as the program's record loop, over the in-memory
// platform, with the result file in a scratch directory.
#include "tests/fuzz/pipeline_harness.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/record_loop.h"
#include "output/channel.h"
#include "output/printer_sink.h"
#include "platform/result_file.h"
#include "platform/sample_file.h"
#include "results/result_line.h"
#include "samples/record_reader.h"
#include "platform/program_stop.h"
#include "tests/support/fake_platform.h"

namespace {
// From the normal range of the calibration to diameters whose class lies far
// outside the size table, both ways.
constexpr double Diameters[] = {0.8,  0.5,   0.6,  0.7,   1,     2,     3.9,   7.8,
                                15.6, 31.25, 62.5, 125,   250,   500,   1000,  2000,
                                0.25, 0.122, 0.1,  0.061, 0.01,  1e-3,  1e-6,  1e-30,
                                1e-300, 1e4, 1e6,  1e30,  1e300, 1.7e308, 0.79, 0.51};
// Each of the 46 items is followed by a comma, and the "$" stands after the last one.
constexpr int ResultItems = 46;

// The scratch directory and file, kept in plain arrays so the clean-up at
// exit never runs after their destruction.
char ScratchDirectory[64];
// Zero at the start of the program, as static storage is; ResultPath takes a first character of 0
// to mean that no directory has been made yet.
char ScratchFile[80];

void RemoveScratch() {
  // The file goes first, because rmdir removes only an empty directory.
  unlink(ScratchFile);
  rmdir(ScratchDirectory);
}

// Makes the scratch directory on the first call and returns the same path ever after, so each run
// writes to the same file and its text must be read before the next run begins.
const char* ResultPath() {
  if (ScratchFile[0] == 0) {
    std::snprintf(ScratchDirectory, sizeof ScratchDirectory, "/dev/shm/grainsize-pipeline-XXXXXX");
    if (!mkdtemp(ScratchDirectory)) {
      // mkdtemp works on its argument in place, so the second attempt needs a template written
      // afresh.
      std::snprintf(ScratchDirectory, sizeof ScratchDirectory, "/tmp/grainsize-pipeline-XXXXXX");
      if (!mkdtemp(ScratchDirectory)) std::abort();
    }
    std::snprintf(ScratchFile, sizeof ScratchFile, "%s/RESULT.CSV", ScratchDirectory);
    // Inside the first-call branch, so the clean-up is registered once however many runs follow.
    std::atexit(RemoveScratch);
  }
  return ScratchFile;
}

// A file that cannot be opened gives an empty string, which BrokenPromise reports as a missing
// header line.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A picture item: blanks, an optional "%" for a number too wide for it, then
// the number, in exponent form with "D" when it is far too wide.
bool IsFiniteNumberItem(const std::string& item) {
  std::size_t start = item.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  if (item[start] == '%') ++start;
  start = item.find_first_not_of(' ', start);
  if (start == std::string::npos) return false;
  std::string number = item.substr(start);
  // strtod would also accept words such as "nan" and "inf" and hexadecimal numbers; this list of
  // characters keeps them out. It holds no blank, so a blank after the number fails as well.
  if (number.find_first_not_of("+-.0123456789D") != std::string::npos) return false;
  // strtod does not know "D" as an exponent sign: "1.5D+20" is read as "1.5E+20".
  if (const std::size_t exponent = number.find('D'); exponent != std::string::npos) number[exponent] = 'E';
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(number.c_str(), &end);
  // The whole text has to be used up, so "1-2" fails, and an exponent too large for a double gives
  // infinity and fails too.
  return end == number.c_str() + number.size() && std::isfinite(value);
}

// Columns 1 to 16, 21 and 27 may hold any text without a comma and are not tested as numbers.
bool IsNumericColumn(int column) {  // columns from 1
  return (column >= 17 && column <= 20) || (column >= 22 && column <= 26) || column >= 28;
}

std::string CheckResultLine(const std::string& line) {
  if (line.empty() || line.back() != '$') return "a result line does not end with \"$\": " + line;
  std::size_t start = 0;
  for (int column = 1; column <= ResultItems; ++column) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string::npos) return "a result line has fewer than 46 items: " + line;
    if (IsNumericColumn(column) && !IsFiniteNumberItem(line.substr(start, comma - start)))
      return "column " + std::to_string(column) + " is not a finite number: " + line;
    start = comma + 1;
  }
  // After 46 commas only the marker may be left. A comma too many leaves a further item in front
  // of it, provided the columns before still passed as numbers.
  if (line.substr(start) != "$") return "a result line has more than 46 items: " + line;
  return "";
}

// The text lower-cased, without the bytes the reader drops inside an item.
std::string TextAsShown(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    // Bytes dropped in the sample can bring letters together: "N", a zero byte and "AN" are shown
    // as "NAN", so the sample has to count as holding that word.
    if (c == '\0' || c == '\n') continue;
    shown += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
  return shown;
}
}  // namespace

std::string NotFiniteWordIn(const std::string& where, std::string_view text, std::string_view sampleBytes) {
  const std::string shown = TextAsShown(text), sample = TextAsShown(sampleBytes);
  for (const char* word : {"nan", "inf"}) {
    // Each word is excused on its own and for the whole text: a sample with "nan" in it allows
    // "nan" anywhere, but not "inf".
    if (shown.find(word) != std::string::npos && sample.find(word) == std::string::npos)
      return "\"" + std::string(word) + "\" on the " + where;
  }
  return "";
}

PipelineChoices ChoicesFromInput(std::string_view input) {
  PipelineChoices choices;
  if (!input.empty()) {
    // The cast keeps bytes from 128 up from giving a negative remainder. The character "1" is 49,
    // and 49 % 3 = 1 chooses Exponential.
    const int method = static_cast<unsigned char>(input[0]) % 3;
    choices.method = method == 0   ? ExtrapolationMethod::Linear
                     : method == 1 ? ExtrapolationMethod::Exponential
                                   : ExtrapolationMethod::Mean;
  }
  if (input.size() > 1) {
    const std::size_t count = sizeof Diameters / sizeof Diameters[0];
    // The table has 32 entries, so a second byte of 33 gives index 1, a diameter of 0.5. An input
    // of fewer than two bytes keeps the default diameter.
    choices.smallestDiameter = Diameters[static_cast<unsigned char>(input[1]) % count];
  }
  return choices;
}

std::string_view SampleBytesOfInput(std::string_view input) {
  return input.size() > 2 ? input.substr(2) : std::string_view();
}

PipelineOutcome RunRecordPipeline(const PipelineChoices& choices, std::string_view sampleBytes) {
  FakeReset();
  PassContext pass;
  pass.method = choices.method;
  pass.smallest = DeriveSmallestMeasurableClass(choices.smallestDiameter);
  pass.PrintedOutput = true;
  // The run has nobody to answer a pause between records.
  pass.PauseEachRecord = false;
  // The column belongs to the channel and not to this run, so it is set back here, and for the
  // result file once that is created.
  ResetChannelColumn(OutputChannel::Printer);
  PipelineOutcome outcome;
  SampleFileOpenBytes(std::string(sampleBytes));
  try {
    ResultFileCreate(ResultPath());
    ResetChannelColumn(OutputChannel::ResultFile);
    // Written before the first read, so a sample without any record still leaves the header that
    // BrokenPromise asks for.
    WriteResultHeader();
    std::string firstField;
    const NextRecord next = ReadNextFirstField(firstField);
    if (next == NextRecord::PastEnd) StopProgram(PastEndText);
    if (next == NextRecord::Found) {
      Run run;
      StartPass(run, pass, "FUZZ.PG", "");
      RunRecords(run, pass, firstField, RecordFoundAt({}), DialogueHooks);
    }
    SampleFileClose();
    ResultFileClose();
    EndPrintJob();
  } catch (const ProgramStopped& stop) {
    outcome.stopped = true;
    outcome.status = stop.status;
    outcome.message = stop.message;
    // A stop leaves the try block before the closing calls there, so both files are closed here as
    // well; the result file has to be closed before ReadFile opens it below.
    SampleFileClose();
    ResultFileClose();
  }
  outcome.screen = FakeScreen();
  outcome.printer = FakePrinter();
  outcome.resultFile = ReadFile(ResultPath());
  return outcome;
}

std::string BrokenPromise(const PipelineOutcome& outcome, std::string_view sampleBytes) {
  const std::string& file = outcome.resultFile;
  const std::size_t headerEnd = file.find("\r\n");
  if (headerEnd == std::string::npos) return "the result file has no header line";
  // A file with only its header passes, as the loop then has no line to look at.
  for (std::size_t start = headerEnd + 2; start < file.size();) {
    const std::size_t end = file.find("\r\n", start);
    if (end == std::string::npos) return "the result file ends inside a line";
    const std::string line = file.substr(start, end - start);
    // Lines are cut at the pair of carriage return and line feed, so either character on its own
    // is still inside the line and is found here.
    if (line.find_first_of("\r\n") != std::string::npos) return "a result line holds a line break: " + line;
    if (std::string broken = CheckResultLine(line); !broken.empty()) return broken;
    start = end + 2;
  }
  for (const auto& [where, text] : {std::pair<std::string, const std::string&>{"screen", outcome.screen},
                                    {"printer", outcome.printer},
                                    {"result file", outcome.resultFile}}) {
    if (std::string broken = NotFiniteWordIn(where, text, sampleBytes); !broken.empty()) return broken;
  }
  for (const char c : outcome.printer) {
    const unsigned char code = static_cast<unsigned char>(c);
    // The printer may get carriage returns, line feeds and form feeds; the screen is not held to
    // this rule.
    if ((code < 32 || code == 127) && c != '\r' && c != '\n' && c != '\f')
      return "control character " + std::to_string(code) + " on the printer";
  }
  if (outcome.stopped && outcome.status == 0 && !outcome.message.empty())
    return "a stop with a message and status 0: " + outcome.message;
  return "";
}
