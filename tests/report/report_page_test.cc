// The report page through a run, written to a real scratch directory: the
// details the limit keeps, the page in place left as it was until the next
// one is whole, the sections of earlier passes kept byte for byte, and the
// entries of rejected, stopped and skipped records.
#include "report/report_page.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/analysis/worked_record.h"

namespace {
class ReportPageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/grainsize-page-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    directory = name;
    path = directory + "/page.html";
  }
  void TearDown() override {
    ReportFileClose(page.file);
    if (page.file.lastPage >= 0) close(page.file.lastPage);
    for (const std::string& entry : Entries()) unlink((directory + "/" + entry).c_str());
    rmdir(directory.c_str());
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    if (DIR* dir = opendir(directory.c_str())) {
      while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
      }
      closedir(dir);
    }
    return names;
  }
  std::string Page() const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // An accepted record of the worked sample, named `lab`, with a warning
  // when `warned`.
  void Accept(const std::string& lab, bool warned = false) {
    Worked worked;
    worked.record.field[1] = lab;
    if (warned) worked.analysis.graphic.state[0] = PercentileState::InOpenClass;
    ReportRecordStart(page, lab, 1);
    ReportAcceptedRecord(page, worked.record, worked.analysis, worked.pass, nullptr, true);
  }
  void StartSection(const std::string& file) { ReportSectionStart(page, file, WorkedPass(ExtrapolationMethod::Linear)); }

  std::string directory, path;
  ReportPage page;
};

// The items of section `section`'s data, an item a line.
std::vector<std::string> Items(const std::string& html, int section) {
  std::size_t at = 0;
  for (int k = 0; k < section; ++k) {
    at = html.find("class=\"records\">[\n", at);
    if (at == std::string::npos) return {};
    at += 18;
  }
  const std::string data = html.substr(at, html.find("\n]</script>", at) - at);
  std::vector<std::string> items;
  std::istringstream lines(data);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with(",")) line.pop_back();
    items.push_back(line);
  }
  return items;
}

// Whether a row item holds a detail: the row of the worked record has its
// detail's array, the only nested one.
bool HasDetail(const std::string& item) { return item.find(",[\"") != std::string::npos; }

long Count(const std::string& text, const std::string& what) {
  long count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}
}  // namespace

// With a limit of 2: the run's first two records keep their details, and of
// the warned ones the first two, wherever they come; the rest are rows alone,
// and the line at the top says how many.
TEST_F(ReportPageFiles, DetailsOfTheFirstRecordsAndOfTheFirstWarnedOnes) {
  ReportStart(page, path, "batch form", 2);
  StartSection("A.PG");
  Accept("R1");
  Accept("R2", true);
  Accept("R3");
  Accept("R4", true);
  ReportSectionEnd(page, TernaryDiagram{});
  StartSection("B.PG");
  Accept("R5", true);
  Accept("R6");
  ReportSectionEnd(page, TernaryDiagram{});
  ReportWritePage(page);
  const std::string html = Page();
  std::vector<std::string> items = Items(html, 1);
  const std::vector<std::string> second = Items(html, 2);
  items.insert(items.end(), second.begin(), second.end());
  ASSERT_EQ(items.size(), 6u);
  const bool expected[] = {true, true, false, true, false, false};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(HasDetail(items[k]), expected[k]) << items[k];
  EXPECT_NE(html.find("for the first 2 samples of the run and for the first 2 with a warning: 3 of the 6 samples "
                      "have none"),
            std::string::npos);
}

TEST_F(ReportPageFiles, NoLineAboutTheLimitWhenEveryRecordKeepsItsDetail) {
  ReportStart(page, path, "batch form", 5000);
  StartSection("A.PG");
  Accept("R1");
  ReportSectionEnd(page, TernaryDiagram{});
  ReportWritePage(page);
  EXPECT_EQ(Page().find("id=\"details-limit\""), std::string::npos);
}

