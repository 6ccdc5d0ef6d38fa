// What a name on this system is, whatever the name: an existing file by its
// device and inode (so symlinks and hard links count), a name not yet made
// by the folder and the last name it would be made under.
#pragma once
#include <cstddef>
#include <ctime>
#include <string>

enum class FileKind {
  Unknown,    // even the folder it would be made in does not exist
  NotYetMade, // the folder exists; the file would be made there
  Regular,
  Directory,
  Stream,     // a device, a FIFO or a socket: written in place, never cut or replaced
};

struct FileIdentity {
  FileKind kind = FileKind::Unknown;
  // The file's device and inode, or for a name not yet made its folder's.
  unsigned long long device = 0;
  unsigned long long inode = 0;
  // For a name not yet made: the last name it would be made under. Empty
  // for an existing file.
  std::string lastName;
  // When an existing file's bytes last changed (seconds of the epoch).
  std::time_t changed = 0;
};

// The path at the end of the symlinks of `path`: `path` itself when it is
// no symlink, the target of the last link when it does not exist yet. ""
// for a loop (more than 40 links) or a link that cannot be read.
std::string FinalTarget(const std::string& path);
// The identity of `path`. A symlink is followed to its final target, also
// when that target does not exist yet (a dangling symlink: a file made
// through it is made at the target), up to 40 links; a loop is Unknown.
FileIdentity IdentityOf(const std::string& path);
// Whether two identities are one file: one device and inode, and for names
// not yet made one last name in one folder. Unknown is never one file.
bool SameFile(const FileIdentity& a, const FileIdentity& b);
// For a hash table of identities: equal for SameFile identities.
struct FileIdentityHash {
  std::size_t operator()(const FileIdentity& identity) const;
};
struct FileIdentityEqual {
  bool operator()(const FileIdentity& a, const FileIdentity& b) const { return SameFile(a, b); }
};

// Two existing names are one file when they have one device and inode. Two
// names of files yet to be made are one file when they would be made under
// one name in one folder (found by its device and inode too). An existing
// file and one yet to be made are never one file.
bool NamesTheSameFile(const std::string& first, const std::string& second);
