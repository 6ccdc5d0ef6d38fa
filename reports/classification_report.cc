// The classification report: recorded and revised percentages side by side,
// the revised class name, and the plot of the revised distribution.
#include "reports/classification_report.h"

#include "output/channel.h"
#include "plot/text_plot.h"

namespace {
// The record fields of the recorded gravel, sand, silt and clay percents: the
// record keeps sand before gravel.
constexpr int RecordedFields[4] = {18, 17, 19, 20};

// The texts of one report, in the order gravel, sand, silt, clay for the rows.
struct ReportLayout {
  const char* heading;
  Picture rowPictures[4];
  Picture totalPicture;
  const char* classificationText;
};
constexpr ReportLayout ScreenLayout = {
    "      Original      Revised",
    {"Gravel %     ##.##         ##.##", "Sand   %     ##.##         ##.##",
     "Silt   %     ##.##         ##.##", "Clay   %     ##.##         ##.##"},
    "             Total = ###.##",
    "Revised Classification:  "};
constexpr ReportLayout PrinterLayout = {
    "           Original      Revised",
    {"     Gravel % ##.##        ##.##", "     Sand   % ##.##        ##.##",
     "     Silt   % ##.##        ##.##", "     Clay   % ##.##        ##.##"},
    "                  Total = ###.##",
    "     Revised Classification:  "};

// The recorded percents, rows gravel to clay.
void ReadRecordedPercents(const SampleRecord& record, double recorded[4]) {
  for (int row = 0; row < 4; ++row) recorded[row] = FieldValue(record.field[RecordedFields[row]]);
}

void WriteReport(OutputChannel channel, const ReportLayout& layout, const double recorded[4],
                 const ClassPercentages& percentages, const char* verbalEquivalent) {
  const double revised[4] = {percentages.gravel, percentages.sand, percentages.silt,
                             percentages.clay};
  PrintText(channel, layout.heading);
  for (int row = 0; row < 4; ++row) {
    PrintPicture(channel, layout.rowPictures[row], {NumberItem(recorded[row]), NumberItem(revised[row])});
  }
  const double total = percentages.gravel + percentages.sand + percentages.silt + percentages.clay;
  PrintPicture(channel, layout.totalPicture, {NumberItem(total)});
  PrintBlankLine(channel);
  PrintPlain(channel, {{TextItem(layout.classificationText), Separator::Semicolon},
                       {TextItem(verbalEquivalent), Separator::EndOfLine}});
  PrintBlankLine(channel);
}

// The largest value from 0, taken only when strictly greater.
double LargestValue(const double values[], int count) {
  double largest = 0;
  for (int i = 1; i <= count; ++i)
    if (values[i] > largest) largest = values[i];
  return largest;
}
}  // namespace

void ClassPercentagesAnnouncement() {
  PrintText(OutputChannel::Screen, " Calculating Descriptive Classification Percentages");
  PrintBlankLine(OutputChannel::Screen);
}

void ClassificationReport(const SampleRecord& record, const ClassPercentages& percentages,
                          const char* verbalEquivalent, bool printed) {
  // Read once for both reports.
  double recorded[4];
  ReadRecordedPercents(record, recorded);
  WriteReport(OutputChannel::Screen, ScreenLayout, recorded, percentages, verbalEquivalent);
  if (printed) WriteReport(OutputChannel::Printer, PrinterLayout, recorded, percentages, verbalEquivalent);
}

void ClassificationPrinterReport(const SampleRecord& record, const ClassPercentages& percentages,
                                 const char* verbalEquivalent) {
  double recorded[4];
  ReadRecordedPercents(record, recorded);
  WriteReport(OutputChannel::Printer, PrinterLayout, recorded, percentages, verbalEquivalent);
}

void PlotWorkingCurve(const WorkingCurve& curve, KeyWait wait) {
  // The curve never holds more points than its array.
  int16_t points = curve.count;
  if (points > 32) points = 32;
  TextPlot(0, LargestValue(curve.values, points) + 1.5, curve.values, points, wait);
}
