// The scratch directory of the file tests.
#include "tests/platform/scratch_directory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
void RemoveTree(const std::string& path) {
  struct stat status;
  // lstat does not follow links, so a symbolic link is unlinked itself and its target stays
  // untouched.
  if (lstat(path.c_str(), &status) != 0) return;
  if (S_ISDIR(status.st_mode)) {
    chmod(path.c_str(), 0700);  // tests take permissions away
    // The names are all collected before the first removal, so no directory is changed while it is
    // being listed.
    for (const std::string& name : DirectoryEntries(path)) RemoveTree(path + "/" + name);
    rmdir(path.c_str());
  } else {
    unlink(path.c_str());
  }
}
}  // namespace

// A file that cannot be opened gives "", the same as an empty one.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

void MakeDirectory(const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0755), 0) << path; }

// A directory that cannot be opened gives an empty list.
std::vector<std::string> DirectoryEntries(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* listing = opendir(path.c_str())) {
    while (const dirent* entry = readdir(listing)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(listing);
  }
  // readdir promises no order, so sorting keeps comparisons in tests stable.
  std::sort(names.begin(), names.end());
  return names;
}

void ScratchDirectory::SetUp() {
  FakeReset();
  ClearDriveMap();
  char cwd[PATH_MAX];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  previousDirectory = cwd;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/grainsize-files-XXXXXX";
  // mkdtemp replaces the X's in place, so root is taken from pattern only afterwards; if it fails,
  // root stays empty and RemoveTree returns at its lstat.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  root = pattern;
  ASSERT_EQ(chdir(root.c_str()), 0);
}

void ScratchDirectory::TearDown() {
  ClearDriveMap();
  // ADD_FAILURE does not return, so the tree is still removed.
  if (chdir(previousDirectory.c_str()) != 0) ADD_FAILURE() << "cannot return to " << previousDirectory;
  RemoveTree(root);
}
