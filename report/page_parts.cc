// The report page's parts: each a piece of HTML made from the values the
// stages returned, every text from a sample file escaped for where it stands.
#include "report/page_parts.h"

#include "classification/class_percentages.h"
#include "classification/graphic_statistics.h"
#include "classification/textural_group.h"
#include "drawing/scene_svg.h"
#include "output/version.h"
#include "pictures/distribution_picture.h"
#include "pictures/gravel_sand_mud_diagram.h"
#include "report/page_data.h"
#include "report/page_style.h"
#include "text/fixed_decimals.h"
#include "text/markup.h"

namespace {
// The column groups of the samples' table, which the reader shows or hides;
// `id` is the group's word in the page's address (#view=sample,fractions).
struct ColumnGroup {
  const char* id;
  const char* title;
};
constexpr ColumnGroup ColumnGroups[] = {
    {"sample", "Sample, position and depth"},
    {"fractions", "Fractions, classes and textural group"},
    {"reported", "Statistics as reported"},
    {"graphic", "Graphic measures (Folk and Ward)"},
    {"moments", "Usual moments (logarithmic)"},
};

// How a column shows its row's value: a text; a text from the file that
// sorts as a number; a number with two decimals; a class code; the place of
// a textural group or of a term of one of the graphic tables.
enum class Shown { Text, FieldNumber, Number, Class, TexturalGroup, Term };
struct Column {
  const char* heading;
  const char* group;  // "" for the lab number, always shown
  RowField field;
  Shown shown;
  const char* terms;  // a Term column's table
};
// The columns of the samples' table, in order.
constexpr Column Columns[] = {
    {"Lab number", "", RowLabNumber, Shown::Text, nullptr},
    {"Field ID", "sample", RowFieldId, Shown::Text, nullptr},
    {"Depth", "sample", RowDepth, Shown::FieldNumber, nullptr},
    {"Latitude", "sample", RowLatitude, Shown::FieldNumber, nullptr},
    {"Longitude", "sample", RowLongitude, Shown::FieldNumber, nullptr},
    {"Gravel %", "fractions", RowGravel, Shown::Number, nullptr},
    {"Sand %", "fractions", RowSand, Shown::Number, nullptr},
    {"Silt %", "fractions", RowSilt, Shown::Number, nullptr},
    {"Clay %", "fractions", RowClay, Shown::Number, nullptr},
    {"Class", "fractions", RowClass, Shown::Class, nullptr},
    {"Recorded class", "fractions", RowRecordedClass, Shown::Text, nullptr},
    {"Textural group", "fractions", RowTexturalGroup, Shown::TexturalGroup, nullptr},
    {"Median \xCF\x86", "reported", RowMedian, Shown::Number, nullptr},
    {"Mean \xCF\x86", "reported", RowMean, Shown::Number, nullptr},
    {"Std. dev. \xCF\x86", "reported", RowStandardDeviation, Shown::Number, nullptr},
    {"Skewness", "reported", RowSkewness, Shown::Number, nullptr},
    {"Kurtosis", "reported", RowKurtosis, Shown::Number, nullptr},
    {"Graphic mean \xCF\x86", "graphic", RowGraphicMean, Shown::Number, nullptr},
    {"Graphic sorting \xCF\x86", "graphic", RowGraphicSorting, Shown::Number, nullptr},
    {"Sorting term", "graphic", RowSortingTerm, Shown::Term, "sorting"},
    {"Graphic skewness", "graphic", RowGraphicSkewness, Shown::Number, nullptr},
    {"Graphic kurtosis", "graphic", RowGraphicKurtosis, Shown::Number, nullptr},
    {"Log. mean \xCF\x86", "moments", RowLogarithmicMean, Shown::Number, nullptr},
    {"Log. sorting \xCF\x86", "moments", RowLogarithmicSorting, Shown::Number, nullptr},
    {"Log. skewness", "moments", RowLogarithmicSkewness, Shown::Number, nullptr},
    {"Log. kurtosis", "moments", RowLogarithmicKurtosis, Shown::Number, nullptr},
};
constexpr const char* ShownWords[] = {"text", "fieldNumber", "number", "class", "texturalGroup", "term"};

// The graphic measures' term tables by the names the columns and the script use.
struct NamedTerms {
  const char* name;
  const TermTable* table;
};
constexpr NamedTerms TermTables[] = {
    {"meanSize", &MeanSizeTerms},
    {"sorting", &SortingTerms},
    {"skewness", &SkewnessTerms},
    {"kurtosis", &KurtosisTerms},
};

void Key(std::string& out, const char* key) {
  out += '"';
  out += key;
  out += "\":";
}

void AppendNames(std::string& out, const char* const* names, int count) {
  out += '[';
  for (int k = 0; k < count; ++k) {
    if (k > 0) out += ',';
    AppendScriptString(out, names[k]);
  }
  out += ']';
}

void AppendColour(std::string& out, Colour colour) {
  out += '"';
  AppendSvgColour(out, colour);
  out += '"';
}

void AppendColumns(std::string& out) {
  out += '[';
  bool first = true;
  for (const Column& column : Columns) {
    if (!first) out += ',';
    first = false;
    out += "{\"heading\":";
    AppendScriptString(out, column.heading);
    out += ",\"group\":";
    AppendScriptString(out, column.group);
    out += ",\"field\":" + std::to_string(column.field) + ",\"shown\":\"" +
           ShownWords[static_cast<int>(column.shown)] + "\"";
    if (column.terms != nullptr) out += std::string(",\"terms\":\"") + column.terms + "\"";
    out += '}';
  }
  out += ']';
}

void AppendGroups(std::string& out) {
  out += '[';
  bool first = true;
  for (const ColumnGroup& group : ColumnGroups) {
    if (!first) out += ',';
    first = false;
    out += "{\"id\":";
    AppendScriptString(out, group.id);
    out += ",\"title\":";
    AppendScriptString(out, group.title);
    out += '}';
  }
  out += ']';
}

// Each table as its rows' lower bounds and terms; the first row's bound,
// below every value, is null.
void AppendTerms(std::string& out) {
  out += '{';
  bool first = true;
  for (const NamedTerms& named : TermTables) {
    if (!first) out += ',';
    first = false;
    Key(out, named.name);
    out += '[';
    for (int k = 0; k < named.table->count; ++k) {
      if (k > 0) out += ',';
      out += '[';
      AppendDataNumber(out, named.table->rows[k].lowerBound, 2);
      out += ',';
      AppendScriptString(out, named.table->rows[k].term);
      out += ']';
    }
    out += ']';
  }
  out += '}';
}

// The classes 1 to 12 by code (0 for none) with their colours as the
// ternary diagram paints them.
void AppendClasses(std::string& out) {
  out += "\"classNames\":[";
  for (int16_t code = 0; code <= 12; ++code) {
    if (code > 0) out += ',';
    AppendScriptString(out, code == 0 ? "" : ClassName(code));
  }
  out += "],\"classColours\":[";
  for (int16_t code = 0; code <= 12; ++code) {
    if (code > 0) out += ',';
    AppendColour(out, ClassColour(code));
  }
  out += ']';
}

// What the script needs to draw a record's part of the distribution picture
// as AddDistributionRecord does: the plot's box, the x of every class edge,
// the colours.
void AppendPictureGeometry(std::string& out) {
  struct Length {
    const char* key;
    double value;
  };
  const Length lengths[] = {{"width", DistributionWidth}, {"height", DistributionHeight}, {"left", PlotLeft},
                            {"right", PlotRight},         {"top", PlotTop},                {"bottom", PlotBottom}};
  struct Paint {
    const char* key;
    Colour colour;
  };
  const Paint paints[] = {{"ink", PictureInk},           {"grid", GridColour},   {"original", OriginalBarColour},
                          {"revised", RevisedBarColour}, {"marked", MarkedBarColour}, {"curve", CurveColour},
                          {"smallest", SmallestColour}};
  out += '{';
  for (const Length& length : lengths) {
    Key(out, length.key);
    AppendDataNumber(out, length.value, 2);
    out += ',';
  }
  for (const Paint& paint : paints) {
    Key(out, paint.key);
    AppendColour(out, paint.colour);
    out += ',';
  }
  // The x of each class edge, from the coarse end of class 1 to the fine end
  // of class 19, and each class's size as the axis names it.
  out += "\"edges\":[";
  for (int phi = static_cast<int>(PictureFirstPhi); phi <= static_cast<int>(PictureLastPhi); ++phi) {
    if (phi > PictureFirstPhi) out += ',';
    AppendDataNumber(out, PhiToX(phi), 4);
  }
  out += "],\"sizes\":[";
  for (int i = PictureFirstClass; i <= PictureLastClass; ++i) {
    if (i > PictureFirstClass) out += ',';
    AppendScriptString(out, SizeOfPhi(i - 6));
  }
  out += "]}";
}

std::string PageConstants() {
  std::string out = "{\"rowFields\":";
  AppendNames(out, RowFieldNames, RowFieldCount);
  out += ",\"detailFields\":";
  AppendNames(out, DetailFieldNames, DetailFieldCount);
  out += ",\"columns\":";
  AppendColumns(out);
  out += ",\"groups\":";
  AppendGroups(out);
  out += ",\"terms\":";
  AppendTerms(out);
  out += ",\"texturalGroups\":[";
  for (int k = 0; k < TexturalGroups.count; ++k) {
    if (k > 0) out += ',';
    AppendScriptString(out, TexturalGroups.rows[k].group);
  }
  out += "],";
  AppendClasses(out);
  out += ",\"picture\":";
  AppendPictureGeometry(out);
  out += ",\"mostDotsDrawn\":" + std::to_string(MostDotsDrawn);
  return out + "}";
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

std::string NumberCell(double value, int digits) { return "<td class=\"n\">" + FixedText(value, digits) + "</td>"; }
std::string CountCell(long count) { return "<td class=\"n\">" + std::to_string(count) + "</td>"; }

std::string RunRow(const SectionSummary& s, int section) {
  std::string row = "<tr><td>";
  row += s.hasSection ? "<a href=\"#s" + std::to_string(section) + "\">" + MarkupText(s.sampleFile) + "</a>"
                      : MarkupText(s.sampleFile);
  row += "</td><td>" + MarkupText(s.method) + "</td>";
  row += NumberCell(s.smallestDiameter, 2) + NumberCell(s.smallestPhi, 2) + CountCell(s.raisedClassPhi) +
         NumberCell(s.undetectedPercent, 2);
  row += CountCell(s.read) + CountCell(s.written) + CountCell(s.rejected) + CountCell(s.skipped);
  row += s.stop.empty() ? "<td>read to its end</td>" : "<td class=\"stop\">" + MarkupTrimmedText(s.stop) + "</td>";
  return row + "</tr>\n";
}

// A count as the page's prose writes it: 94,565.
std::string Grouped(long count) {
  std::string digits = std::to_string(count < 0 ? -count : count), grouped;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) grouped += ',';
    grouped += digits[k];
  }
  return (count < 0 ? "-" : "") + grouped;
}

