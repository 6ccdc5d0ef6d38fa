// Replays every input of the fuzzers' seed corpus through the record
// pipeline and through a record's outputs, with each method, with the
// promises the fuzzers check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/outputs_harness.h"
#include "tests/fuzz/pipeline_harness.h"

namespace {
// Runs sample bytes through RunRecordPipeline and RunOutputsPipeline and passes the outcome,
// together with bytes that hold the same words, to BrokenPromise or BrokenOutputsPromise, where an
// empty string means that nothing is broken. The first test takes its inputs from the corpus
// directory; the others carry a literal record. Two tests turn this round: they copy a good
// outcome, damage one text in it and expect a description that starts with the words for that
// damage. The checks need the sample bytes because a "nan" or "inf" found there is allowed in the
// output.
std::vector<std::filesystem::path> CorpusFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(GRAINSIZE_SOURCE_DIR) + "/tests/fuzz/corpus"))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // A directory iterator gives its entries in no specified order; sorted, the replay and its
  // failure messages come in the same order on each machine.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(CorpusReplay, EveryInputKeepsThePromisesWithEachMethod) {
  const std::vector<std::filesystem::path> files = CorpusFiles();
  // With no files the loop below would run zero times and the test would pass without checking
  // anything.
  ASSERT_FALSE(files.empty());
  for (const std::filesystem::path& file : files) {
    // Binary mode keeps carriage returns and other control bytes as they are in the file, since
    // the reader is meant to see arbitrary bytes.
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses round the first iterator keep the line from being parsed as the
    // declaration of a function.
    const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A view into `input`, without its first two bytes, so `input` has to live as long as `sample`
    // is used.
    const std::string_view sample = SampleBytesOfInput(input);
    for (const ExtrapolationMethod method :
         {ExtrapolationMethod::Linear, ExtrapolationMethod::Exponential, ExtrapolationMethod::Mean}) {
      // The diameter still comes from the input's second byte; only the method that the first byte
      // chose is replaced, so one input covers all three methods.
      PipelineChoices choices = ChoicesFromInput(input);
      choices.method = method;
      const PipelineOutcome outcome = RunRecordPipeline(choices, sample);
      EXPECT_EQ(BrokenPromise(outcome, sample), "") << file.filename() << " with method "
                                                    << MethodRowOf(method).resultWord;
      EXPECT_EQ(BrokenOutputsPromise(RunOutputsPipeline(choices, sample), sample), "")
          << file.filename() << " with method " << MethodRowOf(method).resultWord;
    }
  }
}

