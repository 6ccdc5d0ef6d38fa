// The report page of both front ends over the same sample file: the one
// pass runner gives them the same rows, the same rejected and stopped
// records, and the same counts.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/sessions/program_session.h"

namespace {
// The page's records in order: each sample row's lab number and each entry
// of the rejected and stopped list as "KIND|LAB|LINE|REASON", as the first
// section's data holds them (an item a line), then the run's table row of
// the file without its first cell (its name differs: a DOS name in the
// dialogue).
std::vector<std::string> RecordsOfPage(const std::string& page) {
  std::vector<std::string> records;
  const std::size_t start = page.find("<script type=\"application/json\" class=\"records\">");
  const std::size_t end = page.find("]</script>", start);
  if (start == std::string::npos || end == std::string::npos) return records;
  const std::regex row(R"re(^\["((?:[^"\\]|\\.)*)",)re");
  const std::regex entry(
      R"re(^\{"kind":"(\w+)","lab":"((?:[^"\\]|\\.)*)","line":(\d+),"reason":"((?:[^"\\]|\\.)*)"\}$)re");
  std::istringstream items(page.substr(start, end - start));
  for (std::string line; std::getline(items, line);) {
    if (line.ends_with(",")) line.pop_back();
    std::smatch m;
    if (std::regex_search(line, m, row)) records.push_back("row " + m[1].str());
    if (std::regex_match(line, m, entry))
      records.push_back("entry " + m[1].str() + "|" + m[2].str() + "|" + m[3].str() + "|" + m[4].str());
  }
  const std::regex counts(R"(<tr><td><a href="#s1">[^<]*</a></td>(.*?)</tr>)");
  std::smatch m;
  if (std::regex_search(page, m, counts)) records.push_back("run " + m[1].str());
  return records;
}
}  // namespace

TEST(ReportSession, TheDialoguesPageAndTheBatchPageListTheSameRecords) {
  const std::string example = SourceFile("examples/SAMPLES.PG");
  const std::string last = "AHE099,F1,P1,C1,LAB,1,1,98,40.1,-70.1,GRAB,SITE 1,5,0,2,20,$\r\n";
  const struct {
    const char* what;
    std::string bytes;
    const char* dialogueEnd;
  } cases[] = {
      {"the example file with its rejected records", example, "exit 0"},
      {"a file that ends in a malformed record", example + last, "exit 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory dialogue, batch;
    WriteWholeFile(dialogue / "S.PG", c.bytes);
    WriteWholeFile(batch / "S.PG", c.bytes);
    const SessionOutcome pass = RunGrainsize(dialogue, "n\nm\n0.8\n\n\n\nS.PG\n\n\n\nn\n" + std::string(20, 'x') + "q\n",
                                             {"--report", dialogue / "page.html"});
    EXPECT_EQ(DescribeEnd(pass), c.dialogueEnd) << pass.errors;
    SessionRun run;
    run.program = GRAINSIZE_BINARY;
    // Stopping at a malformed record, as the dialogue does.
    run.arguments = {"batch", "--method", "mean",       "--diameter", "0.8",           "--quiet",
                     "--report", "page.html", "--stop-at-first-error", "S.PG"};
    run.directory = batch.path;
    const SessionOutcome ran = RunSession(run);
    const std::vector<std::string> fromDialogue = RecordsOfPage(ReadWholeFile(dialogue / "page.html"));
    const std::vector<std::string> fromBatch = RecordsOfPage(ReadWholeFile(batch / "page.html"));
    EXPECT_GT(fromDialogue.size(), 30u);
    EXPECT_EQ(fromDialogue, fromBatch);
  }
}
