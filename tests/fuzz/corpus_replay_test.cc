// Replays every input of the fuzzer's seed corpus through the record pipeline
// with each method, with the promises the fuzzer checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/pipeline_harness.h"

namespace {
std::vector<std::filesystem::path> CorpusFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(GRAINSIZE_SOURCE_DIR) + "/tests/fuzz/corpus"))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(CorpusReplay, EveryInputKeepsThePromisesWithEachMethod) {
  const std::vector<std::filesystem::path> files = CorpusFiles();
  ASSERT_FALSE(files.empty());
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string sample = WithoutNotFiniteWords(SampleBytesOfInput(input));
    for (const ExtrapolationMethod method :
         {ExtrapolationMethod::Linear, ExtrapolationMethod::Exponential, ExtrapolationMethod::Mean}) {
      PipelineChoices choices = ChoicesFromInput(input);
      choices.method = method;
      const PipelineOutcome outcome = RunRecordPipeline(choices, sample);
      EXPECT_EQ(BrokenPromise(outcome), "") << file.filename() << " with method " << MethodRowOf(method).resultWord;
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
  EXPECT_EQ(BrokenPromise(outcome), "");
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
  ASSERT_EQ(BrokenPromise(good), "");
  const std::size_t lineStart = good.resultFile.find("\r\n") + 2;
  std::size_t mean = lineStart;  // the start of column 23
  for (int comma = 0; comma < 22; ++comma) mean = good.resultFile.find(',', mean) + 1;
  const std::size_t marker = good.resultFile.size() - 3;  // the "$"
  struct BrokenCase {
    const char* what;
    std::string PipelineOutcome::*part;
    std::size_t at, length;
    std::string by;
    const char* caught;  // the start of the description
  };
  const BrokenCase cases[] = {
      {"a half line at the end", &PipelineOutcome::resultFile, good.resultFile.size() - 2, 2, "",
       "the result file ends inside a line"},
      {"an item too many", &PipelineOutcome::resultFile, marker, 0, "  1.00,", "a result line has more than 46"},
      {"an item too few", &PipelineOutcome::resultFile, marker - 7, 7, "", "a result line has fewer than 46"},
      {"a line break inside a line", &PipelineOutcome::resultFile, lineStart + 3, 0, "\n",
       "a result line holds a line break"},
      {"a number that is not finite", &PipelineOutcome::resultFile, mean, 0, "% NAN", "column 23 is not a finite"},
      {"an infinity on the screen", &PipelineOutcome::screen, 0, 0, "-INF ", "\"INF\" on the screen"},
      {"a NaN on the printer", &PipelineOutcome::printer, 0, 0, " NAN ", "\"NAN\" on the printer"},
      {"an escape on the printer", &PipelineOutcome::printer, 0, 0, "\x1b", "control character 27 on the printer"},
  };
  for (const BrokenCase& c : cases) {
    PipelineOutcome broken = good;
    (broken.*c.part).replace(c.at, c.length, c.by);
    EXPECT_TRUE(BrokenPromise(broken).starts_with(c.caught)) << c.what << ": " << BrokenPromise(broken);
  }
}
}  // namespace
