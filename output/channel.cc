// The plain and picture statements on the three output channels, the print
// zones and the screen's line-width rule; each channel's bytes and column
// are kept by its sink (screen_sink, printer_sink, result_file_sink).
// Picture statements are made in the sinks' own buffers, plain numbers in
// one reused buffer, so the record loop is free of allocations once it has
// warmed up.
#include "output/channel.h"

#include <string>

#include "output/picture.h"
#include "output/plain_number.h"
#include "output/printer_sink.h"
#include "output/result_file_sink.h"
#include "output/screen_sink.h"
#include "platform/console.h"

namespace {

constexpr int ZoneWidth = 14;
// The printer is taken as 80 columns wide for the print zones; the result
// file has no width and its zones go on without end.
constexpr int PrinterWidth = 80;
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view ZoneBlanks = "              ";  // ZoneWidth blanks

// The width of a channel's line, 0 for none.
int LineWidth(OutputChannel channel) {
  switch (channel) {
    case OutputChannel::Screen: return ScreenWidth;
    case OutputChannel::Printer: return PrinterWidth;
    case OutputChannel::ResultFile: return 0;
  }
  return 0;
}

// The buffer of a channel's sink, which a picture statement is made in
// straight away (no copy on the way): the printer and the result file take
// a line and its line end in one go.
std::string& SinkBuffer(OutputChannel channel) {
  switch (channel) {
    case OutputChannel::Screen: return ScreenBuffer();
    case OutputChannel::Printer: return ThePrinter().held;
    case OutputChannel::ResultFile: return TheResultFile().held;
  }
  return TheResultFile().held;
}

// Text known to hold no control character goes as it stands.
void WritePrintable(OutputChannel channel, std::string_view text) {
  switch (channel) {
    case OutputChannel::Screen: ScreenWritePrintable(text); break;
    case OutputChannel::Printer: PrinterWritePrintable(text); break;
    case OutputChannel::ResultFile: ResultFileWrite(text); break;
  }
}

// Texts of a sample file may hold control characters: the screen and the
// printer show each as a blank, the result file takes them as they are.
void Write(OutputChannel channel, std::string_view text) {
  switch (channel) {
    case OutputChannel::Screen: ScreenWrite(text); break;
    case OutputChannel::Printer: PrinterWriteText(text); break;
    case OutputChannel::ResultFile: ResultFileWrite(text); break;
  }
}

// What follows the line end written last: the column back at 0, and a
// result line sent whole before the program goes on.
void LineEnded(OutputChannel channel) {
  switch (channel) {
    case OutputChannel::Screen:
      break;
    case OutputChannel::Printer:
      ThePrinter().column = 0;
      PrinterStatementWritten();
      break;
    case OutputChannel::ResultFile:
      ResultFileLineEnded();
      break;
  }
}

// A line of the printer or the result file: the text and the line end
// appended in one go.
void SendLine(OutputChannel channel, std::string_view text) {
  std::string& out = SinkBuffer(channel);
  out.append(text);
  out.append(LineEnd);
  LineEnded(channel);
}

void EndLine(OutputChannel channel) {
  switch (channel) {
    case OutputChannel::Screen:
      ScreenNewLine();
      return;
    case OutputChannel::Printer:
      ThePrinter().held.append(LineEnd);
      break;
    case OutputChannel::ResultFile:
      TheResultFile().held.append(LineEnd);
      break;
  }
  LineEnded(channel);
}

// The text appended to the sink's buffer from `from` on, the line ended
// when asked, taken as written.
// Text sure to hold no control character is not looked through for one.
void PictureWritten(OutputChannel channel, std::string& out, std::size_t from, bool endLine,
                    bool mayHoldControlCharacter) {
  switch (channel) {
    case OutputChannel::Screen:
      if (mayHoldControlCharacter) {
        ScreenWritten(from);
        if (endLine) ScreenNewLine();
      } else if (endLine) {
        ScreenWrittenPrintableLine(from);
      } else {
        ScreenWrittenPrintable(from);
      }
      return;
    case OutputChannel::Printer:
      if (mayHoldControlCharacter) PrinterBlankControlCharacters(from);
      if (endLine) {
        out.append(LineEnd);
        ThePrinter().column = 0;
      } else {
        ThePrinter().column += static_cast<int>(out.size() - from);
      }
      PrinterStatementWritten();
      return;
    case OutputChannel::ResultFile:
      if (endLine) {
        out.append(LineEnd);
        ResultFileLineEnded();
      } else {
        TheResultFile().column += static_cast<int>(out.size() - from);
      }
      return;
  }
}

// The "," separator: blanks up to the next zone, or the line end when the
// line has less than a zone's width left after that zone's start.
void NextZone(OutputChannel channel) {
  int column = ChannelColumn(channel);
  int zoneStart = (column / ZoneWidth + 1) * ZoneWidth;
  int width = LineWidth(channel);
  if (width != 0 && width - zoneStart < ZoneWidth)
    EndLine(channel);
  else
    WritePrintable(channel, ZoneBlanks.substr(0, zoneStart - column));
}

// On the screen an item that does not fit the rest of a line that already
// holds something starts a new line.
void MakeRoomOnScreen(OutputChannel channel, std::size_t length) {
  if (channel != OutputChannel::Screen) return;
  int column = ScreenColumn();
  if (column > 0 && static_cast<int>(length) > ScreenWidth - column) ScreenNewLine();
}

std::string& StatementBuffer() {
  thread_local std::string buffer;
  buffer.clear();
  return buffer;
}

std::string_view PlainItemText(const PrintItem& item) {
  if (item.kind == ItemKind::Text) return item.text;
  std::string& text = StatementBuffer();
  if (item.kind == ItemKind::Whole)
    AppendPlainNumberText(text, static_cast<int16_t>(item.number));
  else
    AppendPlainNumberText(text, item.number);
  return text;
}

}  // namespace

