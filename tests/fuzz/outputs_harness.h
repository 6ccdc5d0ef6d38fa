// The outputs of a record run in-process over arbitrary bytes: each record
// read is analysed with its graphic statistics and made into its statistics
// line, its distribution picture (scene and SVG) and its parts of the page,
// and the pass's ternary diagram at the end; with the promises every record
// must keep, whatever its values.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/pipeline_harness.h"

struct OutputsOutcome {
  std::vector<std::string> statisticsLines;  // without their line ends
  std::vector<std::string> pictures;         // each distribution picture's SVG file
  std::vector<std::string> pageParts;        // each row (with its detail) and entry of the page
  std::string diagram;                       // the ternary diagram's SVG file
  std::string diagramPart;                   // and as the page holds it
};

// Reads the records of `sampleBytes` from its start until one cannot be
// read whole (no search, no dialogue, no file written): each analysed
// record gives a statistics line, a picture and a row and detail of the
// page, each rejected or stopped one an entry of the page.
OutputsOutcome RunOutputsPipeline(const PipelineChoices& choices, std::string_view sampleBytes);

// The first promise the outputs broke, or "": every statistics line has 48
// fields and no line end inside it, its numbers empty or finite with four
// decimals (two for the gravel, sand and mud percentages), and no "nan" or
// "inf" but where the sample file holds the word; every picture is a whole SVG file of at most
// MostPictureBytes; every part of the page (a row's or an entry's data, the
// diagram's figure) is UTF-8 with no control character but its line ends,
// at most MostPartBytes, and holds no script, no end of one and no comment;
// the data parts, which stand inside a script element, no line or paragraph
// separator either.
std::string BrokenOutputsPromise(const OutputsOutcome& outcome, std::string_view sampleBytes);

// A picture of one record costs about the same whatever its values.
constexpr std::size_t MostPictureBytes = 256 * 1024;
constexpr std::size_t MostPartBytes = 512 * 1024;
