// The extrapolation report on the screen and the printer, and its key waits.
#include "reports/extrapolation_report.h"

#include <gtest/gtest.h>

#include <string>

#include "output/screen_sink.h"
#include "tests/extrapolation/table_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

// One small record: every field that the report shows, one of them longer
// than its 11 columns, and fields 6 to 8, which the report leaves out.
SampleRecord SmallRecord() {
  SampleRecord record;
  // Entry 0 is a placeholder that makes the index here the record's field number. The long one is
  // field 12: its 18 characters are cut to "Georges Ban", so the depth 85 follows it in the
  // expected texts with no blank between.
  const char* fields[] = {"",      "1234",     "F-7", "PRJ",  "CR99", "Smith",
                          "OMIT6", "OMIT7",    "OMIT8", "42.5N", "70.25W", "Box core",
                          "Georges Bank North", "85", "0",  "2",  "12.345"};
  for (int i = 1; i <= 16; ++i) record.field[i] = fields[i];
  // The "$" stands in none of the expected texts below, so a report that wrote field 68 would fail
  // the whole-text comparisons.
  record.field[68] = "$";
  return record;
}

// The worked sample revised by the mean of both methods.
SizeTable RevisedSample() {
  SizeTable table = WorkedSample();
  const double revised[] = {79.99323346542751, 9.090140166525854, 7.272112133220683,
                            2.432475931541916, 1.2120383032840405, 0};
  // Class i is the row of phi i - 6, so classes 15 to 20 are the rows 9 to 14. The six values add
  // up to 100 and show as 79.99, 9.09, 7.27, 2.43, 1.21 and 0.00; the other classes keep what the
  // fixture holds.
  for (int i = 15; i <= 20; ++i) table.RevisedFrequency[i] = revised[i - 15];
  return table;
}

// The key wait handed to the report: it waits for a key and leaves a mark
// where it stood on the screen.
const std::string WaitMark = "[wait]";
void MarkedWait() {
  // The mark goes out before the wait and has no line end, so it shows exactly where the report
  // stood. A key wait made without this function would raise the fake platform's count but leave
  // no mark.
  ScreenWrite(WaitMark);
  ScreenWaitKey();
}

// The screen transcript of the report of the small record by the mean method;
// `paused` puts the mark of the key wait at the three waits.
std::string ScreenTranscript(bool paused) {
  // Serves the second and third wait, which add the mark alone. The first is handled apart below
  // because a line end comes with it before the clear.
  const std::string wait = paused ? WaitMark : "";
  return "\n" + (paused ? WaitMark + "\n" : std::string()) +
         "[clear]\n"
         "                      ZARN   Pelotra\n"
         "               Ombrel   Version 072798.01 Y2K\n"
         "\n"
         "Lab #      Field ID   Proj. ID   Cruise ID  Requestor  Latitude   Longitude\n"
         "\n"
         "1234       F-7        PRJ        CR99       Smith      42.5N      70.25W     \n"
         "\n"
         "\n"
         "Device     Location   Depth      Top        Bottom     Samp. Weight\n"
         "\n"
         "Box core   Georges Ban85         0          2          12.345     \n"
         "\n" +
         wait +
         "\n"
         "              Original    Revised by Mean of Linear and Exponential\n"
         "  Phi Size    Freq. %     Freq. %\n"
         "      -5        0.00        0.00\n"
         "      -4        0.00        0.00\n"
         "      -3        0.00        0.00\n"
         "      -2        0.00        0.00\n"
         "      -1        0.00        0.00\n"
         "       0        0.00        0.00\n"
         "       1        0.00        0.00\n"
         "       2        0.00        0.00\n"
         "       3        0.00        0.00\n"
         "       4        0.00        0.00\n"
         "       5        0.00        0.00\n"
         "       6        0.00        0.00\n"
         "       7        0.00        0.00\n"
         "       8        0.00        0.00\n"
         "       9       88.00       79.99\n"
         "      10       10.00        9.09\n"
         "      11        2.00        7.27\n"
         "      12        0.00        2.43\n"
         "      13        0.00        1.21\n"
         "      14        0.00        0.00\n"
         "\n" +
         wait;
}

