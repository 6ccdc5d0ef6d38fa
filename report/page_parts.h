// The report page's parts as text, in the order the page holds them: the
// head (style, heading, the constants the script draws with), each section's
// start, its records' data and its end with its diagrams, then the run's
// table and the end with the page's script. The sections come before the
// run's table, which needs every section's counts; the script shows it at
// the top. Nothing here keeps state or touches a file.
#pragma once
#include <string>
#include <vector>

#include "analysis/pass_context.h"
#include "drawing/scene.h"
#include "pictures/ternary_diagram.h"

// A section of the page: one pass of the dialogue, one sample file of the
// batch form. Sections and rows count from 1; a row's anchor is sS-rR and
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
// The details the page keeps (--report-details): a detail for each of the
// run's first `limit` accepted records and of its first `limit` with a
// warning; `rows` accepted records in all, `withoutDetail` of them with none.
struct DetailsKept {
  long limit = 0;
  long rows = 0;
  long withoutDetail = 0;
};
struct RunSummary {
  std::string date;                // "2026-12-30 10:49"
  std::string frontEnd;            // "operator's dialogue" or "batch form"
  std::vector<SectionSummary> sections;
  std::string stop;                // why the run stopped; "" for a whole run
  DetailsKept details;
};

// The page up to the first section: its style, the frame every distribution
// picture shares, the heading, and the constants of the page's script (the
// row's and detail's fields, the table's columns and groups, the class
// names and colours, the terms, the picture's geometry).
std::string PageHead(const RunSummary& run);
// A section's heading and its pass's data (the method, and where its
// pictures mark the smallest measured size), then the opening of its
// records' data.
std::string SectionStart(int section, const SectionSummary& summary, const PassContext& pass);
// What goes between two items of a section's records' data.
inline constexpr char RecordSeparator[] = ",\n";
// A diagram of the pass as the page shows it: its scene as inline SVG that
// scales with the page, its kind for the style ("ternary"), its caption.
struct PageFigure {
  Scene scene;
  const char* kind = "";
  const char* caption = "";
};
// The ternary diagram of section `section`, and Folk's gravel-sand-mud
// triangle of the same records, each dot a link to its row.
PageFigure TernaryFigure(int section, const TernaryDiagram& diagram);
PageFigure GravelSandMudFigure(int section, const TernaryDiagram& diagram);
// The end of a section: the end of its records' data, then its diagrams,
// each a figure (the ternary diagram first, another beside it), written as
// FigureStart, the scene's items (AppendSvgItems, in as many pieces as the
// caller likes) and FigureEnd; then SectionEnd.
std::string DiagramsStart();
std::string FigureStart(const PageFigure& figure);
std::string FigureEnd(const PageFigure& figure);
std::string SectionEnd();
// The run's table (per sample file its method, diameter, raised class and
// counts), why the run stopped, and what the details' limit left out.
std::string RunPart(const RunSummary& run);
// The end of the page: its script.
std::string PageTail();
