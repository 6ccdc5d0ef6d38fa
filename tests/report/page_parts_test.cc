// The report page's parts: the run's table with its files and why it
// stopped, the ternary figure's links and titles, and a head and end that
// ask for nothing from elsewhere.
#include "report/page_parts.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/scene_svg.h"

namespace {
// The search resumes one character after each find, so overlapping occurrences count too: "aa" is
// in "aaa" twice.
long Count(const std::string& text, const std::string& what) {
  long count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// Start, items and end are separate pieces; joined here over the whole range of the scene's items,
// they make the complete figure.
std::string FigureText(const PageFigure& figure) {
  std::string svg = FigureStart(figure);
  AppendSvgItems(svg, figure.scene, 0, figure.scene.items.size());
  return svg + FigureEnd(figure);
}
}  // namespace

TEST(RunPart, ShowsTheRunItsFilesAndWhyItStopped) {
  RunSummary run;
  SectionSummary file;
  file.sampleFile = "/data/<x>.PG";
  file.method = "MEAN_L_E";
  // The columns for the smallest class are derived from the diameter 0.8, so the row expected
  // below (10.33, 11 and 66.73) also depends on this derivation.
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
  // Without a section there is no anchor to lead to, so the file's name must stand in its cell as
  // plain text.
  unread.hasSection = false;
  run.sections.push_back(unread);
  const std::string part = RunPart(run);
  EXPECT_NE(part.find("<a href=\"#s1\">/data/&lt;x&gt;.PG</a>"), std::string::npos);
  EXPECT_NE(part.find("<td>MEAN_L_E</td><td class=\"n\">0.80</td><td class=\"n\">10.33</td><td class=\"n\">11</td>"
                      "<td class=\"n\">66.73</td><td class=\"n\">32</td><td class=\"n\">30</td><td class=\"n\">2</td>"),
            std::string::npos);
  EXPECT_NE(part.find("<tr><td>/data/GONE.PG</td>"), std::string::npos) << "an unread file links to no section";
  EXPECT_NE(part.find("<td class=\"stop\">File not found</td>"), std::string::npos);
  // A file's own reason to stop shows in its row only. The sentence about the run comes from
  // run.stop, which is still empty here.
  EXPECT_EQ(part.find("The run stopped"), std::string::npos);
  EXPECT_EQ(part.find("details-limit"), std::string::npos) << "every record kept its detail";
  run.stop = "Disk full";
  // The limit, the samples and those without a detail: 5,000 first ones and 5,000 warned ones keep
  // theirs, which leaves 90,000 of 100,000.
  run.details = {5000, 100000, 90000};
  const std::string stopped = RunPart(run);
  EXPECT_NE(stopped.find("The run stopped: Disk full"), std::string::npos);
  EXPECT_NE(stopped.find("for the first 5,000 samples of the run and for the first 5,000 with a warning: 90,000 of "
                         "the 100,000 samples have none"),
            std::string::npos);
}

// Each dot leads to its own record's row, also past a record that has no
// dot, and carries its one title, escaped.
TEST(TernaryFigure, LinksEachDotToItsRowWithItsTitleOnce) {
  TernaryDiagram diagram;
  // The last argument is the record's number in its section and ends up in the link, so the third
  // record links to r3 although its dot is only the second.
  NoteTernaryRecord(diagram, "A<1>", {0, 60, 30, 10}, 4, 1);
  NoteTernaryRecord(diagram, "NONE", {0, 0, 0, 0}, 4, 2);  // no shares: no dot
  NoteTernaryRecord(diagram, "B2", {0, 10, 30, 60}, 11, 3);
  const std::string svg = FigureText(TernaryFigure(3, diagram));
  EXPECT_EQ(svg.rfind("<figure class=\"diagram ternary\"><svg viewBox=\"0 0 720 700\"", 0), 0u) << svg.substr(0, 80);
  EXPECT_NE(svg.find("<a href=\"#s3-r1\"><circle"), std::string::npos);
  EXPECT_NE(svg.find("<a href=\"#s3-r3\"><circle"), std::string::npos);
  // Two links and two titles for three records: the one without shares adds neither.
  EXPECT_EQ(Count(svg, "href=\"#"), 2);
  EXPECT_EQ(Count(svg, "<title>"), 2);
  EXPECT_EQ(Count(svg, std::string("<title>A&lt;1&gt; ") + ClassName(4) + "</title>"), 1);
  EXPECT_EQ(svg.find("width=\"720pt\""), std::string::npos) << "the diagram scales with the page";
  EXPECT_TRUE(svg.ends_with("</figcaption></figure>\n"));
}

TEST(PageHead, AsksForNothingFromElsewhere) {
  RunSummary run;
  run.date = "2026-12-30 10:49";
  run.frontEnd = "batch form";
  const std::string page = PageHead(run) + RunPart(run) + PageTail();
  // Finding the text at position 0, with the search held to that position, tests that the page
  // begins with it.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("072798.01 Y2K"), std::string::npos);
  EXPECT_EQ(page.find("https:"), std::string::npos);
  for (std::size_t at = page.find("http:"); at != std::string::npos; at = page.find("http:", at + 1))
    EXPECT_EQ(page.compare(at, 26, "http://www.w3.org/2000/svg"), 0) << "only the SVG namespace names a place: "
                                                                     << page.substr(at, 40);
  EXPECT_EQ(page.find(" src="), std::string::npos);
  // This policy has the browser refuse any load that the page does not expressly allow, a second
  // hold beside the absence of addresses.
  EXPECT_NE(page.find("Content-Security-Policy\" content=\"default-src 'none'"), std::string::npos);
  EXPECT_EQ(Count(page, "<script"), 2) << "the constants, the program";
  // The second script element opens with a bare tag, and no later bare tag follows it.
  EXPECT_EQ(page.find("<script", page.find("<script") + 1), page.rfind("<script>"));
}