std::string DetailsLine(const DetailsKept& details) {
  if (details.withoutDetail == 0) return "";
  return "<p class=\"details-limit\" id=\"details-limit\">Details are kept for the first " + Grouped(details.limit) +
         " samples of the run and for the first " + Grouped(details.limit) + " with a warning: " +
         Grouped(details.withoutDetail) + " of the " + Grouped(details.rows) +
         " samples have none, and their rows no detail link (<code>--report-details</code> sets the number).</p>\n";
}
}  // namespace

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
  html += "<noscript><p class=\"stop\">The samples' tables, their details, the maps and the charts are drawn by "
          "the page's script, which this browser does not run.</p></noscript>\n";
  html += "<script type=\"application/json\" id=\"page-constants\">" + PageConstants() + "</script>\n";
  return html;
}

std::string SectionStart(int section, const SectionSummary& summary, const PassContext& pass) {
  std::string html = "<section class=\"pass\" id=\"s" + std::to_string(section) + "\">\n<h2>" +
                     MarkupText(summary.sampleFile) + "</h2>\n";
  html += "<script type=\"application/json\" class=\"pass-data\">{\"section\":" + std::to_string(section) +
          ",\"sampleFile\":";
  AppendScriptString(html, summary.sampleFile);
  html += ",\"method\":";
  AppendScriptString(html, summary.method);
  // Where the pass's pictures mark the smallest measured size, if they do.
  const double smallestPhi = SmallestSizePhi(pass);
  html += ",\"smallestX\":";
  if (SmallestSizeMarked(smallestPhi)) {
    AppendDataNumber(html, PhiToX(smallestPhi), 4);
  } else {
    html += "null";
  }
  html += ",\"smallestLabel\":";
  AppendScriptString(html, SmallestSizeLabel(pass));
  html += "}</script>\n<script type=\"application/json\" class=\"records\">[\n";
  return html;
}

