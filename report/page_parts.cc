// The report page's parts: each a piece of HTML made from the values the
// stages returned, every text from a sample file escaped.
#include "report/page_parts.h"

#include "classification/class_percentages.h"
#include "drawing/scene_svg.h"
#include "output/version.h"
#include "report/page_style.h"
#include "text/fixed_decimals.h"
#include "text/markup.h"
#include "text/upper_case.h"

namespace {
// The columns of the samples' table, in order; a number column sorts as numbers.
struct Column {
  const char* heading;
  bool number;
};
constexpr Column SampleColumns[] = {
    {"Lab number", false}, {"Field ID", false},  {"Depth", true},        {"Latitude", true},
    {"Longitude", true},   {"Gravel %", true},   {"Sand %", true},       {"Silt %", true},
    {"Clay %", true},      {"Class", false},     {"Recorded class", false}, {"Median \xCF\x86", true},
    {"Mean \xCF\x86", true}, {"Std. dev. \xCF\x86", true}, {"Skewness", true}, {"Kurtosis", true},
    {"Graphic mean \xCF\x86", true}, {"Sorting \xCF\x86", true}, {"Sorting term", false},
};

std::string Cell(const std::string& html, const char* cssClass = nullptr) {
  if (cssClass == nullptr) return "<td>" + html + "</td>";
  return std::string("<td class=\"") + cssClass + "\">" + html + "</td>";
}
std::string NumberCell(double value, int digits = 2) { return "<td class=\"n\">" + Fixed(value, digits) + "</td>"; }
std::string OptionalCell(const std::optional<double>& value) {
  return value ? NumberCell(*value) : "<td class=\"n\"></td>";
}
std::string Text(const char* text) { return MarkupText(text == nullptr ? "" : text); }
std::string Id(int section, char kind, long row) {
  return "s" + std::to_string(section) + "-" + kind + std::to_string(row);
}
std::string UpperTrimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  return first == std::string::npos ? "" : UpperCase(std::string_view(text).substr(first, last - first + 1));
}

std::string RunRow(const SectionSummary& s, int section) {
  std::string row = "<tr><td>";
  row += s.hasSection ? "<a href=\"#s" + std::to_string(section) + "\">" + MarkupText(s.sampleFile) + "</a>"
                      : MarkupText(s.sampleFile);
  row += "</td>" + Cell(Text(s.method));
  row += NumberCell(s.smallestDiameter, 2) + NumberCell(s.smallestPhi, 2) + "<td class=\"n\">" +
         std::to_string(s.raisedClassPhi) + "</td>" + NumberCell(s.undetectedPercent, 2);
  row += "<td class=\"n\">" + std::to_string(s.read) + "</td><td class=\"n\">" + std::to_string(s.written) +
         "</td><td class=\"n\">" + std::to_string(s.rejected) + "</td>";
  const std::string skipped = s.skipped == 0 ? "" : ", " + std::to_string(s.skipped) + (s.skipped == 1 ? " record" : " records") + " skipped";
  row += s.stop.empty() ? "<td>read to its end" + skipped + "</td>"
                        : "<td class=\"stop\">" + MarkupTrimmedText(s.stop) + skipped + "</td>";
  return row + "</tr>\n";
}

// The frame every distribution picture shares, drawn once in the page: the
// texture ranges, the phi axis with the sizes above, the cumulative axis on
// the right, the axis titles and the legend.
std::string DistributionFrame() {
  Scene frame;
  AddDistributionFrame(frame);
  std::string svg = "<svg class=\"shared\" width=\"0\" height=\"0\" aria-hidden=\"true\"><defs><g id=\"frame\">\n";
  AppendSvgItems(svg, frame, 0, frame.items.size());
  return svg + "</g></defs></svg>\n";
}
}  // namespace

std::string Fixed(double value, int digits) { return FixedText(value, digits); }

bool RecordedClassDiffers(const std::string& recorded, const char* revised) {
  return UpperTrimmed(recorded) != UpperTrimmed(revised == nullptr ? "" : revised);
}

