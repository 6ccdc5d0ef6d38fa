// DOS names on this system: drive mapping, separators, case-insensitive
// lookup with the exact name first, and the failures the operator is told.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/dos_names.h"
#include "tests/platform/scratch_directory.h"

namespace {
class DosNames : public ScratchDirectory {
 protected:
  // The lab tree: drive D: is {root}/lab; C: is the current directory, {root}.
  void SetUp() override {
    ScratchDirectory::SetUp();
    lab = root + "/lab";
    for (const char* directory : {"/lab", "/lab/DATA", "/lab/lower", "/lab/MIXED", "/data"})
      MakeDirectory(root + directory);
    for (const char* file : {"/lab/DATA/SAMPLES.PG", "/lab/lower/samples.pg", "/lab/MIXED/RUN.PG",
                             "/lab/MIXED/Run.PG", "/lab/MIXED/run.pg", "/lab/MIXED/rUN.PG",
                             "/lab/MIXED/ruN.pg", "/lab/MIXED/RuN.pG", "/lab/MIXED/rUn.PG", "/lab/NOTE.TXT", "/data/x.pg"})
      WriteWholeFile(root + file, "x");
    MapDrive('d', lab);
  }
  std::string lab;
};

struct NameCase {
  const char* dosName;
  bool mustExist;
  const char* expected;  // the path, with {lab} and {root} put in; or "!" and the error
};

std::string Expand(std::string text, const std::string& lab, const std::string& root) {
  for (auto [key, value] : {std::pair<std::string, std::string>{"{lab}", lab}, {"{root}", root}})
    for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
  return text;
}

TEST_F(DosNames, ResolvesEachNameAsTheOperatorMeansIt) {
  const NameCase cases[] = {
      // Drives, roots and separators.
      {"D:\\DATA\\SAMPLES.PG", true, "{lab}/DATA/SAMPLES.PG"},
      {"d:\\data\\samples.pg", true, "{lab}/DATA/SAMPLES.PG"},
      {"D:/DATA\\SAMPLES.PG", true, "{lab}/DATA/SAMPLES.PG"},
      {"D:\\\\DATA\\\\SAMPLES.PG", true, "{lab}/DATA/SAMPLES.PG"},
      {"D:\\", true, "{lab}"},
      {"D:", true, "{lab}"},
      {"D:\\DATA\\", true, "{lab}/DATA"},
      {"D:DATA\\SAMPLES.PG", true, "{lab}/DATA/SAMPLES.PG"},
      // C: is the current directory; so are a bare relative name and a leading separator.
      {"C:\\DATA\\X.PG", true, "data/x.pg"},
      {"c:data\\x.pg", true, "data/x.pg"},
      {"\\DATA\\X.PG", true, "data/x.pg"},
      {"DATA\\X.PG", true, "data/x.pg"},
      {"C:\\", true, "."},
      // ".." goes back one directory, never above the drive's; "." stays.
      {"DATA\\..\\DATA\\.\\X.PG", true, "data/x.pg"},
      {"D:\\DATA\\..\\NOTE.TXT", true, "{lab}/NOTE.TXT"},
      {"D:\\..\\..\\NOTE.TXT", true, "{lab}/NOTE.TXT"},
      {"D:\\DATA\\..\\..\\..\\DATA\\SAMPLES.PG", true, "{lab}/DATA/SAMPLES.PG"},
      {"D:\\..\\DATA\\", true, "{lab}/DATA"},
      {"D:\\DATA\\..", true, "{lab}"},
      {"D:\\..", true, "{lab}"},
      {"D:..\\M_X.PG", false, "{lab}/M_X.PG"},
      {"D:\\NOPE\\..\\NOTE.TXT", true, "!Path not found"},
      // The program's upper-case names find lower-case files; an exact match wins.
      {"D:\\LOWER\\SAMPLES.PG", true, "{lab}/lower/samples.pg"},
      {"D:\\MIXED\\RUN.PG", true, "{lab}/MIXED/RUN.PG"},
      {"D:\\MIXED\\Run.PG", true, "{lab}/MIXED/Run.PG"},
      {"D:\\MIXED\\run.pg", true, "{lab}/MIXED/run.pg"},
      {"D:\\MIXED\\rUn.Pg", true, "{lab}/MIXED/RUN.PG"},  // several match: the first in sorted order
      // A file to be made: an existing one of any case, else the name as given.
      {"D:\\LOWER\\SAMPLES.PG", false, "{lab}/lower/samples.pg"},
      {"D:\\LOWER\\M_SAMPLES.PG", false, "{lab}/lower/M_SAMPLES.PG"},
      {"D:\\NOPE\\M_SAMPLES.PG", false, "!Path not found"},
      // Missing file, missing path.
      {"D:\\DATA\\NOPE.PG", true, "!File not found"},
      {"D:\\NOPE\\SAMPLES.PG", true, "!Path not found"},
      {"D:\\NOPE\\", true, "!Path not found"},
      {"D:\\NOTE.TXT\\SAMPLES.PG", true, "!Path not found"},
      {"E:\\SAMPLES.PG", true, "!Path not found"},
      {"E:\\SAMPLES.PG", false, "!Path not found"},
      // Bad names.
      {"", true, "!Bad file name"},
      {"1:\\DATA\\X.PG", true, "!Bad file name"},
      {"CC:\\DATA\\X.PG", true, "!Bad file name"},
      {"D:\\DATA\\C:X.PG", false, "!Bad file name"},
      {"D:\\DATA\\*.PG", true, "!Bad file name"},
      {"D:\\DATA\\SAMPLE?.PG", true, "!Bad file name"},
      {"D:\\DATA\\A<B", false, "!Bad file name"},
      {"D:\\DATA\\A>B", false, "!Bad file name"},
      {"D:\\DATA\\A|B", false, "!Bad file name"},
      {"D:\\DATA\\\"AB\"", false, "!Bad file name"},
      // A name of this system is used as it stands: no case folding, no drive.
      {"{lab}/DATA/SAMPLES.PG", true, "{lab}/DATA/SAMPLES.PG"},
      {"{lab}/DATA/samples.pg", true, "!File not found"},
      {"{lab}/DATA/samples.pg", false, "{lab}/DATA/samples.pg"},
      {"{lab}/data/SAMPLES.PG", false, "!Path not found"},
      {"{lab}/NOTE.TXT/X", false, "!Path not found"},
      {"/dev/full", false, "/dev/full"},
  };
  for (const NameCase& c : cases) {
    std::string dosName = Expand(c.dosName, lab, root);
    std::string expected = Expand(c.expected, lab, root);
    ResolvedName name = ResolveDosName(dosName, c.mustExist);
    std::string got = name.ok ? name.path : "!" + name.error;
    EXPECT_EQ(got, expected) << dosName << (c.mustExist ? " (must exist)" : " (to be made)");
  }
}

TEST_F(DosNames, RefusesANameWithANulByte) {
  EXPECT_EQ(ResolveDosName(std::string("D:\\DATA\\SAMPLES.PG\0X", 20), true).error, "Bad file name");
}

// Every name without a drive is on C:, mapped or not; the current directory
// of the program plays no part once C: is mapped.
TEST_F(DosNames, MappedCHoldsEveryNameWithoutADrive) {
  MapDrive('C', lab + "/");
  EXPECT_EQ(ResolveDosName("C:\\DATA\\SAMPLES.PG", true).path, lab + "/DATA/SAMPLES.PG");
  EXPECT_EQ(ResolveDosName("\\DATA\\SAMPLES.PG", true).path, lab + "/DATA/SAMPLES.PG");
  EXPECT_EQ(ResolveDosName("DATA\\SAMPLES.PG", true).path, lab + "/DATA/SAMPLES.PG");
  EXPECT_EQ(ResolveDosName("OUT.CSV", false).path, lab + "/OUT.CSV");
  EXPECT_EQ(ResolveDosName("..\\..\\OUT.CSV", false).path, lab + "/OUT.CSV");
  EXPECT_EQ(ResolveDosName("DATA\\X.PG", true).error, "File not found");
  ClearDriveMap();
  EXPECT_EQ(ResolveDosName("D:\\DATA\\SAMPLES.PG", true).error, "Path not found");
}

TEST_F(DosNames, DriveMappedToAMissingDirectoryHasNoPath) {
  MapDrive('G', root + "/gone");
  EXPECT_EQ(ResolveDosName("G:\\X.PG", false).error, "Path not found");
  EXPECT_EQ(ResolveDosName("G:", true).error, "Path not found");
}

TEST_F(DosNames, ADirectoryThatMayNotBeSearchedGivesTheSystemsReason) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  ASSERT_EQ(chmod((lab + "/DATA").c_str(), 0), 0);
  EXPECT_EQ(ResolveDosName("D:\\DATA\\SAMPLES.PG", true).error, "Permission denied");
}
}  // namespace
