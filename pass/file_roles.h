// One file, one role: every file a run touches is a role and a path, and one
// routine holds them against each other before anything is created, cut or
// locked, so that no output is ever written over another file of the run.
// Both front ends ask it, with the same message for the same pair.
#pragma once
#include <string>
#include <vector>

// The roles, in the order of what they do to a file: a sample file is
// read, the printer's file appended to, the others replaced. Of two roles
// that meet, the later in this order is the one that would destroy the other.
enum class FileRole { SampleFile, PrinterFile, StatisticsFile, ResultFile, ReportPage, PrintJob };

struct FileOfRun {
  FileRole role = FileRole::SampleFile;
  std::string path;  // a path of this system (relative to the working directory, or absolute)
  std::string name;  // as the user gave it (a DOS name in the dialogue)
};

// A pair of the run's files that are one file.
struct RoleRefusal {
  bool refused = false;
  FileRole acting = FileRole::SampleFile;  // the role that would destroy the other
  FileRole other = FileRole::SampleFile;
  std::string message;  // "The result file R would overwrite the sample file S"
};

// The first pair (in the order given) of files in two roles that are one
// file: the same path, or one file by device and inode (symlinks and hard
// links count), or two names not yet made that would be made as one. Two
// files in one role may be one file: a sample file named twice is read
// twice, and its result file beside it written again.
RoleRefusal CheckFileRoles(const std::vector<FileOfRun>& files);
// The message of a refused pair: the acting role and its name, what it
// would do, and the other role and its name.
std::string RoleRefusalText(const FileOfRun& acting, const FileOfRun& other);
// "sample file", "result file", "statistics file", "report page",
// "printer's file", "PDF print job".
const char* RoleName(FileRole role);
