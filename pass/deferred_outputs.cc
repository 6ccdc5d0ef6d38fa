// A helper thread's outputs written by the program's thread, piece by
// piece, each through the sink that would have written it.
#include "pass/deferred_outputs.h"

#include "output/printer_sink.h"
#include "output/result_file_sink.h"
#include "pass/run.h"
#include "platform/line_file.h"

void DeferCall(DeferredOutputs& outputs, DeferredCall call) {
  // The call takes its place among the captured bytes through a marker piece that carries its
  // index in the list of calls. The index is the list's size before the push, so the marker must
  // be added first; the other way round it would point one past the call.
  outputs.captured.pieces.push_back({CapturedStream::Deferred, outputs.calls.size(), 0});
  outputs.calls.push_back(std::move(call));
}

namespace {
void MakeCall(Run& run, const PassContext& pass, const DeferredOutputs& outputs, const DeferredCall& call,
              long rowsBefore) {
  switch (call.kind) {
    case DeferredKind::PageRecordStart: ReportRecordStart(run.page, call.text, call.first); return;
    case DeferredKind::PageAccepted: {
      const DeferredRecord& kept = outputs.records[call.record];
      // The page gets a null picture when the record has none. A picture passed on is a pointer
      // into the helper's outputs, not a copy.
      ReportAcceptedRecord(run.page, kept.record, kept.analysis, pass, kept.picture ? &*kept.picture : nullptr,
                           call.flag);
      return;
    }
    case DeferredKind::PageRejected: ReportRejectedRecord(run.page, call.text); return;
    case DeferredKind::PageStopped: ReportStoppedRecord(run.page, call.text, call.flag); return;
    case DeferredKind::PageSkipped: ReportSkippedRecord(run.page, call.text, call.first, call.last); return;
    case DeferredKind::DiagramRecord:
      // The helper counts rows within its own stretch only. With 200 records accepted before the
      // stretch, its row 3 becomes row 203 of the pass.
      NoteTernaryRecord(run.diagram, call.text, call.percentages, call.classCode, rowsBefore + call.first);
      return;
  }
}
}  // namespace

// Runs on the program's thread, whose own sinks and run state take the output. The pieces are
// walked once in the order they were captured, which keeps calls and bytes in their turn;
// rowsBefore must already count the accepted records of all earlier stretches.
void WriteDeferredOutputs(Run& run, const PassContext& pass, const DeferredOutputs& outputs, long rowsBefore,
                          void (*sayLine)(Run& run, std::string_view line)) {
  const CapturedOutput& captured = outputs.captured;
  // Holds the latest name until the picture's bytes arrive, so a name piece has to precede its
  // bytes. It is a view, made into a string only for the write.
  std::string_view pictureName;
  for (const CapturedPiece& piece : captured.pieces) {
    const std::string_view bytes = PieceBytes(captured, piece);
    switch (piece.stream) {
      case CapturedStream::ResultFile:
        // Appended without counting the column, since ResultFileLineEnded sets it to 0 straight
        // after. Each piece is taken as one line with its line end.
        TheResultFile().held.append(bytes);
        ResultFileLineEnded();
        break;
      case CapturedStream::LineFile:
        LineFileWrite(bytes);
        LineFileFlush();
        break;
      case CapturedStream::Printer: PrintStatement(bytes); break;
      case CapturedStream::StandardError: sayLine(run, bytes); break;
      case CapturedStream::PictureName: pictureName = bytes; break;
      case CapturedStream::PictureBytes: WriteNewPicture(run.pictures, std::string(pictureName), bytes); break;
      // For this kind of piece, from is an index into the calls, as DeferCall stored it.
      case CapturedStream::Deferred: MakeCall(run, pass, outputs, outputs.calls[piece.from], rowsBefore); break;
    }
  }
}
