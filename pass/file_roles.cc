// The roles' check: each file's identity found once, the files held against
// each other through a hash table of identities.
#include "pass/file_roles.h"

#include <unordered_map>

#include "platform/file_identity.h"

namespace {
// What a role does to its file: only reads it (or keeps it, a picture),
// writes it as a stream in place, or writes it whole and replaces it.
enum class Writes { Nothing, Stream, Whole };

struct RoleRow {
  FileRole role;
  const char* name;
  const char* verb;  // what a file in this role does to another it is
  Writes writes;
};
constexpr RoleRow RoleRows[] = {
    {FileRole::SampleFile, "sample file", "would be read as", Writes::Nothing},
    // A picture already drawn never acts: every other role either shares it
    // (a sample file reads it) or is the one that would destroy it.
    {FileRole::Picture, "picture", "", Writes::Nothing},
    {FileRole::PrinterFile, "printer's file", "would append to", Writes::Stream},
    {FileRole::StatisticsFile, "statistics file", "would overwrite", Writes::Stream},
    {FileRole::ResultFile, "result file", "would overwrite", Writes::Stream},
    {FileRole::ReportPage, "report page", "would overwrite", Writes::Whole},
    {FileRole::PrintJob, "PDF print job", "would overwrite", Writes::Whole},
};
constexpr int RoleCount = static_cast<int>(sizeof RoleRows / sizeof RoleRows[0]);

const RoleRow& RowOf(FileRole role) { return RoleRows[static_cast<int>(role)]; }

// Whether two files in different roles, or one written already and one
// not, may be one file of the kind `kind`.
bool MayShare(const FileOfRun& a, const FileOfRun& b, FileKind kind) {
  const Writes aWrites = a.written ? Writes::Nothing : RowOf(a.role).writes;
  const Writes bWrites = b.written ? Writes::Nothing : RowOf(b.role).writes;
  if (aWrites == Writes::Nothing && bWrites == Writes::Nothing) return true;
  return kind == FileKind::Stream && aWrites == Writes::Stream && bWrites == Writes::Stream;
}

// The first file of each role seen on one file, written already or not.
struct RolesOnFile {
  int first[RoleCount][2];
  RolesOnFile() {
    for (auto& role : first) role[0] = role[1] = -1;
  }
};

// The earliest file on `seen` that `file` may not share it with, or -1.
int EarliestConflict(const std::vector<FileOfRun>& files, const RolesOnFile& seen, const FileOfRun& file,
                     FileKind kind) {
  int earliest = -1;
  for (int r = 0; r < RoleCount; ++r) {
    for (const int index : seen.first[r]) {
      if (index < 0) continue;
      const FileOfRun& other = files[static_cast<std::size_t>(index)];
      if (other.role == file.role || MayShare(other, file, kind)) continue;
      if (earliest < 0 || index < earliest) earliest = index;
    }
  }
  return earliest;
}

RoleRefusal PairRefusal(const FileOfRun& a, const FileOfRun& b) {
  // The file not yet written acts; of two that are not, the later role.
  const bool aActs = a.written != b.written ? !a.written : static_cast<int>(a.role) >= static_cast<int>(b.role);
  const FileOfRun& acting = aActs ? a : b;
  const FileOfRun& other = aActs ? b : a;
  return {true, acting.role, other.role, RoleRefusalText(acting, other)};
}
}  // namespace

const char* RoleName(FileRole role) { return RowOf(role).name; }

std::string RoleRefusalText(const FileOfRun& acting, const FileOfRun& other) {
  return std::string("The ") + RowOf(acting.role).name + " " + acting.name + " " + RowOf(acting.role).verb + " the " +
         RowOf(other.role).name + " " + other.name;
}

std::string NotARegularFileRefusalText(const FileOfRun& file) {
  return std::string("The ") + RowOf(file.role).name + " " + file.name + " is not a regular file";
}

RoleRefusal CheckFileRoles(const std::vector<FileOfRun>& files) {
  std::unordered_map<FileIdentity, RolesOnFile, FileIdentityHash, FileIdentityEqual> byIdentity;
  // Names whose folder does not exist are one file only by their text.
  std::unordered_map<std::string, RolesOnFile> byPath;
  byIdentity.reserve(files.size());
  for (std::size_t j = 0; j < files.size(); ++j) {
    const FileOfRun& file = files[j];
    const FileIdentity identity = IdentityOf(file.path);
    if (RowOf(file.role).writes == Writes::Whole && identity.kind == FileKind::Stream)
      return {true, file.role, file.role, NotARegularFileRefusalText(file)};
    RolesOnFile& seen = identity.kind == FileKind::Unknown ? byPath[file.path] : byIdentity[identity];
    if (const int i = EarliestConflict(files, seen, file, identity.kind); i >= 0)
      return PairRefusal(files[static_cast<std::size_t>(i)], file);
    int& first = seen.first[static_cast<int>(file.role)][file.written ? 1 : 0];
    if (first < 0) first = static_cast<int>(j);
  }
  return {};
}
