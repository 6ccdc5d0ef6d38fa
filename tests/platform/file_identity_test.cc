// Whether two names are one file: existing files by device and inode, files
// yet to be made by their directory and last name.
#include <sys/stat.h>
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
  ASSERT_EQ(symlink("NEW.PG", "DANGLING"), 0);
  ASSERT_EQ(symlink("DANGLING", "CHAIN"), 0);
  ASSERT_EQ(symlink("../NEW.PG", "SUB/UP"), 0);
  ASSERT_EQ(symlink("SUB/UP", "UP"), 0);
  ASSERT_EQ(symlink("LOOP", "LOOP"), 0);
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
      // A dangling symlink is the file its chain of links would make.
      {"DANGLING", "NEW.PG", true},
      {"CHAIN", "NEW.PG", true},
      {"CHAIN", "SUB/NEW.PG", false},
      {"UP", "NEW.PG", true},  // a relative link read from its own folder
      {"LOOP", "LOOP", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NamesTheSameFile(c.first, c.second), c.same) << c.first << " and " << c.second;
    EXPECT_EQ(NamesTheSameFile(c.second, c.first), c.same) << c.second << " and " << c.first;
  }
}
// What a name is: the kind at the end of its links, or why it is none.
TEST_F(FileIdentity, KindsOfNames) {
  MakeDirectory(root + "/SUB");
  WriteWholeFile("A.PG", "a");
  ASSERT_EQ(mkfifo("FIFO", 0666), 0);
  ASSERT_EQ(symlink("FIFO", "TO-FIFO"), 0);
  ASSERT_EQ(symlink("NOPE/NEW.PG", "NOWHERE"), 0);
  ASSERT_EQ(symlink("LOOP", "LOOP"), 0);
  const struct {
    const char* name;
    FileKind kind;
  } cases[] = {
      {"A.PG", FileKind::Regular},     {"SUB", FileKind::Directory},       {"FIFO", FileKind::Stream},
      {"TO-FIFO", FileKind::Stream},   {"NEW.PG", FileKind::NotYetMade},   {"SUB/NEW.PG", FileKind::NotYetMade},
      {"NOPE/NEW.PG", FileKind::Unknown}, {"NOWHERE", FileKind::Unknown},   {"A.PG/X", FileKind::Unknown},
      {"LOOP", FileKind::Unknown},     {"", FileKind::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(IdentityOf(c.name).kind, c.kind) << c.name;
  EXPECT_EQ(FinalTarget("TO-FIFO"), "./FIFO");
  EXPECT_EQ(FinalTarget("A.PG"), "A.PG");
  EXPECT_EQ(FinalTarget("LOOP"), "");
}
}  // namespace
