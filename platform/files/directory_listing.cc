// The listing of a directory's names for the screen, in columns like the
// wide directory listing of DOS.
#include "platform/directory_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/console.h"
#include "platform/dos_names.h"
#include "platform/files/system_error_text.h"
#include "platform/program_stop.h"
#include "text/upper_case.h"
#include "text/control_characters.h"

namespace {
// Resolves a DOS directory name, reads the directory and returns finished screen lines.
// DirectoryListingLines turns the name into a path and checks that it is a directory;
// DirectoryNames collects and sorts the names, and LaidOutInColumns arranges them. Names take
// their screen form as they are read, so both sorting and column widths work on the text as shown.
// Failures stop the program instead of returning.
constexpr std::size_t ColumnGap = 2;

// Case-blind order as DOS showed it; names that differ only in case by bytes.
bool ListedBefore(const std::string& a, const std::string& b) {
  // Comparing both ways separates "differs apart from case" from "same letters": "a" and "A" pass
  // both tests, and the bytes then put "A" first. This tie-break keeps the order the same whatever
  // order readdir gives.
  auto upperLess = [](char x, char y) { return UpperCaseLetter(x) < UpperCaseLetter(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), upperLess)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), upperLess)) return false;
  return a < b;
}

// A name as it may stand on the screen: no control characters reach it.
std::string ShownName(const std::string& name, bool isDirectory) {
  std::string shown = name;
  for (char& c : shown)
    if (IsControlCharacter(c)) c = '?';
  if (isDirectory) shown += '\\';
  return shown;
}

std::vector<std::string> DirectoryNames(const std::string& directory) {
  DIR* listing = opendir(directory.c_str());
  if (!listing) StopProgram(SystemErrorText(errno));
  std::vector<std::string> names;
  while (const dirent* entry = readdir(listing)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat status;
    // stat follows symlinks, so a link to a directory gets the backslash too; a broken link fails
    // here and is listed as a plain name.
    bool isDirectory = stat((directory + "/" + name).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    names.push_back(ShownName(name, isDirectory));
  }
  closedir(listing);
  std::sort(names.begin(), names.end(), ListedBefore);
  return names;
}

std::vector<std::string> LaidOutInColumns(const std::vector<std::string>& names) {
  std::size_t longest = 0;
  for (const std::string& name : names) longest = std::max(longest, name.size());
  std::size_t columnWidth = longest + ColumnGap;
  std::size_t columns = 1;
  // The last column needs no gap, so one column costs `longest` and each further one
  // `columnWidth`. With longest 12 the width is 14 and (80 - 12) / 14 + 1 = 5 columns, filling 4 *
  // 14 + 12 = 68 characters; a sixth would need 82. The test also keeps the unsigned subtraction
  // from wrapping for names over 80, which get one column.
  if (longest < static_cast<std::size_t>(ScreenWidth))
    columns = (ScreenWidth - longest) / columnWidth + 1;
  std::vector<std::string> lines;
  for (std::size_t first = 0; first < names.size(); first += columns) {
    std::string line;
    for (std::size_t i = first; i < std::min(first + columns, names.size()); ++i) {
      // Pads to the column's start. No name is longer than `longest`, so this only lengthens the
      // line and never cuts a name.
      if (i > first) line.resize((i - first) * columnWidth, ' ');
      line += names[i];
    }
    lines.push_back(line);
  }
  return lines;
}
}  // namespace

std::vector<std::string> DirectoryListingLines(std::string_view dosDirectory) {
  ResolvedName name = ResolveDosName(dosDirectory, true);
  // A missing last component is reported as a missing file, but here the name stands for a
  // directory, so the text is changed.
  if (!name.ok) StopProgram(name.error == FileNotFoundText ? PathNotFoundText : name.error);
  struct stat status;
  if (stat(name.path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) StopProgram(PathNotFoundText);
  std::vector<std::string> names = DirectoryNames(name.path);
  if (names.empty()) return {FileNotFoundText};
  return LaidOutInColumns(names);
}
