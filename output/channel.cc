// The three output channels: where their characters go, their columns, the
// print zones, the screen's line-width rule, and the plain and picture
// statements. Picture statements are made in the platforms' own buffers,
// plain numbers in one reused buffer, so the record loop is free of
// allocations once it has warmed up.
#include "output/channel.h"

#include <string>

#include "output/picture.h"
#include "output/plain_number.h"
#include "platform/console.h"
#include "platform/control_characters.h"
#include "platform/printer.h"
#include "platform/result_file.h"

namespace {

constexpr int ZoneWidth = 14;
// The printer is taken as 80 columns wide for the print zones; the result
// file has no width and its zones go on without end.
constexpr int PrinterWidth = 80;
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view ZoneBlanks = "              ";  // ZoneWidth blanks

int printerColumn = 0;
int resultFileColumn = 0;

// The width of a channel's line, 0 for none.
int LineWidth(OutputChannel channel) {
  switch (channel) {
    case OutputChannel::Screen: return ScreenWidth;
    case OutputChannel::Printer: return PrinterWidth;
    case OutputChannel::ResultFile: return 0;
  }
  return 0;
}

// Texts of a sample file may hold control characters, which a printer would
// take as commands (a form feed, an escape sequence): each is printed as a
// blank. The line ends and page breaks of the reports are sent apart, as
// they stand.
void MakePrintable(std::string& text, std::size_t from = 0) {
  BlankControlCharacters(text.data() + from, text.size() - from);
}

// The buffer of a channel's platform, which a picture statement is made in
// straight away (no copy on the way): the printer and the result file take
// a line and its line end in one write.
std::string& PlatformBuffer(OutputChannel channel) {
  switch (channel) {
    case OutputChannel::Screen: return ConsoleBuffer();
    case OutputChannel::Printer: return PrinterBuffer();
    case OutputChannel::ResultFile: return ResultFileBuffer();
  }
  return ResultFileBuffer();
}

// Bytes to the printer or the result file as they stand.
void Send(OutputChannel channel, std::string_view bytes) {
  if (channel == OutputChannel::Printer) {
    PrinterWrite(bytes);
    printerColumn += static_cast<int>(bytes.size());
  } else {
    ResultFileWrite(bytes);
    resultFileColumn += static_cast<int>(bytes.size());
  }
}

// Text known to hold no control character goes as it stands.
void WritePrintable(OutputChannel channel, std::string_view text) {
  if (channel == OutputChannel::Screen)
    ConsoleWritePrintable(text);
  else
    Send(channel, text);
}

void Write(OutputChannel channel, std::string_view text) {
  if (channel == OutputChannel::Screen) {
    ConsoleWrite(text);
  } else if (channel == OutputChannel::Printer && HasControlCharacter(text)) {
    std::string shown(text);
    MakePrintable(shown);
    Send(channel, shown);
  } else {
    Send(channel, text);
  }
}

// What follows the line end written last: the column back at 0, and a
// result line flushed whole before the program goes on.
void LineEnded(OutputChannel channel) {
  switch (channel) {
    case OutputChannel::Screen:
      break;
    case OutputChannel::Printer:
      printerColumn = 0;
      break;
    case OutputChannel::ResultFile:
      ResultFileFlush();
      resultFileColumn = 0;
      break;
  }
}

// A line of the printer or the result file: the text and the line end
// appended in one go.
void SendLine(OutputChannel channel, std::string_view text) {
  std::string& out = PlatformBuffer(channel);
  out.append(text);
  out.append(LineEnd);
  LineEnded(channel);
  if (channel == OutputChannel::Printer) PrinterWritten();
}

void EndLine(OutputChannel channel) {
  if (channel == OutputChannel::Screen) {
    ConsoleNewLine();
    return;
  }
  Send(channel, LineEnd);
  LineEnded(channel);
}

// The text appended to the platform buffer from `from` on, the line ended
// when asked, taken as written.
// Text sure to hold no control character is not looked through for one.
void PictureWritten(OutputChannel channel, std::string& out, std::size_t from, bool endLine,
                    bool mayHoldControlCharacter) {
  switch (channel) {
    case OutputChannel::Screen:
      if (mayHoldControlCharacter) {
        ConsoleWritten(from);
        if (endLine) ConsoleNewLine();
      } else if (endLine) {
        ConsoleWrittenPrintableLine(from);
      } else {
        ConsoleWrittenPrintable(from);
      }
      return;
    case OutputChannel::Printer:
      if (mayHoldControlCharacter) MakePrintable(out, from);
      printerColumn += static_cast<int>(out.size() - from);
      break;
    case OutputChannel::ResultFile:
      resultFileColumn += static_cast<int>(out.size() - from);
      break;
  }
  if (endLine) {
    out.append(LineEnd);
    LineEnded(channel);
  }
  if (channel == OutputChannel::Printer) PrinterWritten();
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
  int column = ConsoleColumn();
  if (column > 0 && static_cast<int>(length) > ScreenWidth - column) ConsoleNewLine();
}

std::string& StatementBuffer() {
  static std::string buffer;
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
  std::string& out = PlatformBuffer(channel);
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
      Send(channel, text.text);
    return;
  }
  MakeRoomOnScreen(channel, text.text.size());
  if (endLine)
    ConsoleWritePrintableLine(text.text);
  else
    ConsoleWritePrintable(text.text);
}

void PrintBlankLine(OutputChannel channel) { EndLine(channel); }

void NewPrinterPage() {
  PrinterWrite("\f");
  EndLine(OutputChannel::Printer);
}

int ChannelColumn(OutputChannel channel) {
  switch (channel) {
    case OutputChannel::Screen: return ConsoleColumn();
    case OutputChannel::Printer: return printerColumn;
    case OutputChannel::ResultFile: return resultFileColumn;
  }
  return 0;
}

void ResetChannelColumn(OutputChannel channel) {
  if (channel == OutputChannel::Printer) printerColumn = 0;
  if (channel == OutputChannel::ResultFile) resultFileColumn = 0;
}
