// The directory listing: sorted names in columns that fit 80 characters.
#include <string>
#include <vector>

#include "platform/directory_listing.h"
#include "platform/dos_names.h"
#include "tests/platform/scratch_directory.h"

namespace {
using DirectoryListing = ScratchDirectory;
using Lines = std::vector<std::string>;

TEST_F(DirectoryListing, LaysNamesOutRowByRowInColumnsOfTheLongestNamePlusTwo) {
  MakeDirectory(root + "/data");
  // Longest name 18, so columns of 20: four fit (20 + 20 + 20 + 18 = 78).
  for (const char* name : {"AAAAAAAAAAAAAA.PG1", "b.pg", "C.PG", "d.pg", "E.PG", "f.pg"})
    WriteWholeFile(root + "/data/" + name, "x");
  // The lower-case data directory is found under C:\DATA\. In byte order C.PG and E.PG would come
  // before b.pg, and the last name of a row gets no padding.
  EXPECT_EQ(DirectoryListingLines("C:\\DATA\\"),
            (Lines{"AAAAAAAAAAAAAA.PG1  b.pg                C.PG                d.pg",
                   "E.PG                f.pg"}));
}

TEST_F(DirectoryListing, FillsTheWidthWithShortNames) {
  // Names of 4, columns of 6: thirteen fit (12 * 6 + 4 = 76), the fourteenth would not.
  std::string expected;
  for (char c = 'A'; c <= 'N'; ++c) {
    WriteWholeFile(std::string(1, c) + ".PG", "x");
    // A to N is fourteen names, one more than a row holds, so N alone starts the second row. A has
    // nothing before it, and the others follow two spaces.
    if (c == 'N') expected += "\n";
    else if (c != 'A') expected += "  ";
    expected += std::string(1, c) + ".PG";
  }
  std::string shown;
  // The rows are joined with line ends, so one comparison checks both where they break and that no
  // blanks trail them.
  for (const std::string& line : DirectoryListingLines("C:\\")) shown += (shown.empty() ? "" : "\n") + line;
  EXPECT_EQ(shown, expected);
}

TEST_F(DirectoryListing, ShowsSubdirectoriesAndSortsWithoutRegardToCase) {
  MakeDirectory(root + "/Data");
  WriteWholeFile("b.pg", "x");
  WriteWholeFile("A.PG", "x");
  WriteWholeFile("c\x1b[2J.PG", "x");  // a name must not drive the screen
  // The escape byte shows as a question mark, making that name 8 characters and the columns 10.
  // Data sorts last, though byte order would put it before b.pg.
  EXPECT_EQ(DirectoryListingLines("C:\\"), (Lines{"A.PG      b.pg      c?[2J.PG  Data\\"}));
}

TEST_F(DirectoryListing, PutsANameTooLongForTheScreenOnALineOfItsOwn) {
  std::string longName(90, 'L');
  WriteWholeFile(longName, "x");
  WriteWholeFile("A.PG", "x");
  // The 90-character name is neither cut nor wrapped.
  EXPECT_EQ(DirectoryListingLines("C:"), (Lines{"A.PG", longName}));
}

TEST_F(DirectoryListing, AnEmptyDirectorySaysFileNotFound) {
  MakeDirectory(root + "/EMPTY");
  EXPECT_EQ(DirectoryListingLines("C:\\EMPTY\\"), Lines{"File not found"});
}

TEST_F(DirectoryListing, StopsWithPathNotFoundForAMissingDirectory) {
  WriteWholeFile("NOTE.TXT", "x");
  // An unmapped drive and a plain file named as a directory stop just as a missing directory does,
  // with or without the closing backslash.
  for (const char* dosName : {"C:\\NOPE\\", "C:\\NOPE", "E:\\", "C:\\NOTE.TXT\\", "C:\\NOTE.TXT"}) {
    FakeReset();
    EXPECT_EQ(StopMessage([&] { DirectoryListingLines(dosName); }), "Path not found") << dosName;
  }
}
}  // namespace
