// What a name on this system is: the file at the end of its symlinks, or the
// place a file made through it would take.
#include "platform/file_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "platform/path_parts.h"

namespace {
// Follows symlinks one at a time instead of leaving it to stat, so that a dangling link still
// leads to the place where its file would be made. IdentityOf takes the name FinalTarget ends at,
// then describes either the existing file or, when there is none, the folder and last name.
// SameFile and the hash work on those fields alone. Nothing is kept between calls, so an identity
// tells how things stood when it was taken.
constexpr int MostLinks = 40;  // as the system follows them before ELOOP

// The target of the symlink at `path`, as a path from where `path` is read.
bool ReadLink(const std::string& path, std::string& target) {
  std::string text(256, '\0');
  for (;;) {
    // readlink cuts a long target without an error and adds no terminator, so only a count below
    // the buffer's size proves the text whole. A target of exactly 256 bytes is read again with
    // 512.
    const ssize_t n = readlink(path.c_str(), text.data(), text.size());
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) < text.size()) {
      text.resize(static_cast<std::size_t>(n));
      break;
    }
    text.resize(text.size() * 2);
  }
  // A relative target counts from the link's own folder, not the current directory: "data/run.csv"
  // pointing to "old.csv" means "data/old.csv".
  target = !text.empty() && text.front() == '/' ? text : FolderOfPath(path) + "/" + text;
  return true;
}

FileKind KindOf(const struct stat& status) {
  if (S_ISREG(status.st_mode)) return FileKind::Regular;
  if (S_ISDIR(status.st_mode)) return FileKind::Directory;
  return FileKind::Stream;
}

FileIdentity OfExisting(const struct stat& status) {
  FileIdentity identity;
  identity.kind = KindOf(status);
  identity.device = static_cast<unsigned long long>(status.st_dev);
  identity.inode = static_cast<unsigned long long>(status.st_ino);
  identity.changed = status.st_mtime;
  return identity;
}

// A name that does not exist: where a file made through it would be.
FileIdentity OfNotYetMade(const std::string& path) {
  FileIdentity identity;
  const std::string lastName = LastNameOfPath(path);
  struct stat folder {};
  // Without a usable last name or an existing folder no file could be made here, and the identity
  // stays Unknown.
  if (lastName.empty() || lastName == "." || lastName == ".." || stat(FolderOfPath(path).c_str(), &folder) != 0 ||
      !S_ISDIR(folder.st_mode))
    return identity;
  identity.kind = FileKind::NotYetMade;
  // The folder's numbers, not its spelling, so two routes to one folder give equal identities.
  identity.device = static_cast<unsigned long long>(folder.st_dev);
  identity.inode = static_cast<unsigned long long>(folder.st_ino);
  identity.lastName = lastName;
  return identity;
}
}  // namespace

std::string FinalTarget(const std::string& path) {
  std::string name = path;
  // The bound is inclusive: the pass after the 40th link may still find the final name, while a
  // 41st link ends in "".
  for (int links = 0; links <= MostLinks; ++links) {
    struct stat status {};
    // lstat looks at the link itself. A name it cannot find is returned too, as that is where a
    // dangling chain ends.
    if (lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return name;
    std::string target;
    if (!ReadLink(name, target)) return "";
    name = target;
  }
  return "";
}

FileIdentity IdentityOf(const std::string& path) {
  if (path.empty()) return {};
  const std::string target = FinalTarget(path);
  if (target.empty()) return {};
  struct stat status {};
  if (stat(target.c_str(), &status) == 0) return OfExisting(status);
  // Only ENOENT means the name is free; after any other error, such as a folder that may not be
  // searched, nothing is known about it.
  return errno == ENOENT ? OfNotYetMade(target) : FileIdentity{};
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  // Tested first because two Unknown identities hold the same zeros and would otherwise compare
  // equal. Unknown therefore equals nothing, not even itself.
  if (a.kind == FileKind::Unknown || b.kind == FileKind::Unknown) return false;
  if ((a.kind == FileKind::NotYetMade) != (b.kind == FileKind::NotYetMade)) return false;
  // `changed` is left out, so a file written to between two looks is still the same file.
  return a.device == b.device && a.inode == b.inode && a.lastName == b.lastName;
}

// Mixes just the fields SameFile compares for equality; adding `changed` would give one file
// different hashes and break lookups.
std::size_t FileIdentityHash::operator()(const FileIdentity& identity) const {
  std::size_t hash = std::hash<unsigned long long>()(identity.inode);
  hash ^= std::hash<unsigned long long>()(identity.device) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  hash ^= std::hash<std::string>()(identity.lastName) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  return hash;
}

// An empty name is Unknown, so two empty names give false.
bool NamesTheSameFile(const std::string& first, const std::string& second) {
  return SameFile(IdentityOf(first), IdentityOf(second));
}
