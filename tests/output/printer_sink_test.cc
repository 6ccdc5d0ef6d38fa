// The printer's sink through the in-memory printer: a job per pass, started
// at its first byte, and everything printed, an unfinished line too, sent
// before the job ends.
#include <gtest/gtest.h>

#include <string>

#include "output/channel.h"
#include "output/printer_sink.h"
#include "tests/support/fake_platform.h"

namespace {

TEST(PrinterSink, AJobStartsAtTheFirstByteOfAPass) {
  FakeReset();
  EndPrintJob();  // a pass that printed nothing
  EXPECT_EQ(FakePrintJobsOpened(), 0);
  EXPECT_EQ(FakePrintJobsClosed(), 0);

  PrintText(OutputChannel::Printer, "first");
  PrintBlankLine(OutputChannel::Printer);
  EXPECT_EQ(FakePrintJobsOpened(), 1);
  EndPrintJob();
  EXPECT_EQ(FakePrintJobsClosed(), 1);

  NewPrinterPage();  // the next pass
  EXPECT_EQ(FakePrintJobsOpened(), 2);
  EndPrintJob();
  EXPECT_EQ(FakePrinter(), "first\r\n\r\n\f\r\n");
}

// The printer keeps no rule of whole lines: an open line goes with the rest.
TEST(PrinterSink, AnOpenLineIsSentBeforeTheJobEnds) {
  FakeReset();
  PrintText(OutputChannel::Printer, "half a line", false);
  EndPrintJob();
  EXPECT_EQ(FakePrintJobsClosed(), 1);
  EXPECT_EQ(FakePrinter(), "half a line");
}

}  // namespace
