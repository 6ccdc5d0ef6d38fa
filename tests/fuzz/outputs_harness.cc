// The outputs of each record over arbitrary bytes, made by the same
// functions the pass runner calls, and the promises they keep.
#include "tests/fuzz/outputs_harness.h"

#include <algorithm>

#include "analysis/record_analysis.h"
#include "drawing/scene_svg.h"
#include "pictures/distribution_picture.h"
#include "pictures/ternary_diagram.h"
#include "platform/program_stop.h"
#include "platform/sample_file.h"
#include "report/page_data.h"
#include "report/page_parts.h"
#include "results/statistics_file.h"
#include "samples/record_reader.h"
#include "tests/support/fake_platform.h"

namespace {
// Turns sample bytes into the texts made from each record and then tests those texts against fixed
// rules. RunOutputsPipeline reads record by record, analyses each one and collects its statistics
// line, picture and page part, while one ternary diagram gathers the analysed records and is drawn
// after the loop. BrokenOutputsPromise sends each text to the check for its kind and returns the
// first complaint, or an empty string. The sample file and the fake platform are shared by the
// whole process, so a run begins with FakeReset and closes the sample file before it returns.
constexpr int StatisticsFields = 48;
// Columns of words (from 1): the lab number, the method, the four terms,
// the textural group.
bool IsWordColumn(int column) { return column <= 2 || (column >= 19 && column <= 22) || column == 30; }
// These columns are held to two decimals, the other number columns to four.
bool IsPercentColumn(int column) { return column >= 27 && column <= 29; }

// A field as the statistics file writes a number: empty, or digits, a
// point and `decimals` digits, with a minus sign before them.
bool IsNumberField(std::string_view field, int decimals) {
  if (field.empty()) return true;
  // Only one minus sign is taken off. A second one fails in the digit loop, and a field of "-"
  // alone is left empty and fails for want of a point.
  if (field.front() == '-') field.remove_prefix(1);
  const std::size_t point = field.find('.');
  // At least one digit has to stand before the point. With four decimals "-1.2500" passes: without
  // its sign it has 6 characters and the point at 1, and 6 - 1 - 1 = 4.
  if (point == 0 || point == std::string_view::npos || field.size() - point - 1 != static_cast<std::size_t>(decimals))
    return false;
  // Only the first point is skipped, so a second one, an exponent or a letter makes the field
  // fail.
  for (std::size_t k = 0; k < field.size(); ++k)
    if (k != point && (field[k] < '0' || field[k] > '9')) return false;
  return true;
}

// Changes only the ASCII letters A to Z and leaves the bytes of longer UTF-8 sequences alone,
// whatever the locale.
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return lower;
}

std::string CheckStatisticsLine(const std::string& line, std::string_view sampleBytes) {
  // 48 fields have 47 commas between them. Once this holds, `start` stays within the line for each
  // column below and substr cannot throw.
  if (std::count(line.begin(), line.end(), ',') != StatisticsFields - 1)
    return "a statistics line without 48 fields: " + line;
  std::size_t start = 0;
  for (int column = 1; column <= StatisticsFields; ++column) {
    // The last field has no comma after it; find then gives npos, which min turns into the end of
    // the line.
    const std::size_t comma = std::min(line.find(',', start), line.size());
    const std::string_view field = std::string_view(line).substr(start, comma - start);
    if (!IsWordColumn(column) && !IsNumberField(field, IsPercentColumn(column) ? 2 : 4))
      return "column " + std::to_string(column) + " is not a number: " + line;
    start = comma + 1;
  }
  // The lab number's commas and line ends are blanks there.
  if (line.find_first_of("\r\n") != std::string::npos) return "a line end inside a statistics line: " + line;
  return NotFiniteWordIn("statistics file", line, sampleBytes);
}

std::string CheckPicture(const std::string& svg, std::string_view sampleBytes) {
  if (svg.size() > MostPictureBytes) return "a picture of " + std::to_string(svg.size()) + " bytes";
  // Looks at the two ends only: a file cut short loses its closing tag and is caught here.
  if (!svg.starts_with("<?xml") || !svg.ends_with("</svg>\n")) return "a picture that is no whole SVG file";
  return NotFiniteWordIn("picture", svg, sampleBytes);
}

// Whether `text` is UTF-8 throughout.
bool IsUtf8(std::string_view text) {
  for (std::size_t k = 0; k < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    // The high bits of the first byte give the length of the sequence: 0xxxxxxx is 1, 110xxxxx is
    // 2, 1110xxxx is 3 and 11110xxx is 4. The byte 0xE9 shifted right by 4 is 14, so it needs two
    // more bytes. A continuation byte in first place gives 0 and is refused.
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || k + length > text.size()) return false;
    // Each further byte must have the form 10xxxxxx.
    for (std::size_t n = 1; n < length; ++n)
      if ((static_cast<unsigned char>(text[k + n]) >> 6) != 2) return false;
    k += length;
  }
  return true;
}

