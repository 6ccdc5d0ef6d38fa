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

// Whether two different roles may be one file of the kind `kind`.
bool MayShare(FileRole a, FileRole b, FileKind kind) {
  if (RowOf(a).writes == Writes::Nothing && RowOf(b).writes == Writes::Nothing) return true;
  return kind == FileKind::Stream && RowOf(a).writes == Writes::Stream && RowOf(b).writes == Writes::Stream;
}

// The first file of each role seen on one file.
struct RolesOnFile {
  int first[RoleCount];
  RolesOnFile() {
    for (int& index : first) index = -1;
  }
};

// The earliest file on `seen` that a file in `role` may not share it with, or -1.
int EarliestConflict(const RolesOnFile& seen, FileRole role, FileKind kind) {
  int earliest = -1;
  for (int r = 0; r < RoleCount; ++r) {
    const int index = seen.first[r];
    if (index < 0 || r == static_cast<int>(role) || MayShare(static_cast<FileRole>(r), role, kind)) continue;
    if (earliest < 0 || index < earliest) earliest = index;
  }
  return earliest;
}

RoleRefusal PairRefusal(const FileOfRun& a, const FileOfRun& b) {
  const bool aActs = static_cast<int>(a.role) >= static_cast<int>(b.role);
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
    if (const int i = EarliestConflict(seen, file.role, identity.kind); i >= 0) return PairRefusal(files[i], file);
    int& first = seen.first[static_cast<int>(file.role)];
    if (first < 0) first = static_cast<int>(j);
  }
  return {};
}
