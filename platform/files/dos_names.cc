// DOS file names on this system: the drive map, and the lookup of a backslash
// path one component at a time, exact match first, then without regard to case
// (the program upper-cases every name it is given; this file system does not).
#include "platform/dos_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <vector>

#include "platform/files/system_error_text.h"
#include "text/upper_case.h"

namespace {
std::map<char, std::string> driveMap;  // upper-case letter -> directory

// The characters DOS refuses in a name (the drive colon is checked apart).
constexpr std::string_view ForbiddenInName = "*?<>|\"";

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

ResolvedName Failure(std::string text) { return ResolvedName{false, "", std::move(text)}; }
ResolvedName Success(std::string path) { return ResolvedName{true, std::move(path), ""}; }

// "." stands for the current directory and is left out of the names built on it.
std::string Join(const std::string& directory, const std::string& name) {
  if (directory == ".") return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

bool IsDirectory(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

enum class Lookup { Found, Missing, Failed };

// Finds `component` in `directory`: the exact name when it exists, else the
// first name in sorted order that matches without regard to case. On Failed,
// `errorNumber` holds the system's reason.
Lookup FindComponent(const std::string& directory, const std::string& component, std::string& found,
                     int& errorNumber) {
  struct stat status;
  found = Join(directory, component);
  if (stat(found.c_str(), &status) == 0) return Lookup::Found;
  if (errno != ENOENT) {
    errorNumber = errno;
    return Lookup::Failed;
  }
  DIR* listing = opendir(directory.c_str());
  if (!listing) return Lookup::Missing;  // an unreadable directory hides its names
  std::vector<std::string> matches;
  while (const dirent* entry = readdir(listing))
    if (SameWithoutCase(entry->d_name, component)) matches.emplace_back(entry->d_name);
  closedir(listing);
  std::sort(matches.begin(), matches.end());
  for (const std::string& match : matches) {
    found = Join(directory, match);
    if (stat(found.c_str(), &status) == 0) return Lookup::Found;  // a broken link is no match
  }
  return Lookup::Missing;
}

std::string SystemParent(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  std::size_t slash = path.rfind('/');
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

// A name that begins with "/" is this system's own: no drive, no case folding.
ResolvedName ResolveSystemName(std::string_view name, bool mustExist) {
  std::string path(name);
  struct stat status;
  if (stat(path.c_str(), &status) == 0) return Success(path);
  int errorNumber = errno;
  if (errorNumber != ENOENT) return Failure(SystemErrorText(errorNumber));
  if (!IsDirectory(SystemParent(path))) return Failure(PathNotFoundText);
  if (mustExist) return Failure(FileNotFoundText);
  return Success(path);
}

bool DriveDirectory(char letter, std::string& directory) {
  auto mapped = driveMap.find(UpperCaseLetter(letter));
  if (mapped != driveMap.end()) {
    directory = mapped->second;
    return true;
  }
  directory = ".";
  return UpperCaseLetter(letter) == 'C';
}

std::vector<std::string> SplitComponents(std::string_view path) {
  std::vector<std::string> components;
  std::string current;
  for (char c : path) {
    if (IsSeparator(c)) {
      if (!current.empty()) components.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) components.push_back(current);
  return components;
}
}  // namespace

void MapDrive(char letter, const std::string& directory) {
  std::string cleaned = directory.empty() ? "." : directory;
  while (cleaned.size() > 1 && cleaned.back() == '/') cleaned.pop_back();
  driveMap[UpperCaseLetter(letter)] = cleaned;
}

void ClearDriveMap() { driveMap.clear(); }

ResolvedName ResolveDosName(std::string_view dosName, bool mustExist) {
  if (dosName.empty() || dosName.find('\0') != std::string_view::npos) return Failure(BadFileNameText);
  if (dosName.front() == '/') return ResolveSystemName(dosName, mustExist);

  std::string_view rest = dosName;
  bool hasDrive = dosName.size() >= 2 && dosName[1] == ':';
  if (hasDrive) {
    if (!IsLetter(dosName[0])) return Failure(BadFileNameText);
    rest.remove_prefix(2);
  }
  if (rest.find(':') != std::string_view::npos) return Failure(BadFileNameText);
  if (rest.find_first_of(ForbiddenInName) != std::string_view::npos) return Failure(BadFileNameText);
  // A name without a drive is on the current drive, C:, whose current
  // directory is always its root.
  std::string directory;
  if (!DriveDirectory(hasDrive ? dosName[0] : 'C', directory)) return Failure(PathNotFoundText);
  if (!IsDirectory(directory)) return Failure(PathNotFoundText);

  // A name that ends in a separator (or is only a drive, or ends in "." or
  // "..") names a directory.
  std::vector<std::string> components = SplitComponents(rest);
  auto stepsBetweenDirectories = [](const std::string& c) { return c == "." || c == ".."; };
  bool namesDirectory = rest.empty() || IsSeparator(rest.back()) || stepsBetweenDirectories(components.back());
  std::size_t directories = namesDirectory ? components.size() : components.size() - 1;
  // The directories walked from the drive's own: ".." goes back one of them
  // and never above the drive, whose ".." is itself, as on the old system.
  std::vector<std::string> walked{directory};
  std::string found;
  int errorNumber = 0;
  for (std::size_t i = 0; i < directories; ++i) {
    if (components[i] == ".") continue;
    if (components[i] == "..") {
      if (walked.size() > 1) walked.pop_back();
      continue;
    }
    Lookup lookup = FindComponent(walked.back(), components[i], found, errorNumber);
    if (lookup == Lookup::Failed) return Failure(SystemErrorText(errorNumber));
    if (lookup == Lookup::Missing || !IsDirectory(found)) return Failure(PathNotFoundText);
    walked.push_back(found);
  }
  directory = walked.back();
  if (namesDirectory) return Success(directory);

  Lookup lookup = FindComponent(directory, components.back(), found, errorNumber);
  if (lookup == Lookup::Failed) return Failure(SystemErrorText(errorNumber));
  if (lookup == Lookup::Found) return Success(found);
  if (mustExist) return Failure(FileNotFoundText);
  return Success(Join(directory, components.back()));
}
