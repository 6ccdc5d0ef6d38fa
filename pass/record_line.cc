// The line that names a record on standard error.
#include "pass/record_line.h"

#include "text/control_characters.h"

namespace {
// A text of the sample file as standard error may show it: a control
// character, which a terminal would act on, as a blank.
std::string Shown(std::string_view text) {
  std::string shown(text);
  BlankControlCharacters(shown.data(), shown.size());
  return shown;
}
}  // namespace

std::string RecordLine(const std::string& file, long line, std::string_view labNumber, std::string_view message) {
  while (!message.empty() && message.front() == ' ') message.remove_prefix(1);
  std::string named = file + ":" + std::to_string(line) + ": ";
  if (!labNumber.empty()) named += Shown(labNumber) + ": ";
  named += message;
  return named;
}
