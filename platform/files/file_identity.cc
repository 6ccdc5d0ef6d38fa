// Whether two names on this system are one file.
#include "platform/file_identity.h"

#include <sys/stat.h>

namespace {
// A file by its device and inode; one yet to be made by its directory's and
// its last name.
struct FileIdentity {
  bool exists = false;
  bool directoryExists = false;
  struct stat status {};
  std::string lastName;
};

FileIdentity IdentityOf(const std::string& name) {
  FileIdentity identity;
  if (stat(name.c_str(), &identity.status) == 0) {
    identity.exists = true;
    return identity;
  }
  const std::size_t slash = name.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
  identity.lastName = slash == std::string::npos ? name : name.substr(slash + 1);
  identity.directoryExists = !identity.lastName.empty() && stat(directory.c_str(), &identity.status) == 0;
  return identity;
}

bool SameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }
}  // namespace

bool NamesTheSameFile(const std::string& first, const std::string& second) {
  const FileIdentity a = IdentityOf(first);
  const FileIdentity b = IdentityOf(second);
  if (a.exists || b.exists) return a.exists && b.exists && SameInode(a.status, b.status);
  return a.directoryExists && b.directoryExists && a.lastName == b.lastName && SameInode(a.status, b.status);
}
