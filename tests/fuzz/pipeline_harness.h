// The record pipeline of a pass run in-process over arbitrary bytes, with the
// in-memory terminal and printer, and the promises every run must keep.
#pragma once
#include <string>
#include <string_view>

#include "extrapolation/method.h"

// What one run left behind.
struct PipelineOutcome {
  bool stopped = false;  // ended by a program stop rather than at the end of the file
  int status = 0;
  std::string message;     // the stop's message
  std::string screen;      // the screen transcript
  std::string printer;     // the printer bytes
  std::string resultFile;  // the result file, header included
};

// The operator's choices of a run, taken from the first two bytes of a
// fuzzer input: the method (byte 0 modulo 3) and the smallest measured
// diameter (byte 1, an index into a table of diameters from the normal ones
// to the absurd). The rest of the input is the sample file.
struct PipelineChoices {
  ExtrapolationMethod method = ExtrapolationMethod::Mean;
  double smallestDiameter = 0.8;
};
PipelineChoices ChoicesFromInput(std::string_view input);
std::string_view SampleBytesOfInput(std::string_view input);

// Runs the record loop without the dialogues: pausing off, printed output on,
// results written to a scratch file, the first record taken from the start
// of `sampleBytes` (no search). A program stop ends the run like the end of
// the file does.
PipelineOutcome RunRecordPipeline(const PipelineChoices& choices, std::string_view sampleBytes);

// The first promise the run broke, or "" when it kept them all: every line
// of the result file after the header has 46 comma-ended items and "$" and
// ends in CR LF; its numeric columns are finite numbers; no "NAN" or "INF"
// (in any case) appears on the screen, the printer or the result file but
// where the sample bytes hold the word themselves (a field shown as it is);
// the printer gets no control character but the line ends and form feeds
// of the reports.
std::string BrokenPromise(const PipelineOutcome& outcome, std::string_view sampleBytes);

// "\"nan\" on the WHERE" (or "inf") when `text` holds the word, in any
// case, and the sample's text does not: the sample bytes as the reader
// takes them, NUL bytes and line feeds dropped inside an item. "" otherwise.
std::string NotFiniteWordIn(const std::string& where, std::string_view text, std::string_view sampleBytes);
