// The readers of the sample file. Both read it byte by byte and keep at most
// LongestStoredText characters of an item, so memory stays the same whatever
// the file holds.
#include "samples/record_reader.h"

#include <algorithm>
#include <string_view>

#include "output/channel.h"
#include "platform/console.h"
#include "platform/program_stop.h"
#include "platform/sample_file.h"

namespace {
constexpr int EndOfFile = -1;
constexpr int CarriageReturn = 13;
constexpr int LineFeed = 10;
constexpr char PastEndText[] = "Input past end of file";

void Keep(std::string& text, int c) {
  if (text.size() < LongestStoredText) text += static_cast<char>(c);
}

void SkipBlanks() {
  while (SampleFilePeekChar() == ' ') SampleFileGetChar();
}

// A line end after an item: the carriage return, and a line feed right after it.
void ConsumeLineEnd() {
  SampleFileGetChar();
  if (SampleFilePeekChar() == LineFeed) SampleFileGetChar();
}

std::string ReadQuotedItem() {
  SampleFileGetChar();  // the opening quote
  std::string item;
  for (int c = SampleFileGetChar(); c != '"' && c != EndOfFile; c = SampleFileGetChar()) Keep(item, c);
  SkipBlanks();
  if (SampleFilePeekChar() == ',') {
    SampleFileGetChar();
  } else if (SampleFilePeekChar() == CarriageReturn) {
    ConsumeLineEnd();
  }
  return item;
}

std::string ReadPlainItem() {
  std::string item;
  bool afterLineFeed = false;  // a carriage return right after a line feed does not end the item
  for (;;) {
    const int c = SampleFileGetChar();
    if (c == EndOfFile || c == ',') break;
    if (c == CarriageReturn) {
      if (afterLineFeed) {
        afterLineFeed = false;
        continue;
      }
      if (SampleFilePeekChar() == LineFeed) SampleFileGetChar();
      break;
    }
    afterLineFeed = c == LineFeed;
    if (c == LineFeed || c == 0) continue;
    Keep(item, c);
  }
  while (!item.empty() && item.back() == ' ') item.pop_back();
  return item;
}

// One field of ReadRecord: up to a comma, or up to and including a "$".
// The bytes waiting in the read buffer are scanned in runs up to the next
// byte that matters; a byte that needs a read of the file comes one at a time.
bool MattersInAField(char c) { return c == ',' || c == '$' || c == CarriageReturn || c == LineFeed; }

void ReadField(std::string& field) {
  field.clear();
  for (;;) {
    const std::string_view waiting = SampleFileWaitingBytes();
    if (waiting.empty()) {  // the next byte needs a read of the file, or there is none
      const int c = SampleFileGetChar();
      if (c == EndOfFile) StopProgram(PastEndText);
      if (c == CarriageReturn || c == LineFeed) continue;
      if (c == ',') return;
      Keep(field, c);
      if (c == '$') return;
      continue;
    }
    std::size_t run = 0;
    while (run < waiting.size() && !MattersInAField(waiting[run])) ++run;
    if (field.size() < LongestStoredText)
      field.append(waiting.substr(0, std::min(run, LongestStoredText - field.size())));
    if (run == waiting.size()) {
      SampleFileTake(run);
      continue;
    }
    const char c = waiting[run];
    SampleFileTake(run + 1);
    if (c == ',') return;
    if (c == '$') {
      Keep(field, c);
      return;
    }
    // A line end inside the field is passed over.
  }
}

[[noreturn]] void AbortMisplacedEndMarker() {
  PrintBlankLine(OutputChannel::Screen);
  PrintBlankLine(OutputChannel::Screen);
  PrintText(OutputChannel::Screen, "End of Record Character ($) NOT IN PROPER LOCATION");
  PrintText(OutputChannel::Screen, "Aborting Program");
  for (int beep = 0; beep < 3; ++beep) ConsoleBeep();
  PrintBlankLine(OutputChannel::Screen);
  PrintBlankLine(OutputChannel::Screen);
  EndProgram(1);
}
}  // namespace

std::string ReadItem() {
  SkipBlanks();
  if (SampleFilePeekChar() == EndOfFile) StopProgram(PastEndText);
  if (SampleFilePeekChar() == '"') return ReadQuotedItem();
  return ReadPlainItem();
}

void ReadRecord(const std::string& firstField, SampleRecord& record) {
  record.field[1].assign(firstField, 0, LongestStoredText);
  // Counts on past 68 only to tell a late end marker; it stops one beyond.
  // Each field is read into its place, reusing the room of the last record's.
  std::string beyond;  // a field after the 68th: read, not kept
  int fieldNumber = 2;
  for (;;) {
    std::string& field = fieldNumber <= SampleFieldCount ? record.field[fieldNumber] : beyond;
    ReadField(field);
    if (field == "$") break;
    if (fieldNumber <= SampleFieldCount) ++fieldNumber;
  }
  if (fieldNumber != SampleFieldCount) AbortMisplacedEndMarker();
}
