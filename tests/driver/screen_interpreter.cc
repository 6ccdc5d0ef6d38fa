// The screen stream read as an 80-column VT100 would show it, as lines of a
// transcript that starts again (after a "[clear]" line) at each clear.
#include <string>

#include "tests/driver/session_driver.h"

namespace {
// Replays a byte stream on a growing list of lines and hands back the list and the number of
// beeps. InterpretScreen takes the bytes one by one and passes printable ones to Put and sequences
// to ControlSequence; both move the cursor through GoTo, which keeps it on an existing line and
// within the 80 columns. A clear erases nothing: it appends a marker and moves the origin below
// it.
constexpr int Width = 80;

struct Screen {
  ScreenLines result;
  std::size_t origin = 0;  // the line of row 1 since the last clear
  std::size_t line = 0;
  int column = 0;
  // Set once column 80 is written; the cursor stays there until the next printable character, so a
  // full row followed by a newline leaves no blank line.
  bool wrapPending = false;
  std::size_t savedLine = 0;
  int savedColumn = 0;
};

void GoTo(Screen& screen, std::size_t line, int column) {
  std::vector<std::string>& lines = screen.result.lines;
  while (lines.size() <= line) lines.emplace_back();
  screen.line = line;
  screen.column = column < 0 ? 0 : column > Width - 1 ? Width - 1 : column;
  screen.wrapPending = false;
}

void Put(Screen& screen, char c) {
  if (screen.wrapPending) GoTo(screen, screen.line + 1, 0);
  std::string& text = screen.result.lines[screen.line];
  // Fills the gap with blanks when the cursor was moved beyond the end of the text.
  if (static_cast<int>(text.size()) <= screen.column) text.resize(screen.column + 1, ' ');
  text[screen.column] = c;
  if (screen.column == Width - 1) {
    screen.wrapPending = true;
  } else {
    ++screen.column;
  }
}

void Clear(Screen& screen) {
  std::vector<std::string>& lines = screen.result.lines;
  // An empty last line becomes the marker itself, so no blank line precedes it.
  if (!lines.back().empty()) lines.emplace_back();
  lines.back() = "[clear]";
  screen.origin = lines.size();
  GoTo(screen, screen.origin, 0);
}

// A control sequence "ESC [ parameters final"; returns where it ends.
std::size_t ControlSequence(Screen& screen, std::string_view stream, std::size_t at) {
  std::size_t end = at;
  while (end < stream.size() && !(stream[end] >= 0x40 && stream[end] <= 0x7e)) ++end;
  // A sequence cut off by the end of the stream is dropped.
  if (end == stream.size()) return end;
  const std::string_view parameters = stream.substr(at, end - at);
  const char final = stream[end];
  if (final == 'J' && parameters == "2") {
    Clear(screen);
  } else if (final == 'H' || final == 'f') {
    int numbers[2] = {0, 0};
    int which = 0;
    for (char c : parameters) {
      if (c == ';' && which == 0) {
        which = 1;
      } else if (c >= '0' && c <= '9' && numbers[which] < 10000) {
        numbers[which] = numbers[which] * 10 + (c - '0');
      }
    }
    const int row = numbers[0] < 1 ? 1 : numbers[0];
    const int column = numbers[1] < 1 ? 1 : numbers[1];
    GoTo(screen, screen.origin + row - 1, column - 1);
  }
  return end + 1;
}
}  // namespace

ScreenLines InterpretScreen(std::string_view stream) {
  Screen screen;
  // Put and Clear need at least one line to exist.
  screen.result.lines.emplace_back();
  std::size_t at = 0;
  while (at < stream.size()) {
    const char c = stream[at++];
    if (c == '\n') {
      GoTo(screen, screen.line + 1, 0);
    } else if (c == '\r') {
      GoTo(screen, screen.line, 0);
    } else if (c == '\a') {
      ++screen.result.beeps;
    } else if (c == '\x1b' && at < stream.size()) {
      const char next = stream[at++];
      if (next == '[') {
        at = ControlSequence(screen, stream, at);
      } else if (next == '7') {
        screen.savedLine = screen.line;
        screen.savedColumn = screen.column;
      } else if (next == '8') {
        GoTo(screen, screen.savedLine, screen.savedColumn);
      }
    } else if (static_cast<unsigned char>(c) >= 32 && c != 127) {
      // The cast keeps bytes above 127, which are negative where char is signed.
      Put(screen, c);
    }
  }
  return screen.result;
}

std::string ScreenText(const ScreenLines& screen) {
  std::vector<std::string> lines = screen.lines;
  for (std::string& line : lines) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
  }
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    text += lines[i];
  }
  return text;
}

std::string ScreenText(std::string_view stream) { return ScreenText(InterpretScreen(stream)); }
