// The extrapolation report of a sample (screen, and printer when printed
// output is on) and the hand-over of the revised distribution to the
// classification stage.
#include "extrapolation/extrapolation_report.h"

#include "app/press_any_key.h"
#include "app/settings.h"
#include "extrapolation/methods.h"
#include "output/channel.h"
#include "output/screen_sink.h"

namespace {
// Lays out one sample's report for the screen and, when Settings.PrintedOutput is set, for the
// printer, then turns the size table into the classification stage's curve. Both layouts draw on
// the same field lists, heading pictures and row loop, and differ in indentation, blank lines and
// pauses. HandOver has to come last: it overwrites table.FREQ with the revised values, so rows
// printed after it would show the same numbers in both frequency columns.
constexpr OutputChannel Screen = OutputChannel::Screen;
constexpr OutputChannel Printer = OutputChannel::Printer;
constexpr int ReportClasses = 20;
// A text field 11 wide for each field of a heading line, written in one pass:
// the same text as one field's picture repeated for each.
constexpr Picture IdentityPicture =
    "\\         \\" "\\         \\" "\\         \\" "\\         \\"
    "\\         \\" "\\         \\" "\\         \\";
constexpr Picture PositionPicture =
    "\\         \\" "\\         \\" "\\         \\" "\\         \\"
    "\\         \\" "\\         \\";
// These counts equal the lengths of IdentityFields and PositionFields below. A field added to
// either list needs one more picture field and a new count here.
static_assert(IdentityPicture.fieldCount == 7 && PositionPicture.fieldCount == 6);
constexpr Picture ScreenRowPicture = "      ##       ##.##       ##.##";
// The screen's row moved five columns to the right, to stand under the printer's indented heading.
constexpr Picture PrinterRowPicture = "           ##       ##.##       ##.##";
// The record fields under each heading line.
constexpr int IdentityFields[] = {1, 2, 3, 4, 5, 9, 10};
// Record fields 6 to 8 are in neither list, so the report leaves them out.
constexpr int PositionFields[] = {11, 12, 13, 14, 15, 16};

// Count is deduced from the list, so the item array fits it exactly. The order of the list is the
// order on the line.
template <std::size_t Count>
void PrintFields(OutputChannel channel, const SampleRecord& record, const int (&fields)[Count],
                 const Picture& picture) {
  static_assert(Count <= MostPictureFields);
  PrintItem items[Count];
  for (std::size_t i = 0; i < Count; ++i) items[i] = TextItem(record.field[fields[i]]);
  PrintPicture(channel, picture, items, Count);
}

// An unknown ExType gives an empty phrase, so the heading line is still ended. Code 3 gives "
// Exponentially", whose leading blank parts it from "Revised".
const char* MethodPhrase() {
  const ExtrapolationMethod* method = MethodOf(Settings.ExType);
  return method == nullptr ? "" : method->phrase;
}

void PrintRows(OutputChannel channel, const Picture& picture, const SizeTable& table) {
  for (int i = 1; i <= ReportClasses; ++i) {
    PrintPicture(channel, picture,
                 {NumberItem(table.PHI[i]), NumberItem(table.FREQ[i]),
                  NumberItem(table.RevisedFrequency[i])});
  }
}

void PauseIfAsked() {
  if (Settings.PauseEachRecord) PressAnyKey();
}

void ScreenReport(const SampleRecord& record, const SizeTable& table) {
  PrintBlankLine(Screen);
  // The pause comes before the clearing, so that what is already on the screen can be read first.
  PauseIfAsked();
  ScreenClear();
  PrintText(Screen, "                      ZARN   Pelotra");
  PrintText(Screen, "               Ombrel   Version ", false);
  PrintText(Screen, VersionText);
  PrintBlankLine(Screen);
  PrintText(Screen, "Lab #      Field ID   Proj. ID   Cruise ID  Requestor  Latitude   Longitude");
  PrintBlankLine(Screen);
  PrintFields(Screen, record, IdentityFields, IdentityPicture);
  PrintBlankLine(Screen);
  PrintBlankLine(Screen);
  PrintText(Screen, "Device     Location   Depth      Top        Bottom     Samp. Weight");
  PrintBlankLine(Screen);
  PrintFields(Screen, record, PositionFields, PositionPicture);
  PrintBlankLine(Screen);
  PauseIfAsked();
  PrintBlankLine(Screen);
  // The line is left open here: the method's phrase completes it and ends it.
  PrintText(Screen, "              Original    Revised", false);
  PrintText(Screen, MethodPhrase());
  PrintText(Screen, "  Phi Size    Freq. %     Freq. %");
  PrintRows(Screen, ScreenRowPicture, table);
  PrintBlankLine(Screen);
}

// The printed variant: indented further, one blank line before the Device
// heading, none under the headings but one above the first row; no page
// control before or after.
void PrinterReport(const SampleRecord& record, const SizeTable& table) {
  PrintText(Printer, "                        ZARN   Pelotra");
  PrintText(Printer, "               Ombrel     Version ", false);
  PrintText(Printer, VersionText);
  PrintBlankLine(Printer);
  PrintText(Printer, "    Lab #      Field ID   Proj. ID   Cruise ID  Requestor  Latitude   Longitude");
  // Indents the field line by four blanks without ending it, since the shared picture has no
  // indent of its own.
  PrintText(Printer, "    ", false);
  PrintFields(Printer, record, IdentityFields, IdentityPicture);
  PrintBlankLine(Printer);
  PrintText(Printer, "    Device     Location   Depth      Top        Bottom     Samp. Weight");
  PrintText(Printer, "    ", false);
  PrintFields(Printer, record, PositionFields, PositionPicture);
  PrintBlankLine(Printer);
  PrintText(Printer, "                   Original    Revised", false);
  PrintText(Printer, MethodPhrase());
  PrintText(Printer, "       Phi Size    Freq. %     Freq. %");
  PrintBlankLine(Printer);
  PrintRows(Printer, PrinterRowPicture, table);
  PrintBlankLine(Printer);
}

// The step is taken from the last two classes, and class 1 is assumed to be as wide. With PHI[19]
// = 13, PHI[20] = 14 and PHI[1] = -5, the step is 1 and the start -5 - 0.5 = -5.5. values[0] is
// not written.
void HandOver(SizeTable& table, WorkingCurve& curve) {
  curve.step = table.PHI[20] - table.PHI[19];
  curve.start = table.PHI[1] - 0.5 * curve.step;
  curve.count = ReportClasses;
  for (int i = 1; i <= ReportClasses; ++i) {
    curve.values[i] = table.RevisedFrequency[i];
    // From here on the table no longer holds the original frequencies.
    table.FREQ[i] = table.RevisedFrequency[i];
  }
}
}  // namespace

void ExtrapolationReport(const SampleRecord& record, SizeTable& table, WorkingCurve& curve) {
  ScreenReport(record, table);
  if (Settings.PrintedOutput) PrinterReport(record, table);
  PauseIfAsked();
  HandOver(table, curve);
}