// Differs from the screen transcript in more than its "\r\n" line ends: it has no clear, the
// sample's columns stand 4 places further right and the table's 5, no blank line parts the
// sample's headings from their values, and one follows the table's headings. A change to the
// report's content has to be made in both texts.
const char PrintedReport[] =
    "                        ZARN   Pelotra\r\n"
    "               Ombrel     Version 072798.01 Y2K\r\n"
    "\r\n"
    "    Lab #      Field ID   Proj. ID   Cruise ID  Requestor  Latitude   Longitude\r\n"
    "    1234       F-7        PRJ        CR99       Smith      42.5N      70.25W     \r\n"
    "\r\n"
    "    Device     Location   Depth      Top        Bottom     Samp. Weight\r\n"
    "    Box core   Georges Ban85         0          2          12.345     \r\n"
    "\r\n"
    "                   Original    Revised by Mean of Linear and Exponential\r\n"
    "       Phi Size    Freq. %     Freq. %\r\n"
    "\r\n"
    "           -5        0.00        0.00\r\n"
    "           -4        0.00        0.00\r\n"
    "           -3        0.00        0.00\r\n"
    "           -2        0.00        0.00\r\n"
    "           -1        0.00        0.00\r\n"
    "            0        0.00        0.00\r\n"
    "            1        0.00        0.00\r\n"
    "            2        0.00        0.00\r\n"
    "            3        0.00        0.00\r\n"
    "            4        0.00        0.00\r\n"
    "            5        0.00        0.00\r\n"
    "            6        0.00        0.00\r\n"
    "            7        0.00        0.00\r\n"
    "            8        0.00        0.00\r\n"
    "            9       88.00       79.99\r\n"
    "           10       10.00        9.09\r\n"
    "           11        2.00        7.27\r\n"
    "           12        0.00        2.43\r\n"
    "           13        0.00        1.21\r\n"
    "           14        0.00        0.00\r\n"
    "\r\n";

TEST(ExtrapolationReport, ScreenReportWithoutPauses) {
  // The fake platform's screen, printer and key count are shared by the tests, and the comparisons
  // are against the whole text, so each test empties them before its report.
  FakeReset();
  ExtrapolationReport(SmallRecord(), RevisedSample(), ExtrapolationMethod::Mean, false, nullptr);
  EXPECT_EQ(FakeScreen(), ScreenTranscript(false));
  EXPECT_EQ(FakeKeyWaits(), 0);
  EXPECT_EQ(FakePrinter(), "");
}

TEST(ExtrapolationReport, ScreenReportWaitsBeforeTheClearAfterTheHeadingAndAtTheEnd) {
  FakeReset();
  ExtrapolationReport(SmallRecord(), RevisedSample(), ExtrapolationMethod::Mean, false, MarkedWait);
  EXPECT_EQ(FakeScreen(), ScreenTranscript(true));
  // The transcript fixes the places of the waits and the count their number: three marks and three
  // key waits mean that each wait went through the function handed in.
  EXPECT_EQ(FakeKeyWaits(), 3);
  EXPECT_EQ(FakePrinter(), "");
}

TEST(ExtrapolationReport, PrintedReportFollowsTheScreenReport) {
  FakeReset();
  ExtrapolationReport(SmallRecord(), RevisedSample(), ExtrapolationMethod::Mean, true, MarkedWait);
  EXPECT_EQ(FakePrinter(), PrintedReport);
  // Printing comes on top of the screen report and changes nothing in it; no wait is added for the
  // printer.
  EXPECT_EQ(FakeScreen(), ScreenTranscript(true));
  EXPECT_EQ(FakeKeyWaits(), 3);
}

TEST(ExtrapolationReport, MethodPhraseEndsTheColumnHeading) {
  const struct {
    ExtrapolationMethod method;
    const char* phrase;
  } cases[] = {{ExtrapolationMethod::Linear, " Linearly"},
               {ExtrapolationMethod::Exponential, " Exponentially"},
               {ExtrapolationMethod::Mean, " by Mean of Linear and Exponential"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phrase);
    // Reset inside the loop, so that each search sees the report of its own method and not those
    // of the cases before.
    FakeReset();
    ExtrapolationReport(SmallRecord(), RevisedSample(), c.method, true, nullptr);
    // The line ends on both sides make the search match a whole line: for Linear it must stop
    // right after "Revised Linearly".
    const std::string screenLine = std::string("\n              Original    Revised") + c.phrase + "\n";
    const std::string printerLine =
        std::string("\n                   Original    Revised") + c.phrase + "\r\n";
    EXPECT_NE(FakeScreen().find(screenLine), std::string::npos);
    EXPECT_NE(FakePrinter().find(printerLine), std::string::npos);
  }
}
}  // namespace