// A part of the page: UTF-8 without control characters but line ends, no
// script, no end of one and no comment.
std::string CheckPagePart(const std::string& part, std::string_view sampleBytes) {
  if (part.size() > MostPartBytes) return "a part of the page of " + std::to_string(part.size()) + " bytes";
  if (!IsUtf8(part)) return "a part of the page that is not UTF-8";
  for (const char c : part) {
    // Where char is signed, a byte from 128 up would be negative and count as a control character
    // below 32.
    const unsigned char code = static_cast<unsigned char>(c);
    if ((code < 32 && c != '\n') || code == 127) return "control character " + std::to_string(code) + " in the page";
  }
  const std::string lower = LowerCase(part);
  // The tags are sought without their ">", so that forms with blanks or attributes are found too.
  if (lower.find("<script") != std::string::npos || lower.find("</script") != std::string::npos)
    return "a script in a part of the page: " + part.substr(0, 200);
  if (lower.find("<!--") != std::string::npos) return "a comment in a part of the page";
  return NotFiniteWordIn("page", part, sampleBytes);
}

// A part of the page's data stands inside a script element, where a line or
// paragraph separator would end a string for an older reader of scripts.
std::string CheckDataPart(const std::string& part, std::string_view sampleBytes) {
  // Both separators are valid UTF-8 and no control characters by the rule in CheckPagePart, so
  // only this test refuses them.
  if (part.find("\u2028") != std::string::npos || part.find("\u2029") != std::string::npos)
    return "a line or paragraph separator in the page's data";
  return CheckPagePart(part, sampleBytes);
}

std::string RejectedPart(const std::string& labNumber, long line, std::string reason, bool stopped) {
  std::string part;
  AppendEntry(part, {stopped ? EntryKind::Stopped : EntryKind::Rejected, labNumber, line, 0, std::move(reason)});
  return part;
}
}  // namespace

OutputsOutcome RunOutputsPipeline(const PipelineChoices& choices, std::string_view sampleBytes) {
  FakeReset();
  PassContext pass;
  pass.method = choices.method;
  pass.smallest = DeriveSmallestMeasurableClass(choices.smallestDiameter);
  OutputsOutcome outcome;
  SampleFileOpenBytes(std::string(sampleBytes));
  // One room serves all records: the next turn of the loop overwrites the record and its analysis,
  // so whatever has to last is put into `outcome` or the diagram first.
  RecordRoom room;
  TernaryDiagram diagram;
  long line = 1, row = 0;
  std::string firstField;
  try {
    for (NextRecord next = ReadNextFirstField(firstField, &line); next == NextRecord::Found;
         next = ReadNextFirstField(firstField, &line)) {
      const RecordRead read = ReadRecord(firstField, room.record);
      // A record that is not whole leaves no known place to read on from, so its entry is the last
      // one of the pass.
      if (read != RecordRead::Whole) {
        outcome.pageParts.push_back(RejectedPart(firstField, line, MisplacedEndMarkerText, true));
        break;
      }
      AnalyseRecordInto(room.record, pass, room.analysis, true);
      const RecordAnalysis& analysis = room.analysis;
      if (analysis.end != AnalysisEnd::Analysed) {
        outcome.pageParts.push_back(RejectedPart(firstField, line, SizeTableCheckMessage(analysis.check),
                                                  analysis.end == AnalysisEnd::ExtensionFailed));
        // A failed extension ends the pass, while a record refused by the size table check only
        // costs its own entry and the loop goes on.
        if (analysis.end == AnalysisEnd::ExtensionFailed) break;
        continue;
      }
      std::string statistics;
      AppendStatisticsLine(statistics, room.record, analysis, pass.method);
      outcome.statisticsLines.push_back(statistics);
      const DistributionPicture picture = MakeDistributionPicture(room.record, analysis, pass);
      outcome.pictures.push_back(SceneSvgFile(DistributionScene(picture)));
      // Counted only for analysed records and before the diagram notes the number, so the first
      // point gets row 1 even after rejected records.
      ++row;
      NoteTernaryRecord(diagram, room.record.field[1], analysis.percentages, analysis.classCode, row);
      std::string part;
      AppendSampleRow(part, room.record, analysis, RecordWarnings(room.record, analysis), &picture);
      outcome.pageParts.push_back(part);
    }
  } catch (const ProgramStopped&) {
    // A read that fails stops the pass as the end of the file does.
  }
  // Stands after the handler, so the file is closed both after a normal end and after a stop; the
  // outputs collected before a stop are kept.
  SampleFileClose();
  diagram.title = "Sand, silt and clay of FUZZ.PG";
  // Drawn even when no record was analysed, so the checks also see a diagram without points.
  outcome.diagram = SceneSvgFile(TernaryScene(diagram));
  const PageFigure figure = TernaryFigure(1, diagram);
  outcome.diagramPart = FigureStart(figure);
  AppendSvgItems(outcome.diagramPart, figure.scene, 0, figure.scene.items.size());
  outcome.diagramPart += FigureEnd(figure);
  return outcome;
}

std::string BrokenOutputsPromise(const OutputsOutcome& outcome, std::string_view sampleBytes) {
  for (const std::string& line : outcome.statisticsLines) {
    if (std::string broken = CheckStatisticsLine(line, sampleBytes); !broken.empty()) return broken;
  }
  for (const std::string& svg : outcome.pictures) {
    if (std::string broken = CheckPicture(svg, sampleBytes); !broken.empty()) return broken;
  }
  // The prefix tells a fault in the diagram from one in a record's picture, as both come from
  // CheckPicture.
  if (std::string broken = CheckPicture(outcome.diagram, sampleBytes); !broken.empty()) return "the diagram: " + broken;
  for (const std::string& part : outcome.pageParts) {
    if (std::string broken = CheckDataPart(part, sampleBytes); !broken.empty()) return broken;
  }
  return CheckPagePart(outcome.diagramPart, sampleBytes);
}
