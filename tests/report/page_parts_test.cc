// The report page's parts over a worked record: the row's cells, the
// detail's classes and bars, the ternary diagram's links and names, the
// rejected entries, and the run's table.
#include "report/page_parts.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/analysis/worked_record.h"
#include "tests/pictures/svg_boxes.h"

namespace {
std::string RowOf(const Worked& worked, int section = 1, long row = 1) {
  return SampleRow(section, row, worked.record, worked.analysis);
}

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  const std::regex cell("<td[^>]*>(.*?)</td>");
  for (auto it = std::sregex_iterator(row.begin(), row.end(), cell); it != std::sregex_iterator(); ++it)
    cells.push_back((*it)[1]);
  return cells;
}

long Count(const std::string& text, const std::string& what) {
  long count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST(SampleRow, HoldsTheRecordsFieldsAndItsRevisedValues) {
  const Worked worked;
  const std::string row = RowOf(worked, 2, 7);
  EXPECT_EQ(row.rfind("<tr id=\"s2-r7\" data-detail=\"s2-d7\">", 0), 0u) << row;
  const std::vector<std::string> cells = Cells(row);
  ASSERT_EQ(cells.size(), 19u) << row;
  EXPECT_EQ(cells[0], "<a class=\"open\" href=\"#s2-d7\">WKD002</a>");
  EXPECT_EQ(cells[1], "F2");
  EXPECT_EQ(cells[2], "30");    // depth
  EXPECT_EQ(cells[3], "40.6");  // latitude
  EXPECT_EQ(cells[4], "-70.2");
  EXPECT_EQ(cells[5], "0.00");  // gravel: the exact 0 given as 0.001
  EXPECT_EQ(cells[8], Fixed(worked.analysis.percentages.clay, 2));
  EXPECT_EQ(cells[9], "CLAY");  // as recorded: nothing marked
  EXPECT_EQ(cells[10], "");
  EXPECT_EQ(cells[11], Fixed(worked.analysis.statistics.median, 2));
  EXPECT_EQ(cells[15], Fixed(worked.analysis.statistics.kurtosis, 2));
  const GraphicStatistics graphic = ComputeGraphicStatistics(worked.analysis.curve);
  ASSERT_TRUE(graphic.mean && graphic.sorting);
  EXPECT_EQ(cells[16], Fixed(*graphic.mean, 2));
  EXPECT_EQ(cells[18], graphic.sortingTerm);
}

TEST(SampleRow, MarksARecordedClassThatDiffersAndEscapesIt) {
  Worked worked;
  worked.record.field[21] = "<i>SILT</i>";
  worked.record.field[2] = "\"><script>alert(1)</script>";
  const std::string row = RowOf(worked);
  EXPECT_NE(row.find("class=\"changed\""), std::string::npos);
  const std::vector<std::string> cells = Cells(row);
  EXPECT_EQ(cells[1], "&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;");
  EXPECT_NE(cells[9].find("&#8800;"), std::string::npos) << cells[9];
  EXPECT_EQ(cells[10], "&lt;i&gt;SILT&lt;/i&gt;");
  EXPECT_EQ(row.find("<script"), std::string::npos);
}

TEST(SampleRow, AGraphicValueThatCannotBeFormedIsAnEmptyCell) {
  Worked worked;
  worked.analysis.graphic = GraphicStatistics{};
  const std::string row = SampleRow(1, 1, worked.record, worked.analysis);
  const std::vector<std::string> cells = Cells(row);
  EXPECT_EQ(cells[16], "");
  EXPECT_EQ(cells[17], "");
  EXPECT_EQ(cells[18], "");
}

TEST(RecordedClass, DiffersOnlyInItsWords) {
  EXPECT_FALSE(RecordedClassDiffers(" silty sand ", "SILTY SAND"));
  EXPECT_TRUE(RecordedClassDiffers("SILTY SAND", "SANDY SILT"));
  EXPECT_TRUE(RecordedClassDiffers("", "SAND"));
}

TEST(Fixed, NeverANegativeZero) {
  EXPECT_EQ(Fixed(-0.001, 2), "0.00");
  EXPECT_EQ(Fixed(-0.005, 2), "-0.01");
  EXPECT_EQ(Fixed(-0.0, 0), "0");
  EXPECT_EQ(Fixed(12.345, 1), "12.3");
}

TEST(SampleDetail, ListsEveryClassAndMarksTheFilledAndRaised) {
  const Worked worked;
  const DistributionPicture picture = MakeDistributionPicture(worked.record, worked.analysis, worked.pass);
  const std::string detail = SampleDetail(1, 3, picture, false);
  EXPECT_EQ(detail.rfind("<section class=\"detail\" id=\"s1-d3\"", 0), 0u);
  EXPECT_NE(detail.find("href=\"#s1-r3\""), std::string::npos) << "the close link goes back to the row";
  EXPECT_EQ(Count(detail, "<tr class=\"filled\">"), 3) << "11 phi raised, 12 and 13 phi filled";
  const std::regex marked("<tr class=\"filled\"><td class=\"n\">(-?\\d+)</td>.*?<td>(raised|filled)</td></tr>");
  std::vector<std::string> seen;
  for (auto it = std::sregex_iterator(detail.begin(), detail.end(), marked); it != std::sregex_iterator(); ++it)
    seen.push_back(std::string((*it)[1]) + " " + std::string((*it)[2]));
  EXPECT_EQ(seen, (std::vector<std::string>{"11 raised", "12 filled", "13 filled"}));
  EXPECT_EQ(Count(detail, "<td class=\"n\">"), 19 * 4) << "phi, original, revised and cumulative of 19 classes";
}

TEST(DistributionSvg, HasABarPerNonZeroValueInItsColour) {
  const Worked worked;
  const DistributionPicture picture = MakeDistributionPicture(worked.record, worked.analysis, worked.pass);
  const std::string svg = DistributionSvg(picture);
  long originals = 0, revised = 0, marked = 0;
  for (const DistributionBar& bar : picture.bars) {
    originals += bar.originalFrequency > 0;
    revised += bar.revisedFrequency > 0 && !(bar.filled || bar.raised);
    marked += bar.revisedFrequency > 0 && (bar.filled || bar.raised);
  }
  long originalBoxes = 0, revisedBoxes = 0, markedBoxes = 0;
  for (const SvgBox& box : FilledBoxes(svg)) {
    originalBoxes += box.fill == SvgFill(OriginalBarColour);
    revisedBoxes += box.fill == SvgFill(RevisedBarColour);
    markedBoxes += box.fill == SvgFill(MarkedBarColour);
  }
  EXPECT_EQ(originalBoxes, originals);
  EXPECT_EQ(revisedBoxes, revised);
  EXPECT_EQ(markedBoxes, marked);
  EXPECT_EQ(marked, 3);
  // The 88 % bar of 9 phi reaches FrequencyToY(88, top) and stands on the axis.
  std::string top = "y=\"";
  AppendSvgNumber(top, FrequencyToY(88, picture.top));
  EXPECT_NE(svg.find(top + "\""), std::string::npos) << top;
  EXPECT_NE(svg.find("<use href=\"#frame\"/>"), std::string::npos);
}

// Each dot links to its own record's row, also past a record that has no
// dot, and carries its one title.
TEST(TernaryPart, LinksEachDotToItsRowWithItsTitleOnce) {
  TernaryDiagram diagram;
  NoteTernaryRecord(diagram, "A<1>", {0, 60, 30, 10}, 4, 1);
  NoteTernaryRecord(diagram, "NONE", {0, 0, 0, 0}, 4, 2);  // no shares: no dot
  NoteTernaryRecord(diagram, "B2", {0, 10, 30, 60}, 11, 3);
  const std::string svg = TernaryPart(3, diagram);
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_EQ(svg.find("<?xml"), std::string::npos);
  EXPECT_NE(svg.find("<a href=\"#s3-r1\"><circle"), std::string::npos);
  EXPECT_NE(svg.find("<a href=\"#s3-r3\"><circle"), std::string::npos);
  EXPECT_EQ(Count(svg, "href=\"#"), 2);
  EXPECT_EQ(Count(svg, "<title>"), 2);
  EXPECT_EQ(Count(svg, std::string("<title>A&lt;1&gt; ") + ClassName(4) + "</title>"), 1);
  EXPECT_EQ(svg.find("width=\"720pt\""), std::string::npos) << "the diagram scales with the page";
}

TEST(RejectedEntry, NamesTheRecordItsLineAndTheReason) {
  EXPECT_EQ(RejectedEntry("AHE012", 12, "  Cumulative Frequency Percent is not 100 +/- 1", false),
            "<tr><td>AHE012</td><td class=\"n\">12</td><td>Cumulative Frequency Percent is not 100 +/- 1</td></tr>\n");
  EXPECT_EQ(RejectedEntry("<b>", 4, "End of File", true),
            "<tr class=\"stopped\"><td>&lt;b&gt;</td><td class=\"n\">4</td><td><strong>stopped:</strong> End of "
            "File</td></tr>\n");
}

TEST(RejectedList, SaysNoneWithoutAnEntry) {
  EXPECT_NE(RejectedListStart(1, 0).find("None."), std::string::npos);
  EXPECT_EQ(RejectedListEnd(0), "");
  EXPECT_NE(RejectedListStart(1, 2).find("<table class=\"rejected sortable\" id=\"rejected-1\""), std::string::npos);
  EXPECT_EQ(RejectedListEnd(2), "</tbody></table>\n");
}

TEST(PageHead, ShowsTheRunItsFilesAndWhyItStopped) {
  RunSummary run;
  run.date = "2026-12-30 10:49";
  run.frontEnd = "batch form";
  SectionSummary file;
  file.sampleFile = "/data/<x>.PG";
  file.method = "MEAN_L_E";
  const SmallestMeasurableClass smallest = DeriveSmallestMeasurableClass(0.8);
  file.smallestDiameter = smallest.SmallestDiameter;
  file.smallestPhi = smallest.SmallestSizePhi;
  file.raisedClassPhi = smallest.KPHI;
  file.undetectedPercent = smallest.UndetectedPercent;
  file.read = 32;
  file.written = 30;
  file.rejected = 2;
  run.sections.push_back(file);
  SectionSummary unread;
  unread.sampleFile = "/data/GONE.PG";
  unread.stop = "File not found";
  unread.hasSection = false;
  run.sections.push_back(unread);
  const std::string whole = PageHead(run);
  EXPECT_EQ(whole.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(whole.find("072798.01 Y2K"), std::string::npos);
  EXPECT_NE(whole.find("<a href=\"#s1\">/data/&lt;x&gt;.PG</a>"), std::string::npos);
  EXPECT_NE(whole.find("<td>MEAN_L_E</td><td class=\"n\">0.80</td><td class=\"n\">10.33</td><td class=\"n\">11</td>"
                       "<td class=\"n\">66.73</td><td class=\"n\">32</td><td class=\"n\">30</td><td class=\"n\">2</td>"),
            std::string::npos);
  EXPECT_NE(whole.find("<tr><td>/data/GONE.PG</td>"), std::string::npos) << "an unread file links to no section";
  EXPECT_NE(whole.find("<td class=\"stop\">File not found</td>"), std::string::npos);
  EXPECT_EQ(whole.find("The run stopped"), std::string::npos);
  run.stop = "Disk full";
  EXPECT_NE(PageHead(run).find("The run stopped: Disk full"), std::string::npos);
}

TEST(PageHead, AsksForNothingFromElsewhere) {
  const std::string page = PageHead(RunSummary{}) + PageTail();
  EXPECT_EQ(page.find("http://"), page.find("http://www.w3.org")) << "only the SVG namespaces name a place";
  EXPECT_EQ(page.find("https://"), std::string::npos);
  EXPECT_EQ(page.find(" src="), std::string::npos);
  EXPECT_NE(page.find("Content-Security-Policy\" content=\"default-src 'none'"), std::string::npos);
}
}  // namespace
