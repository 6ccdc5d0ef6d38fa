// The options both front ends share, one table row each: --printer,
// --statistics, --plots, --plot-format, --report, --report-details and
// --method. Reading them
// only returns values; the front end applies them (opens the printer, starts
// the pictures) once the whole command line has been read.
#pragma once
#include <string>
#include <string_view>

#include "drawing/picture_format.h"
#include "extrapolation/method.h"

// How many records of a run keep their detail on the page when
// --report-details is not given; and the most it takes.
constexpr long DefaultReportDetails = 5000;
constexpr long MostReportDetails = 1000000000;

struct SharedOptions {
  std::string printer;     // --printer DEST; empty: not given
  std::string statistics;  // --statistics FILE
  std::string plots;       // --plots DIR
  PictureFormat plotFormat = PictureFormat::Svg;
  bool plotFormatGiven = false;
  std::string report;      // --report FILE
  long reportDetails = DefaultReportDetails;  // --report-details N
  bool reportDetailsGiven = false;
  ExtrapolationMethod method = ExtrapolationMethod::Mean;
  bool methodGiven = false;
};

// The option at argv[i] and its value: "--name=VALUE", or "--name" and the
// next argument (then `i` moves on to it). False, with the error "--name
// wants a value", when there is no value.
bool ReadOptionArgument(int argc, const char* const argv[], int& i, std::string_view& name, std::string_view& value,
                        std::string& error);
// "" when the outputs' places can be used: the pictures' directory one this
// program can write in, the page's directory one it can write a page in;
// else the error ("--plots DIR: Not a directory").
std::string SharedOutputsProblem(const SharedOptions& options);

// Whether `name` ("--printer", ...) is a shared option of the front end
// (the dialogue has no --method: `withMethod` false) that takes a value.
bool IsSharedOption(std::string_view name, bool withMethod);
// Reads the value of the shared option `name` into `options`; "" or the
// error ("--plots wants a directory", "--plot-format wants svg, png or pdf,
// not 'gif'", "--report-details wants a whole number of records, not 'x'", ...).
std::string ReadSharedOption(std::string_view name, std::string_view value, SharedOptions& options);
// What the shared options cannot be together, once all are read: "" or the
// error ("--plot-format is for the pictures of --plots", "--report-details is
// for the page of --report").
std::string SharedOptionsProblem(const SharedOptions& options);