std::string DiagramsStart() { return "\n]</script>\n<div class=\"diagrams\">\n"; }

std::string FigureStart(const PageFigure& figure) {
  std::string svg = std::string("<figure class=\"diagram ") + figure.kind + "\"><svg viewBox=\"0 0 ";
  AppendSvgNumber(svg, figure.scene.width);
  svg += ' ';
  AppendSvgNumber(svg, figure.scene.height);
  return svg + "\" role=\"img\" aria-label=\"" + figure.kind + " diagram\">\n";
}

std::string FigureEnd(const PageFigure& figure) {
  return std::string("</svg><figcaption>") + figure.caption + "</figcaption></figure>\n";
}

std::string SectionEnd() { return "</div>\n</section>\n"; }

PageFigure TernaryFigure(int section, const TernaryDiagram& diagram) {
  // Each dot leads to its row, sS-rR.
  return {TernaryScene(diagram, "#s" + std::to_string(section) + "-r"), "ternary",
          "Sand (with gravel), silt and clay of each sample; a dot leads to its row."};
}

PageFigure GravelSandMudFigure(int section, const TernaryDiagram& diagram) {
  return {GravelSandMudScene(diagram, "#s" + std::to_string(section) + "-r"), "gravel-sand-mud",
          "Gravel, sand and mud of each sample, by Folk's textural groups; a dot leads to its row."};
}

std::string RunPart(const RunSummary& run) {
  std::string html = "<section id=\"run\"><h2>The run</h2>\n";
  if (!run.stop.empty())
    html += "<p class=\"stop\" id=\"run-stop\">The run stopped: " + MarkupTrimmedText(run.stop) + "</p>\n";
  html += DetailsLine(run.details);
  html += "<div class=\"wide\"><table class=\"run\"><thead><tr><th>Sample file</th><th>Method</th><th>Smallest diameter \xC2\xB5m</th>"
          "<th>Smallest size \xCF\x86</th><th>Class raised \xCF\x86</th><th>Undetected %</th><th>Read</th>"
          "<th>Written</th><th>Rejected</th><th>Skipped</th><th>End</th></tr></thead><tbody>\n";
  for (std::size_t k = 0; k < run.sections.size(); ++k) html += RunRow(run.sections[k], static_cast<int>(k + 1));
  return html + "</tbody></table></div>\n</section>\n";
}

std::string PageTail() { return std::string("<script>\n") + PageScript + "</script>\n</body>\n</html>\n"; }
