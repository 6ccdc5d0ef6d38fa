// The result file's sink: a line held until its line end.
#include "output/result_file_sink.h"

#include "platform/result_file.h"

ResultFileSink TheResultFile;

void ResultFileWrite(std::string_view bytes) {
  TheResultFile.held.append(bytes);
  TheResultFile.column += static_cast<int>(bytes.size());
}

void ResultFileLineEnded() {
  ResultFileSend(TheResultFile.held);
  TheResultFile.held.clear();
  TheResultFile.column = 0;
}

void ResultFileStartAgain() {
  TheResultFile.held.clear();
  TheResultFile.column = 0;
}
