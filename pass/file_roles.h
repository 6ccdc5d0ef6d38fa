// One file, one role: every file a run touches is a role and a path, and one
// routine holds them against each other before anything is created, cut or
// locked, so that no output is ever written over another file of the run.
// Both front ends ask it, with the same message for the same pair.
#pragma once
#include <string>
#include <vector>

// The roles, in the order of what they do to a file: a sample file is
// read, a picture already drawn is kept, the printer's file appended to,
// the others replaced. Of two roles that meet, the later in this order is
// the one that would destroy the other.
enum class FileRole { SampleFile, Picture, PrinterFile, StatisticsFile, ResultFile, ReportPage, PrintJob };

struct FileOfRun {
  FileRole role = FileRole::SampleFile;
  std::string path;  // a path of this system (relative to the working directory, or absolute)
  std::string name;  // as the user gave it (a DOS name in the dialogue)
  // Written already by the run (an earlier pass's output, a picture): it may
  // be read, and is never the one that would destroy the other.
  bool written = false;
};

// A pair of the run's files that are one file, or a file that cannot take
// its role at all.
struct RoleRefusal {
  bool refused = false;
  FileRole acting = FileRole::SampleFile;  // the role that would destroy the other
  FileRole other = FileRole::SampleFile;   // the same as `acting` for a file refused alone
  std::string message;  // "The result file R would overwrite the sample file S"
};

// The first refusal, in the order given (of each later file, with the
// earliest file it meets). Two files are one file by the same path, or by
// device and inode (symlinks and hard links count), or, for names not yet
// made, by the place a file made through them would take: the final target
// of a chain of symlinks, so a dangling symlink and its target are one.
// Two files in one role may be one file: a sample file named twice is read
// twice, and its result file beside it written again. A sample file may be
// a file the run has written already (an earlier pass's output, a picture:
// it is only read), and a file written already is never the one that acts. The stream outputs (the printer's file, the
// statistics and result files) may share a device or a FIFO, which they
// write in place. The page and a PDF print job, which are written whole and
// replace their file, are refused alone on a device or a FIFO.
// Each file's identity is found once, and the files are held against each
// other through a hash table, so the check takes time in proportion to the
// number of files.
RoleRefusal CheckFileRoles(const std::vector<FileOfRun>& files);
// The message of a refused pair: the acting role and its name, what it
// would do, and the other role and its name.
std::string RoleRefusalText(const FileOfRun& acting, const FileOfRun& other);
// The message of a file refused alone: "The report page P is not a regular
// file".
std::string NotARegularFileRefusalText(const FileOfRun& file);
// "sample file", "picture", "printer's file", "statistics file", "result
// file", "report page", "PDF print job".
const char* RoleName(FileRole role);
