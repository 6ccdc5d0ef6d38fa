// What a helper thread's outputs would have written, held in memory in the
// order it came, so that the one thread that writes the run's files writes
// it out in the order of the input.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where a piece would have gone.
enum class CapturedStream : std::uint8_t {
  ResultFile,     // a send of the result file's sink: one line
  LineFile,       // the whole lines of a flush of the line file: one statistics line
  Printer,        // one statement of the printer's sink
  StandardError,  // one write to standard error
  PictureName,    // a picture's file name; its bytes are the next piece
  PictureBytes,
  Deferred,       // a call the writer makes itself: `from` is its index in the caller's list
};

struct CapturedPiece {
  CapturedStream stream = CapturedStream::ResultFile;
  std::size_t from = 0;  // where its bytes begin in CapturedOutput::bytes
  std::size_t size = 0;
};

struct CapturedOutput {
  std::string bytes;  // every piece's bytes, one after another
  std::vector<CapturedPiece> pieces;
};

// This thread's capture, or null: from the time a helper thread sets it,
// the thread's result-file sends, line-file flushes, writes to standard
// error and pictures go into it instead of their files. The program's own
// thread never captures. Defined here, so that every program and test
// that links the output layer has it.
inline thread_local constinit CapturedOutput* capturedOutputOfThread = nullptr;
inline void CaptureThisThreadsOutput(CapturedOutput* into) { capturedOutputOfThread = into; }
inline CapturedOutput* ThisThreadsCapture() { return capturedOutputOfThread; }
// Adds a piece.
inline void CapturePiece(CapturedOutput& into, CapturedStream stream, std::string_view bytes) {
  into.pieces.push_back({stream, into.bytes.size(), bytes.size()});
  into.bytes.append(bytes);
}
// The bytes of a piece.
inline std::string_view PieceBytes(const CapturedOutput& output, const CapturedPiece& piece) {
  return std::string_view(output.bytes).substr(piece.from, piece.size);
}