std::string PageHead(const RunSummary& run) {
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  // Nothing from outside: no request leaves the page, whatever a field holds.
  html += "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'; "
          "script-src 'unsafe-inline'; img-src data:\">\n";
  html += "<title>Grain-size report " + MarkupText(run.date) + "</title>\n<style>\n";
  html += PageStyle;
  html += "</style>\n</head>\n<body>\n" + DistributionFrame();
  html += "<header><h1>Grain-size report</h1><p class=\"run-line\">" + MarkupText(run.date) + " &middot; grainsize " +
          MarkupText(VersionText) + " &middot; " + MarkupText(run.frontEnd) + "</p></header>\n";
  html += "<section id=\"run\"><h2>The run</h2>\n";
  if (!run.stop.empty())
    html += "<p class=\"stop\" id=\"run-stop\">The run stopped: " + MarkupTrimmedText(run.stop) + "</p>\n";
  html += "<table class=\"run\"><thead><tr><th>Sample file</th><th>Method</th><th>Smallest diameter \xC2\xB5m</th>"
          "<th>Smallest size \xCF\x86</th><th>Class raised \xCF\x86</th><th>Undetected %</th><th>Read</th>"
          "<th>Written</th><th>Rejected</th><th>End</th></tr></thead><tbody>\n";
  for (std::size_t k = 0; k < run.sections.size(); ++k) html += RunRow(run.sections[k], static_cast<int>(k + 1));
  html += "</tbody></table>\n</section>\n";
  return html;
}

std::string PageTail() { return std::string("<script>\n") + PageScript + "</script>\n</body>\n</html>\n"; }

std::string SectionStart(int section, const SectionSummary& summary, const TernaryDiagram& diagram) {
  const std::string s = std::to_string(section);
  std::string html = "<section class=\"pass\" id=\"s" + s + "\">\n<h2>" + MarkupText(summary.sampleFile) + "</h2>\n";
  html += "<figure class=\"ternary\">" + TernaryPart(section, diagram) +
          "<figcaption>Sand (with gravel), silt and clay of each sample; a dot leads to its row.</figcaption>"
          "</figure>\n";
  return html;
}

std::string TernaryPart(int section, const TernaryDiagram& diagram) {
  // Each dot leads to its row, sS-rR.
  const Scene scene = TernaryScene(diagram, "#s" + std::to_string(section) + "-r");
  std::string svg = "<svg viewBox=\"0 0 ";
  AppendSvgNumber(svg, scene.width);
  svg += ' ';
  AppendSvgNumber(svg, scene.height);
  svg += "\" role=\"img\" aria-label=\"ternary diagram\">\n";
  AppendSvgItems(svg, scene, 0, scene.items.size());
  return svg + "</svg>";
}

std::string SampleTableStart(int section, long rows) {
  const std::string s = std::to_string(section);
  std::string html = "<h3>Samples</h3>\n<p class=\"filter\"><label>Filter <input type=\"search\" class=\"filter\" "
                     "data-table=\"samples-" + s + "\" placeholder=\"any text: a lab number, a class, 41.9\"></label> "
                     "<span class=\"shown\" id=\"shown-" + s + "\">" + std::to_string(rows) + " of " +
                     std::to_string(rows) + " samples</span></p>\n";
  html += "<div class=\"table-box\"><table class=\"samples sortable\" id=\"samples-" + s + "\"><thead><tr>";
  for (const Column& column : SampleColumns) {
    html += std::string("<th") + (column.number ? " data-type=\"number\"" : "") + " tabindex=\"0\">" +
            column.heading + "</th>";
  }
  return html + "</tr></thead><tbody>\n";
}

std::string SampleTableEnd() { return "</tbody></table></div>\n"; }

std::string RejectedListStart(int section, long entries) {
  const std::string s = std::to_string(section);
  std::string html = "<h3>Rejected and stopped records (" + std::to_string(entries) + ")</h3>\n";
  if (entries == 0) return html + "<p class=\"none\" id=\"rejected-" + s + "\">None.</p>\n";
  return html + "<table class=\"rejected sortable\" id=\"rejected-" + s +
         "\"><thead><tr><th>Lab number</th><th data-type=\"number\">Line</th><th>Reason</th></tr></thead><tbody>\n";
}

std::string RejectedListEnd(long entries) { return entries == 0 ? "" : "</tbody></table>\n"; }

std::string SectionEnd() { return "</section>\n"; }