// The example record, whole, is processed and written.
TEST(CorpusReplay, ExampleRecordWritesItsLine) {
  const std::string record =
      "AHE001,F12,P7,C3,LAB,7,27,98,40.5,-70.1,GRAB,SITE 4,12,0,2,35.2,63.4,0.9,25.8,9.9,SILTY SAND,3.8,4.4,"
      "2.3,0.6,2.9,2.5,22.9,0,0,0,0,1,11,99.7,10,94.8,9,90.1,8,86.2,7,81.0,6,75.4,5,69.9,4,64.3,3,53.0,2,30.1,"
      "1,8.2,0,1.7,-1,0.9,-2,0.5,-3,0.1,-4,0,-5,0,$\r\n";
  const PipelineOutcome outcome = RunRecordPipeline(PipelineChoices{}, record);
  EXPECT_FALSE(outcome.stopped) << outcome.message;
  EXPECT_EQ(BrokenPromise(outcome, record), "");
  // The line break in front ties the match to the start of a line after the header. BrokenPromise
  // alone would also accept a file that holds nothing but its header.
  EXPECT_NE(outcome.resultFile.find("\r\nAHE001,F12,"), std::string::npos) << outcome.resultFile;
  EXPECT_NE(outcome.printer.find("AHE001"), std::string::npos);
}
// The checks themselves catch each kind of broken promise.
TEST(CorpusReplay, BrokenPromisesAreCaught) {
  const std::string record =
      "AHE001,F12,P7,C3,LAB,7,27,98,40.5,-70.1,GRAB,SITE 4,12,0,2,35.2,63.4,0.9,25.8,9.9,SILTY SAND,3.8,4.4,"
      "2.3,0.6,2.9,2.5,22.9,0,0,0,0,1,11,99.7,10,94.8,9,90.1,8,86.2,7,81.0,6,75.4,5,69.9,4,64.3,3,53.0,2,30.1,"
      "1,8.2,0,1.7,-1,0.9,-2,0.5,-3,0.1,-4,0,-5,0,$\r\n";
  const PipelineOutcome good = RunRecordPipeline(PipelineChoices{}, record);
  ASSERT_EQ(BrokenPromise(good, record), "");
  // The first line break ends the header, and the 2 steps over its two characters to the first
  // record's line.
  const std::size_t lineStart = good.resultFile.find("\r\n") + 2;
  std::size_t mean = lineStart;  // the start of column 23
  for (int comma = 0; comma < 22; ++comma) mean = good.resultFile.find(',', mean) + 1;
  // The file ends with "$", a carriage return and a line feed, so the marker is the third
  // character from the end.
  const std::size_t marker = good.resultFile.size() - 3;  // the "$"
  struct BrokenCase {
    const char* what;
    std::string PipelineOutcome::*part;
    // These are the arguments of std::string::replace: a length of 0 inserts `by`, and an empty
    // `by` erases `length` characters.
    std::size_t at, length;
    std::string by;
    const char* caught;  // the start of the description
  };
  // BrokenPromise reports the first fault it meets, so each damage has to pass the checks that
  // come before its own. The lone line feed, for instance, does not split the line, because lines
  // are cut only at a carriage return with a line feed.
  const BrokenCase cases[] = {
      {"a half line at the end", &PipelineOutcome::resultFile, good.resultFile.size() - 2, 2, "",
       "the result file ends inside a line"},
      {"an item too many", &PipelineOutcome::resultFile, marker, 0, "  1.00,", "a result line has more than 46"},
      {"an item too few", &PipelineOutcome::resultFile, marker - 7, 7, "", "a result line has fewer than 46"},
      {"a line break inside a line", &PipelineOutcome::resultFile, lineStart + 3, 0, "\n",
       "a result line holds a line break"},
      {"a number that is not finite", &PipelineOutcome::resultFile, mean, 0, "% NAN", "column 23 is not a finite"},
      {"an infinity on the screen", &PipelineOutcome::screen, 0, 0, "-INF ", "\"inf\" on the screen"},
      {"a NaN on the printer", &PipelineOutcome::printer, 0, 0, " NaN ", "\"nan\" on the printer"},
      {"an escape on the printer", &PipelineOutcome::printer, 0, 0, "\x1b", "control character 27 on the printer"},
  };
  for (const BrokenCase& c : cases) {
    // A fresh copy for each case, so that no damage carries over to the next and the positions
    // taken from `good` still fit.
    PipelineOutcome broken = good;
    (broken.*c.part).replace(c.at, c.length, c.by);
    EXPECT_TRUE(BrokenPromise(broken, record).starts_with(c.caught)) << c.what << ": " << BrokenPromise(broken, record);
  }
}

// A field that holds the word itself is shown as it is: no broken promise.
TEST(CorpusReplay, AWordTheSampleFileHoldsMayBeShown) {
  const std::string record =
      "NAN-INF,F12,P7,C3,LAB,7,27,98,40.5,-70.1,GRAB,SITE 4,12,0,2,35.2,63.4,0.9,25.8,9.9,SILTY SAND,3.8,4.4,"
      "2.3,0.6,2.9,2.5,22.9,0,0,0,0,1,11,99.7,10,94.8,9,90.1,8,86.2,7,81.0,6,75.4,5,69.9,4,64.3,3,53.0,2,30.1,"
      "1,8.2,0,1.7,-1,0.9,-2,0.5,-3,0.1,-4,0,-5,0,$\r\n";
  EXPECT_EQ(BrokenPromise(RunRecordPipeline(PipelineChoices{}, record), record), "");
  const OutputsOutcome outputs = RunOutputsPipeline(PipelineChoices{}, record);
  // Stops the test here if there is no line, as the next statement reads element 0.
  ASSERT_EQ(outputs.statisticsLines.size(), 1u);
  EXPECT_TRUE(outputs.statisticsLines[0].starts_with("NAN-INF,MEAN_L_E,"));
  EXPECT_EQ(BrokenOutputsPromise(outputs, record), "");
}

