// The key wait used at every pause of the program.
#include "app/press_any_key.h"

#include "output/channel.h"
#include "platform/console.h"

namespace {
constexpr char Prompt[] = "Press any key to continue.";
constexpr char PromptEraser[] = "                          ";  // 26 blanks, as long as the prompt
static_assert(sizeof Prompt == sizeof PromptEraser);
}  // namespace

void PressAnyKey() {
  const int row = ConsoleRow();
  const int column = ConsoleColumn();
  PrintText(OutputChannel::Screen, Prompt, false);
  ConsoleFlush();
  ConsoleWaitKey();
  ConsoleSetCursor(row, column);
  ConsoleWrite(PromptEraser);
  ConsoleSetCursor(row, column);
}