std::string SampleRow(int section, long row, const SampleRecord& record, const RecordAnalysis& analysis) {
  const GraphicStatistics& graphic = analysis.graphic;
  const ClassPercentages& p = analysis.percentages;
  const GrainSizeStatistics& m = analysis.statistics;
  const bool changed = RecordedClassDiffers(record.field[21], analysis.verbalEquivalent);
  std::string html = "<tr id=\"" + Id(section, 'r', row) + "\" data-detail=\"" + Id(section, 'd', row) + "\"" +
                     (changed ? " class=\"changed\"" : "") + ">";
  html += "<td><a class=\"open\" href=\"#" + Id(section, 'd', row) + "\">" + MarkupTrimmedText(record.field[1]) +
          "</a></td>";
  html += Cell(MarkupTrimmedText(record.field[2]));
  for (const int field : {13, 9, 10}) html += Cell(MarkupTrimmedText(record.field[field]), "n");
  html += NumberCell(p.gravel) + NumberCell(p.sand) + NumberCell(p.silt) + NumberCell(p.clay);
  if (changed) {
    html += "<td class=\"revised\">" + Text(analysis.verbalEquivalent) +
            " <span class=\"differs\" title=\"differs from the recorded class\">&#8800;</span></td>";
    html += Cell(MarkupTrimmedText(record.field[21]), "recorded");
  } else {
    html += Cell(Text(analysis.verbalEquivalent)) + "<td></td>";
  }
  html += NumberCell(m.median) + NumberCell(m.mean) + NumberCell(m.standardDeviation) + NumberCell(m.skewness) +
          NumberCell(m.kurtosis);
  html += OptionalCell(graphic.mean) + OptionalCell(graphic.sorting) + Cell(Text(graphic.sortingTerm));
  return html + "</tr>\n";
}

std::string RejectedEntry(const std::string& labNumber, long line, std::string_view reason, bool stopped) {
  std::string html = stopped ? "<tr class=\"stopped\">" : "<tr>";
  html += Cell(MarkupTrimmedText(labNumber)) + "<td class=\"n\">" + std::to_string(line) + "</td>";
  html += Cell((stopped ? "<strong>stopped:</strong> " : "") + MarkupTrimmedText(reason));
  return html + "</tr>\n";
}

// A detail's picture and table held as the text of a script the browser
// does not run, made into elements when the detail is opened or printed:
// the page of thousands of samples then loads in seconds, where thousands
// of pictures parsed at once take many. The content is ours, its sample
// texts escaped, so it never holds the end of a script; should it, it stays
// as elements.
std::string HeldContent(const std::string& content) {
  if (content.find("</script") != std::string::npos) return content;
  return "<script type=\"text/html\" class=\"held\">" + content + "</script>\n";
}

std::string SampleDetail(int section, long row, const DistributionPicture& picture, bool classChanged) {
  std::string html = "<section class=\"detail\" id=\"" + Id(section, 'd', row) + "\" aria-label=\"" +
                     MarkupTrimmedText(picture.labNumber) + "\">\n<p class=\"close\"><a href=\"#" +
                     Id(section, 'r', row) + "\" title=\"back to the table\">&#215; close</a></p>\n";
  html += "<h3>Sample " + MarkupTrimmedText(picture.labNumber) + (classChanged ? " <span class=\"differs\">&#8800; recorded</span>" : "") +
          "</h3>\n";
  std::string content = DistributionSvg(picture);
  content += "<table class=\"frequencies\"><thead><tr><th>Class \xCF\x86</th><th>Size</th><th>Original %</th>"
             "<th>Revised %</th><th>Cumulative %</th><th>Extrapolation</th></tr></thead><tbody>\n";
  for (const DistributionBar& bar : picture.bars) {
    const bool marked = bar.filled || bar.raised;
    content += marked ? "<tr class=\"filled\">" : "<tr>";
    content += "<td class=\"n\">" + std::to_string(static_cast<int>(bar.phi)) + "</td>" + Cell(SizeOfPhi(bar.phi)) +
               NumberCell(bar.originalFrequency) + NumberCell(bar.revisedFrequency) + NumberCell(bar.cumulative);
    content += Cell(bar.raised ? "raised" : bar.filled ? "filled" : "");
    content += "</tr>\n";
  }
  content += "</tbody></table>\n";
  return html + HeldContent(content) + "</section>\n";
}

std::string DistributionSvg(const DistributionPicture& picture) {
  Scene scene;
  AddDistributionRecord(scene, picture);
  std::string svg = "<svg class=\"distribution\" viewBox=\"0 0 ";
  AppendSvgNumber(svg, DistributionWidth);
  svg += ' ';
  AppendSvgNumber(svg, DistributionHeight);
  svg += "\" role=\"img\" aria-label=\"distribution of " + MarkupTrimmedText(picture.labNumber) +
         "\"><use href=\"#frame\"/>\n";
  AppendSvgItems(svg, scene, 0, scene.items.size());
  return svg + "</svg>\n";
}
