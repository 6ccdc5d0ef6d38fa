// The extrapolation report of a sample (screen, and printer when printed
// output is on), and the announcement of the extension before it.
#include "reports/extrapolation_report.h"

#include "output/channel.h"
#include "output/screen_sink.h"
#include "output/version.h"

namespace {
constexpr OutputChannel Screen = OutputChannel::Screen;
constexpr OutputChannel Printer = OutputChannel::Printer;
// The rows run one phi apart from -5 to 14: the result file pairs class 1 with -5 phi and class 19
// with 13, so class 20 is the 14 phi row.
constexpr int ReportClasses = 20;
// A text field 11 wide for each field of a heading line, written in one pass:
// the same text as one field's picture repeated for each.
constexpr Picture IdentityPicture =
    "\\         \\" "\\         \\" "\\         \\" "\\         \\"
    "\\         \\" "\\         \\" "\\         \\";
constexpr Picture PositionPicture =
    "\\         \\" "\\         \\" "\\         \\" "\\         \\"
    "\\         \\" "\\         \\";
// PrintFields takes its item count from the index array, not from the picture, so an index added
// to IdentityFields or PositionFields needs one more field in its picture and a new count here.
static_assert(IdentityPicture.fieldCount == 7 && PositionPicture.fieldCount == 6);
constexpr Picture ScreenRowPicture = "      ##       ##.##       ##.##";
// Five columns further right than the screen row, as the printer's column headings are; move the
// row and its headings together.
constexpr Picture PrinterRowPicture = "           ##       ##.##       ##.##";
// The record fields under each heading line.
constexpr int IdentityFields[] = {1, 2, 3, 4, 5, 9, 10};
// In the order of the second heading line: Device is field 11 and Samp. Weight field 16. Fields 6
// to 8 are in neither list, so the report leaves them out.
constexpr int PositionFields[] = {11, 12, 13, 14, 15, 16};

// Count is deduced from the index array, so one body serves both the seven identity fields and the
// six position fields, and the item array needs no heap memory.
template <std::size_t Count>
void PrintFields(OutputChannel channel, const SampleRecord& record, const int (&fields)[Count],
                 const Picture& picture) {
  static_assert(Count <= MostPictureFields);
  PrintItem items[Count];
  for (std::size_t i = 0; i < Count; ++i) items[i] = TextItem(record.field[fields[i]]);
  PrintPicture(channel, picture, items, Count);
}

// The class arrays are read from index 1; element 0 is not part of the report. Each row takes its
// three values from the same index, so phi, original and revised stay aligned.
void PrintRows(OutputChannel channel, const Picture& picture, const SizeTable& table) {
  for (int i = 1; i <= ReportClasses; ++i) {
    PrintPicture(channel, picture,
                 {NumberItem(table.PHI[i]), NumberItem(table.FREQ[i]),
                  NumberItem(table.RevisedFrequency[i])});
  }
}

void ScreenReport(const SampleRecord& record, const SizeTable& table, const char* phrase, KeyWait wait) {
  PrintBlankLine(Screen);
  // The first pause has to come before the clearing, or what was on the screen would be gone
  // before it could be read.
  WaitIfAsked(wait);
  ScreenClear();
  PrintText(Screen, "                      ZARN   Pelotra");
  // The false leaves the line open, so that VersionText ends it.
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
  // The second pause keeps the record's fields in view before the 20 rows follow.
  WaitIfAsked(wait);
  PrintBlankLine(Screen);
  // Left open for the method's phrase, which completes this heading line and so names the
  // extrapolation beside the Revised column.
  PrintText(Screen, "              Original    Revised", false);
  PrintCheckedText(Screen, phrase, true);
  PrintText(Screen, "  Phi Size    Freq. %     Freq. %");
  PrintRows(Screen, ScreenRowPicture, table);
  PrintBlankLine(Screen);
}

// The printed variant: indented further, one blank line before the Device
// heading, none under the headings but one above the first row; no page
// control before or after.
void PrinterReport(const SampleRecord& record, const SizeTable& table, const char* phrase) {
  PrintText(Printer, "                        ZARN   Pelotra");
  PrintText(Printer, "               Ombrel     Version ", false);
  PrintText(Printer, VersionText);
  PrintBlankLine(Printer);
  PrintText(Printer, "    Lab #      Field ID   Proj. ID   Cruise ID  Requestor  Latitude   Longitude");
  // An open line of four blanks moves the shared picture under its heading, which the printer
  // indents by four.
  PrintText(Printer, "    ", false);
  PrintFields(Printer, record, IdentityFields, IdentityPicture);
  PrintBlankLine(Printer);
  PrintText(Printer, "    Device     Location   Depth      Top        Bottom     Samp. Weight");
  PrintText(Printer, "    ", false);
  PrintFields(Printer, record, PositionFields, PositionPicture);
  PrintBlankLine(Printer);
  PrintText(Printer, "                   Original    Revised", false);
  PrintCheckedText(Printer, phrase, true);
  PrintText(Printer, "       Phi Size    Freq. %     Freq. %");
  PrintBlankLine(Printer);
  PrintRows(Printer, PrinterRowPicture, table);
  PrintBlankLine(Printer);
}

}  // namespace

void ExtensionAnnouncement(ExtrapolationMethod method) {
  // The announcement stays on an open line, and the sentence after it continues that line.
  PrintCheckedText(Screen, MethodRowOf(method).announcement, false);
  PrintText(Screen, "Extrapolation will now be performed to 13 Phi.(14 Phi Fraction=0)");
  PrintBlankLine(Screen);
}

// Two of the three pauses are inside ScreenReport; the last comes after the printer's part, so the
// printing does not wait for it.
void ExtrapolationReport(const SampleRecord& record, const SizeTable& table, ExtrapolationMethod method,
                         bool printed, KeyWait wait) {
  const char* phrase = MethodRowOf(method).phrase;
  ScreenReport(record, table, phrase, wait);
  if (printed) PrinterReport(record, table, phrase);
  WaitIfAsked(wait);
}

void ExtrapolationPrinterReport(const SampleRecord& record, const SizeTable& table, ExtrapolationMethod method) {
  PrinterReport(record, table, MethodRowOf(method).phrase);
}
