// Whether two names are one file: existing files by device and inode, files
// yet to be made by their directory and last name.
#include <unistd.h>

#include <string>

#include "platform/file_identity.h"
#include "tests/platform/scratch_directory.h"

namespace {
using FileIdentity = ScratchDirectory;

TEST_F(FileIdentity, TellsOneFileUnderAnyName) {
  MakeDirectory(root + "/SUB");
  WriteWholeFile("A.PG", "a");
  WriteWholeFile("B.PG", "b");
  ASSERT_EQ(symlink((root + "/A.PG").c_str(), "LINK.PG"), 0);
  ASSERT_EQ(link("A.PG", "HARD.PG"), 0);
  ASSERT_EQ(symlink(root.c_str(), "ROOT"), 0);
  const struct {
    std::string first, second;
    bool same;
  } cases[] = {
      {"A.PG", root + "/A.PG", true},
      {"A.PG", "LINK.PG", true},
      {"A.PG", "HARD.PG", true},
      {"A.PG", "SUB/../A.PG", true},
      {"A.PG", "B.PG", false},
      // Files yet to be made: one name in one directory, however it is reached.
      {"NEW.PG", root + "/NEW.PG", true},
      {"SUB/NEW.PG", "ROOT/SUB/NEW.PG", true},
      {"NEW.PG", "SUB/NEW.PG", false},
      {"NEW.PG", "new.pg", false},
      {"NOPE/NEW.PG", "NOPE/NEW.PG", false},  // a directory that does not exist holds no file
      // An existing file and one yet to be made.
      {"A.PG", "NEW.PG", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NamesTheSameFile(c.first, c.second), c.same) << c.first << " and " << c.second;
    EXPECT_EQ(NamesTheSameFile(c.second, c.first), c.same) << c.second << " and " << c.first;
  }
}
}  // namespace
