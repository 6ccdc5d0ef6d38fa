// The key wait used at every pause of the program.
#include "app/press_any_key.h"

#include "output/channel.h"
#include "output/screen_sink.h"

namespace {
constexpr char Prompt[] = "Press any key to continue.";
constexpr char PromptEraser[] = "                          ";  // 26 blanks, as long as the prompt
static_assert(sizeof Prompt == sizeof PromptEraser);
}  // namespace

void PressAnyKey() {
  const int row = ScreenRow();
  const int column = ScreenColumn();
  PrintText(OutputChannel::Screen, Prompt, false);
  ScreenFlush();
  ScreenWaitKey();
  ScreenSetCursor(row, column);
  ScreenWrite(PromptEraser);
  ScreenSetCursor(row, column);
}
