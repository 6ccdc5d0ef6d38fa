// The roles' check: each pair of the run's files compared once.
#include "pass/file_roles.h"

#include "platform/file_identity.h"

namespace {
struct RoleRow {
  FileRole role;
  const char* name;
  const char* verb;  // what a file in this role does to another it is
};
constexpr RoleRow RoleRows[] = {
    {FileRole::SampleFile, "sample file", "would be read as"},
    {FileRole::PrinterFile, "printer's file", "would append to"},
    {FileRole::StatisticsFile, "statistics file", "would overwrite"},
    {FileRole::ResultFile, "result file", "would overwrite"},
    {FileRole::ReportPage, "report page", "would overwrite"},
    {FileRole::PrintJob, "PDF print job", "would overwrite"},
};

const RoleRow& RowOf(FileRole role) { return RoleRows[static_cast<int>(role)]; }

bool OneFile(const FileOfRun& a, const FileOfRun& b) { return a.path == b.path || NamesTheSameFile(a.path, b.path); }
}  // namespace

const char* RoleName(FileRole role) { return RowOf(role).name; }

std::string RoleRefusalText(const FileOfRun& acting, const FileOfRun& other) {
  return std::string("The ") + RowOf(acting.role).name + " " + acting.name + " " + RowOf(acting.role).verb + " the " +
         RowOf(other.role).name + " " + other.name;
}

RoleRefusal CheckFileRoles(const std::vector<FileOfRun>& files) {
  for (std::size_t j = 1; j < files.size(); ++j) {
    for (std::size_t i = 0; i < j; ++i) {
      const FileOfRun& a = files[i];
      const FileOfRun& b = files[j];
      // One file in one role twice (a sample file named twice, so its result
      // file beside it too) is only read, or written, again.
      if (a.role == b.role) continue;
      if (!OneFile(a, b)) continue;
      const bool aActs = static_cast<int>(a.role) >= static_cast<int>(b.role);
      const FileOfRun& acting = aActs ? a : b;
      const FileOfRun& other = aActs ? b : a;
      return {true, acting.role, other.role, RoleRefusalText(acting, other)};
    }
  }
  return {};
}
