// The result file's sink: a line held until its line end.
#include "output/result_file_sink.h"

#include "platform/result_file.h"

namespace {
ResultFileSink programsResultFile;
}  // namespace
thread_local constinit ResultFileSink* ResultFileSinkOfThread = &programsResultFile;

void ResultFileWrite(std::string_view bytes) {
  ResultFileSink& TheResultFile = *ResultFileSinkOfThread;
  TheResultFile.held.append(bytes);
  TheResultFile.column += static_cast<int>(bytes.size());
}

namespace {
constexpr std::size_t HeldBlock = 1 << 16;
}  // namespace

// Expects the line end to be in the buffer already, because everything held is counted as whole
// lines. When lines are held, the block goes out at the first line end that finds 65536 bytes or
// more, so it is never cut within a line.
void ResultFileLineEnded() {
  ResultFileSink& TheResultFile = *ResultFileSinkOfThread;
  TheResultFile.column = 0;
  if (TheResultFile.holdWholeLines && TheResultFile.held.size() < HeldBlock) {
    TheResultFile.wholeLines = TheResultFile.held.size();
    return;
  }
  ResultFileSend(TheResultFile.held);
  TheResultFile.held.clear();
  TheResultFile.wholeLines = 0;
}

void ResultFileSendWholeLines() {
  ResultFileSink& TheResultFile = *ResultFileSinkOfThread;
  if (TheResultFile.wholeLines == 0) return;
  // With 120 bytes held and 100 of them whole lines, 100 are sent and the 20 of the unfinished
  // line stay.
  ResultFileSend(std::string_view(TheResultFile.held).substr(0, TheResultFile.wholeLines));
  TheResultFile.held.erase(0, TheResultFile.wholeLines);
  TheResultFile.wholeLines = 0;
}

void ResultFileStartAgain() {
  ResultFileSink& TheResultFile = *ResultFileSinkOfThread;
  // This drops held whole lines too, so ResultFileSendWholeLines must come first if they are to be
  // kept.
  TheResultFile.held.clear();
  TheResultFile.column = 0;
  TheResultFile.wholeLines = 0;
}

void UseOwnResultFileSink() {
  thread_local ResultFileSink own;
  // A fresh sink has holdWholeLines off, which gives one send for each line.
  own = ResultFileSink{};
  ResultFileSinkOfThread = &own;
}
