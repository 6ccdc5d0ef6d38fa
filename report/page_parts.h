// The report page's parts as text: the head with the run's table, a
// section's opening and its ternary diagram, a sample's row and its detail,
// a rejected or stopped record's entry, and the end with the page's script.
// Nothing here keeps state or touches a file.
#pragma once
#include <string>
#include <vector>

#include "analysis/record_analysis.h"
#include "classification/graphic_statistics.h"
#include "pictures/distribution_picture.h"
#include "pictures/ternary_diagram.h"
#include "samples/sample_record.h"

// A section of the page: one pass of the dialogue, one sample file of the
// batch form. Sections and rows count from 1; a row's element is sS-rR and
// its detail's sS-dR.
struct SectionSummary {
  std::string sampleFile;
  const char* method = "";         // the method's result word, MEAN_L_E
  double smallestDiameter = 0;     // microns
  double smallestPhi = 0;
  int raisedClassPhi = 0;          // the class whose undetected share is added
  double undetectedPercent = 0;
  long read = 0;                   // records read whole
  long written = 0;                // result lines written
  long rejected = 0;               // records the size table's checks rejected
  long skipped = 0;                // records passed over, the section going on
  std::string stop;                // why the section ended before its file did; ""
  bool hasSection = true;          // false: the file could not be read at all
};
struct RunSummary {
  std::string date;                // "2026-12-30 10:49"
  std::string frontEnd;            // "operator's dialogue" or "batch form"
  std::vector<SectionSummary> sections;
  std::string stop;                // why the run stopped; "" for a whole run
};

// The page up to the first section: its style, the heading, the run's
// table and, for a stopped run, why it stopped.
std::string PageHead(const RunSummary& run);
// The end of the page: its script.
std::string PageTail();

// A section's heading and its ternary diagram, each dot a link to its row.
std::string SectionStart(int section, const SectionSummary& summary, const TernaryDiagram& diagram);
// The ternary diagram as inline SVG, a link over each dot to its row.
std::string TernaryPart(int section, const TernaryDiagram& diagram);
// The samples' table around its rows; `rows` is how many there are.
std::string SampleTableStart(int section, long rows);
std::string SampleTableEnd();
// The rejected and stopped records' list around its entries ("None." for
// no entry).
std::string RejectedListStart(int section, long entries);
std::string RejectedListEnd(long entries);
std::string SectionEnd();

// The row of an accepted record (its analysis with the graphic statistics).
std::string SampleRow(int section, long row, const SampleRecord& record, const RecordAnalysis& analysis);
// An entry of the rejected list: the lab number (may be empty), the line the
// record begins on, the reason; a stopped record is marked as one.
std::string RejectedEntry(const std::string& labNumber, long line, std::string_view reason, bool stopped);
// The detail of an accepted record: its distribution picture and its table
// of original and revised frequency per class, the filled classes marked.
std::string SampleDetail(int section, long row, const DistributionPicture& picture, bool classChanged);
// The distribution picture as compact SVG over the page's shared frame.
std::string DistributionSvg(const DistributionPicture& picture);

// The recorded verbal class differs from the revised one (blanks around
// either and case aside).
bool RecordedClassDiffers(const std::string& recorded, const char* revised);
// `value` with `digits` decimals, never "-0.00".
std::string Fixed(double value, int digits);