void PrintPlain(OutputChannel channel, const PlainItem* items, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    std::string_view text = PlainItemText(items[k].item);
    MakeRoomOnScreen(channel, text.size());
    Write(channel, text);
    switch (items[k].separator) {
      case Separator::Semicolon: break;
      case Separator::Comma: NextZone(channel); break;
      case Separator::EndOfLine: EndLine(channel); break;
    }
  }
}

void PrintPlain(OutputChannel channel, std::initializer_list<PlainItem> items) {
  PrintPlain(channel, items.begin(), items.size());
}

void PrintPicture(OutputChannel channel, const Picture& picture, const PrintItem* items,
                  std::size_t count, bool endLine) {
  std::string& out = SinkBuffer(channel);
  const std::size_t from = out.size();
  const bool mayHoldControlCharacter = AppendPicture(out, picture, items, count);
  PictureWritten(channel, out, from, endLine, mayHoldControlCharacter);
}

void PrintPicture(OutputChannel channel, const Picture& picture,
                  std::initializer_list<PrintItem> items, bool endLine) {
  PrintPicture(channel, picture, items.begin(), items.size(), endLine);
}

// The plain statement of one text item, without the statement's loop.
void PrintCheckedText(OutputChannel channel, std::string_view text, bool endLine) {
  MakeRoomOnScreen(channel, text.size());
  Write(channel, text);
  if (endLine) EndLine(channel);
}

void PrintText(OutputChannel channel, PrintableText text, bool endLine) {
  if (channel != OutputChannel::Screen) {
    if (endLine)
      SendLine(channel, text.text);
    else
      WritePrintable(channel, text.text);
    return;
  }
  MakeRoomOnScreen(channel, text.text.size());
  if (endLine)
    ScreenWritePrintableLine(text.text);
  else
    ScreenWritePrintable(text.text);
}

void PrintBlankLine(OutputChannel channel) { EndLine(channel); }

void NewPrinterPage() {
  PrinterWritePrintable("\f");
  EndLine(OutputChannel::Printer);
}

int ChannelColumn(OutputChannel channel) {
  switch (channel) {
    case OutputChannel::Screen: return ScreenColumn();
    case OutputChannel::Printer: return ThePrinter().column;
    case OutputChannel::ResultFile: return TheResultFile().column;
  }
  return 0;
}

void ResetChannelColumn(OutputChannel channel) {
  if (channel == OutputChannel::Printer) ThePrinter().column = 0;
  if (channel == OutputChannel::ResultFile) ResultFileStartAgain();
}
