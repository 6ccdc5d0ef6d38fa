// The three output channels: where their characters go, their columns, the
// print zones, the screen's line-width rule, and the plain and picture
// statements. One reused buffer per statement keeps the record loop free of
// allocations once it has warmed up.
#include "output/channel.h"

#include <algorithm>
#include <string>

#include "output/picture.h"
#include "output/plain_number.h"
#include "platform/console.h"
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
// blank. The line ends and page breaks of the reports are written apart.
void WriteToPrinter(std::string_view text) {
  auto isControl = [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; };
  if (std::none_of(text.begin(), text.end(), isControl)) {
    PrinterWrite(text);
    return;
  }
  std::string shown(text);
  std::replace_if(shown.begin(), shown.end(), isControl, ' ');
  PrinterWrite(shown);
}

void Write(OutputChannel channel, std::string_view text) {
  switch (channel) {
    case OutputChannel::Screen:
      ConsoleWrite(text);
      break;
    case OutputChannel::Printer:
      WriteToPrinter(text);
      printerColumn += static_cast<int>(text.size());
      break;
    case OutputChannel::ResultFile:
      ResultFileWrite(text);
      resultFileColumn += static_cast<int>(text.size());
      break;
  }
}

void EndLine(OutputChannel channel) {
  switch (channel) {
    case OutputChannel::Screen:
      ConsoleNewLine();
      break;
    case OutputChannel::Printer:
      PrinterWrite(LineEnd);
      printerColumn = 0;
      break;
    case OutputChannel::ResultFile:
      ResultFileWrite(LineEnd);
      ResultFileFlush();
      resultFileColumn = 0;
      break;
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
    Write(channel, ZoneBlanks.substr(0, zoneStart - column));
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

void PrintPicture(OutputChannel channel, std::string_view picture, const PrintItem* items,
                  std::size_t count, bool endLine) {
  std::string& text = StatementBuffer();
  AppendPictureText(text, picture, items, count);
  Write(channel, text);
  if (endLine) EndLine(channel);
}

void PrintPicture(OutputChannel channel, std::string_view picture,
                  std::initializer_list<PrintItem> items, bool endLine) {
  PrintPicture(channel, picture, items.begin(), items.size(), endLine);
}

void PrintText(OutputChannel channel, std::string_view text, bool endLine) {
  PlainItem item{TextItem(text), endLine ? Separator::EndOfLine : Separator::Semicolon};
  PrintPlain(channel, &item, 1);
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