// The outputs' checks catch each kind of broken promise.
TEST(CorpusReplay, BrokenOutputsPromisesAreCaught) {
  const std::string record =
      "AHE001,F12,P7,C3,LAB,7,27,98,40.5,-70.1,GRAB,SITE 4,12,0,2,35.2,63.4,0.9,25.8,9.9,SILTY SAND,3.8,4.4,"
      "2.3,0.6,2.9,2.5,22.9,0,0,0,0,1,11,99.7,10,94.8,9,90.1,8,86.2,7,81.0,6,75.4,5,69.9,4,64.3,3,53.0,2,30.1,"
      "1,8.2,0,1.7,-1,0.9,-2,0.5,-3,0.1,-4,0,-5,0,$\r\n";
  // Two records give each list a second element, so that cases which damage element 1 show that
  // the checks go on past the first. The check itself gets the single record: it only looks for
  // words there, and the doubled text holds the same ones.
  const OutputsOutcome good = RunOutputsPipeline(PipelineChoices{}, record + record);
  ASSERT_EQ(BrokenOutputsPromise(good, record), "");
  ASSERT_EQ(good.statisticsLines.size(), 2u);
  ASSERT_EQ(good.pictures.size(), 2u);
  ASSERT_EQ(good.pageParts.size(), 2u);  // a row, with its detail, each
  const std::string& line = good.statisticsLines[0];
  // Steps over the first two commas to the first character of the third field, the first one that
  // must be a number.
  const std::size_t third = line.find(',', line.find(',') + 1) + 1;  // Phi 5
  struct BrokenCase {
    const char* what;
    // A function instead of a member pointer with a position, because most of the damaged texts
    // are elements of vectors.
    std::function<void(OutputsOutcome&)> breakIt;
    const char* caught;
  };
  // The insertions at 4 and 10 land inside the text, so a picture still starts with "<?xml". The
  // script tag in capitals shows that the search ignores case, and a run of MostPictureBytes
  // blanks takes a picture of any size over its limit.
  const BrokenCase cases[] = {
      {"a field too few", [](OutputsOutcome& o) { o.statisticsLines[1].erase(o.statisticsLines[1].rfind(',')); },
       "a statistics line without 48 fields"},
      {"a number with three decimals", [&](OutputsOutcome& o) { o.statisticsLines[0].insert(third, "1.234,"); },
       "a statistics line without 48 fields"},
      {"a number that is not", [&](OutputsOutcome& o) { o.statisticsLines[0].replace(third, 1, "x"); },
       "column 3 is not a number"},
      {"a NaN in a picture", [](OutputsOutcome& o) { o.pictures[1].insert(10, " nan "); }, "\"nan\" on the picture"},
      {"a picture cut short", [](OutputsOutcome& o) { o.pictures[0].resize(100); }, "a picture that is no whole"},
      {"a picture without bounds",
       [](OutputsOutcome& o) { o.pictures[0].insert(10, std::string(MostPictureBytes, ' ')); }, "a picture of"},
      {"a script in a row", [](OutputsOutcome& o) { o.pageParts[0].insert(4, "<script>"); }, "a script in a part"},
      {"the end of a script", [](OutputsOutcome& o) { o.pageParts[1].insert(4, "</SCRIPT>"); },
       "a script in a part"},
      {"a comment in a row", [](OutputsOutcome& o) { o.pageParts[1].insert(4, "<!--"); }, "a comment in a part"},
      {"a line separator in the data", [](OutputsOutcome& o) { o.pageParts[0].insert(4, "\u2028"); },
       "a line or paragraph"},
      {"a control character", [](OutputsOutcome& o) { o.pageParts[0].insert(4, "\x1b"); }, "control character 27"},
      {"a byte that is not UTF-8", [](OutputsOutcome& o) { o.pageParts[1].insert(4, "\xE9"); },
       "a part of the page that"},
      {"a script in the diagram", [](OutputsOutcome& o) { o.diagramPart.insert(4, "<script>"); },
       "a script in a part"},
      {"the diagram cut short", [](OutputsOutcome& o) { o.diagram.resize(50); }, "the diagram: a picture"},
  };
  for (const BrokenCase& c : cases) {
    OutputsOutcome broken = good;
    c.breakIt(broken);
    EXPECT_TRUE(BrokenOutputsPromise(broken, record).starts_with(c.caught))
        << c.what << ": " << BrokenOutputsPromise(broken, record);
  }
  // The page's own text outside its data may hold a separator: a field's
  // text in a diagram's title.
  OutputsOutcome separated = good;
  // The same kind of character is refused in `pageParts`, which go through CheckDataPart;
  // `diagramPart` goes through CheckPagePart alone.
  separated.diagramPart.insert(4, "\u2029");
  EXPECT_EQ(BrokenOutputsPromise(separated, record), "");
}
}  // namespace