// The dialogue's passes: the page in place stays as it was while the next
// pass writes its records, no other file is left beside it, and the next
// page begins with the sections before it byte for byte.
TEST_F(ReportPageFiles, EachPassPutsAWholePageInPlaceAndKeepsTheSectionsBefore) {
  ReportStart(page, path, "operator's dialogue", 5000);
  StartSection("C:\\A.PG");
  Accept("R1");
  ReportSectionEnd(page, TernaryDiagram{});
  ReportWritePage(page);
  const std::string first = Page();
  ASSERT_NE(first.find("</html>"), std::string::npos);
  EXPECT_EQ(Entries(), std::vector<std::string>{"page.html"});
  StartSection("C:\\B.PG");
  Accept("R2");
  Accept("R3");
  EXPECT_EQ(Page(), first) << "the page in place is left as it was while the next one grows";
  ReportSectionEnd(page, TernaryDiagram{});
  ReportWritePage(page);
  const std::string second = Page();
  const std::size_t firstSectionEnd = first.find("<section id=\"run\">");
  ASSERT_NE(firstSectionEnd, std::string::npos);
  EXPECT_EQ(second.substr(0, firstSectionEnd), first.substr(0, firstSectionEnd));
  EXPECT_EQ(Items(second, 2).size(), 2u);
  EXPECT_EQ(Count(second, "<section class=\"pass\""), 2);
  EXPECT_EQ(Count(second, "<section id=\"run\">"), 1);
  EXPECT_EQ(Count(second, "<a href=\"#s"), 2) << "the run's table names both sample files";
  EXPECT_EQ(Entries(), std::vector<std::string>{"page.html"});
  const std::size_t before = second.size();
  ReportWritePage(page);
  EXPECT_EQ(Page().size(), before) << "nothing new: nothing written";
}

// Where the file system makes files without a name, the new page has none
// while it grows: a kill midway leaves nothing beside the page.
TEST_F(ReportPageFiles, TheNewPageHasNoNameWhileItGrows) {
  const int probe = open(directory.c_str(), O_TMPFILE | O_RDWR, 0600);
  if (probe < 0) GTEST_SKIP() << "the scratch directory's file system makes no file without a name";
  close(probe);
  ReportStart(page, path, "operator's dialogue", 5000);
  StartSection("C:\\A.PG");
  Accept("R1");
  EXPECT_EQ(Entries(), std::vector<std::string>{}) << "no page in place yet, and no other file";
  ReportSectionEnd(page, TernaryDiagram{});
  ReportWritePage(page);
  StartSection("C:\\B.PG");
  Accept("R2");
  EXPECT_EQ(Entries(), std::vector<std::string>{"page.html"});
}

TEST_F(ReportPageFiles, RejectedStoppedAndSkippedRecordsKeepTheirKinds) {
  ReportStart(page, path, "batch form", 5000);
  StartSection("A.PG");
  ReportRecordStart(page, "AHE012", 12);
  ReportRejectedRecord(page, "Cumulative Frequency Percent is not 100 +/- 1");
  ReportRecordStart(page, "AHE013", 13);
  ReportSkippedRecord(page, "not a whole record", 13, 19);
  Accept("R1");
  ReportRecordStart(page, "AHE099", 40);
  ReportRunStopped(page, "End of File");
  ReportSectionEnd(page, TernaryDiagram{});
  ReportWritePage(page);
  const std::string html = Page();
  const std::vector<std::string> items = Items(html, 1);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0], R"({"kind":"rejected","lab":"AHE012","line":12,"reason":"Cumulative Frequency Percent is not 100 +/- 1"})");
  EXPECT_EQ(items[1], R"({"kind":"skipped","lab":"AHE013","line":13,"lastLine":19,"reason":"not a whole record"})");
  EXPECT_EQ(items[3], R"({"kind":"stopped","lab":"AHE099","line":40,"reason":"End of File"})");
  EXPECT_NE(html.find("The run stopped: End of File"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"stop\">End of File</td>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"n\">3</td><td class=\"n\">1</td><td class=\"n\">1</td><td class=\"n\">1</td>"),
            std::string::npos)
      << "read 3, written 1, rejected 1, skipped 1";
}

// A run that stops before its first section still leaves a page: the run's
// table with the file it could not read, and the reason.
TEST_F(ReportPageFiles, APageWithoutASection) {
  ReportStart(page, path, "batch form", 5000);
  ReportUnreadFile(page, "/data/<GONE>.PG", WorkedPass(ExtrapolationMethod::Mean), "File not found");
  ReportWritePage(page);
  const std::string html = Page();
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("<tr><td>/data/&lt;GONE&gt;.PG</td><td>MEAN_L_E</td>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"stop\">File not found</td>"), std::string::npos);
  EXPECT_EQ(Count(html, "<section class=\"pass\""), 0);
  EXPECT_TRUE(html.ends_with("</html>\n"));
}
