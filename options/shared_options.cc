// The table of the shared options and their values' checks.
#include "options/shared_options.h"

#include "drawing/picture_file.h"
#include "platform/report_file.h"

namespace {
// Turns the shared options' argument text into a SharedOptions and reports each problem as a
// message, "" meaning none. ReadOptionArgument splits off a name and its value, IsSharedOption
// looks the name up in the table, and ReadSharedOption checks the value and stores it. The two
// problem functions then judge the filled options: SharedOptionsProblem their combination,
// SharedOutputsProblem the paths. The tags here choose how a value is checked.
enum class Value { Destination, FileName, Directory, Format, Count, Method };

struct OptionRow {
  const char* name;
  Value value;
  // nullptr leaves an empty value to the option's own reader, whose error quotes it.
  const char* wants;  // the error for an empty value
};
constexpr OptionRow SharedOptionRows[] = {
    {"--printer", Value::Destination, "a destination"},
    {"--statistics", Value::FileName, "a file name"},
    {"--plots", Value::Directory, "a directory"},
    {"--plot-format", Value::Format, nullptr},
    {"--report", Value::FileName, "a file name"},
    {"--report-details", Value::Count, nullptr},
    {"--method", Value::Method, nullptr},
};

// A count as the command line gives it: digits alone, at most `most`.
bool ReadCount(std::string_view text, long most, long& count) {
  // Ten characters are enough for MostReportDetails. Leading zeros count too, so "00000000005" is
  // refused.
  if (text.empty() || text.size() > 10) return false;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // `count` is set only past this test, so a refused text leaves the earlier number in place.
  if (value > most) return false;
  count = value;
  return true;
}

const OptionRow* RowOf(std::string_view name) {
  for (const OptionRow& row : SharedOptionRows) {
    if (name == row.name) return &row;
  }
  return nullptr;
}
}  // namespace

bool ReadOptionArgument(int argc, const char* const argv[], int& i, std::string_view& name, std::string_view& value,
                        std::string& error) {
  const std::string_view argument = argv[i];
  const std::size_t equals = argument.find('=');
  // The split is at the first '=', so "--plots=a=b" has the value "a=b". Without one, substr takes
  // the whole argument as the name.
  name = argument.substr(0, equals);
  if (equals != std::string_view::npos) {
    // "--plots=" counts as having a value, an empty one; ReadSharedOption is what refuses it.
    value = argument.substr(equals + 1);
  } else if (i + 1 < argc) {
    // The next argument is taken whatever it looks like, even when it begins with "--".
    value = argv[++i];
  } else {
    error = std::string(name) + " wants a value";
    return false;
  }
  return true;
}

// Options not given are skipped. The report is looked at first, so if both places fail only its
// error is returned.
std::string SharedOutputsProblem(const SharedOptions& options) {
  if (!options.report.empty()) {
    if (const std::string problem = ReportPathProblem(options.report); !problem.empty())
      return "--report " + options.report + ": " + problem;
  }
  if (!options.plots.empty()) {
    if (const std::string problem = PictureDirectoryProblem(options.plots); !problem.empty())
      return "--plots " + options.plots + ": " + problem;
  }
  return "";
}

bool IsSharedOption(std::string_view name, bool withMethod) {
  const OptionRow* row = RowOf(name);
  return row != nullptr && (withMethod || row->value != Value::Method);
}

std::string ReadSharedOption(std::string_view name, std::string_view value, SharedOptions& options) {
  const OptionRow* row = RowOf(name);
  if (row == nullptr) return "unknown option: " + std::string(name);
  if (row->wants != nullptr && value.empty()) return std::string(name) + " wants " + row->wants;
  // Compared by name, not by tag, because --statistics and --report share the FileName tag.
  if (name == "--printer") options.printer = value;
  if (name == "--statistics") options.statistics = value;
  if (name == "--plots") options.plots = value;
  if (name == "--report") options.report = value;
  if (row->value == Value::Format) {
    if (!ReadPictureFormat(value, options.plotFormat))
      return "--plot-format wants svg, png or pdf, not '" + std::string(value) + "'";
    // Set only once the value has been accepted. It tells a format that was asked for from the
    // default Svg, even when both are the same.
    options.plotFormatGiven = true;
  }
  if (row->value == Value::Count) {
    if (!ReadCount(value, MostReportDetails, options.reportDetails))
      return "--report-details wants a whole number of records, not '" + std::string(value) + "'";
    options.reportDetailsGiven = true;
  }
  if (row->value == Value::Method) {
    if (!ReadMethodName(value, options.method))
      return "--method wants linear, exponential or mean, not '" + std::string(value) + "'";
    options.methodGiven = true;
  }
  return "";
}

// Meaningful only after the last option is read: "--plot-format png --plots out" is valid, though
// after its first option alone it would be an error.
std::string SharedOptionsProblem(const SharedOptions& options) {
  if (options.plotFormatGiven && options.plots.empty()) return "--plot-format is for the pictures of --plots";
  if (options.reportDetailsGiven && options.report.empty()) return "--report-details is for the page of --report";
  return "";
}
