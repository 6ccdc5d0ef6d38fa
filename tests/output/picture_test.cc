// Picture formats: numeric and text fields, literals, overflow and repetition.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "output/picture.h"

namespace {

struct PictureCase {
  const char* picture;
  std::vector<PrintItem> items;
  const char* text;
};

const std::string kMedianLine = "       \\                \\ =#####.##";

const std::vector<PictureCase> kPictures = {
    // The examples of the picture rules.
    {"###.##,", {NumberItem(12.345)}, " 12.35,"},
    {"###.##,", {NumberItem(12.5), NumberItem(3), NumberItem(0), NumberItem(100)},
     " 12.50,  3.00,  0.00,100.00,"},
    {"Gravel %     ##.##         ##.##", {NumberItem(12.345), NumberItem(8.5)},
     "Gravel %     12.35          8.50"},
    {"             Total = ###.##", {NumberItem(100.004)}, "             Total = 100.00"},
    {kMedianLine.c_str(), {TextItem("Median"), NumberItem(2.0)}, "       Median             =    2.00"},
    {kMedianLine.c_str(), {TextItem("Kurtosis"), NumberItem(-0.534)},
     "       Kurtosis           =   -0.53"},
    {"##.##", {NumberItem(2.345)}, " 2.35"},
    {"##.##", {NumberItem(0.125)}, " 0.13"},
    {"##.##", {NumberItem(-0.125)}, "-0.13"},
    {"##.##", {NumberItem(1.005)}, " 1.01"},
    {"##.##", {NumberItem(0.124)}, " 0.12"},
    {"##.##", {NumberItem(99.996)}, "%100.00"},
    {"##.##", {NumberItem(100)}, "%100.00"},
    {"##.##", {NumberItem(-0.004)}, "-0.00"},
    {"##.##", {NumberItem(0.5)}, " 0.50"},
    {"##.##", {NumberItem(-0.5)}, "-0.50"},
    {"#.##", {NumberItem(-0.5)}, "-.50"},
    {"#.##", {NumberItem(-0.004)}, "-.00"},
    {"##.##", {NumberItem(1e-300)}, " 0.00"},
    {"##.##", {NumberItem(-1e-300)}, "-0.00"},
    {"##.##", {NumberItem(0.005)}, " 0.01"},  // the first dropped digit is the first digit
    {"##.##", {NumberItem(-0.0)}, " 0.00"},
    {"##.##", {NumberItem(2.5)}, " 2.50"},
    {"##", {NumberItem(12.6)}, "13"},
    {"##", {NumberItem(4)}, " 4"},
    {"##.##", {NumberItem(123.456)}, "%123.46"},
    {"##.##", {NumberItem(-12.5)}, "%-12.50"},
    {"##.##", {NumberItem(1234567)}, "% 1.23D+06"},
    {"##.#####", {NumberItem(0)}, " 0.00000"},
    {"##.##%", {NumberItem(45.5)}, "45.50%"},
    // The decimal form first: 2.675 is stored below 2.675, printf gives 2.67.
    {"##.##", {NumberItem(2.675)}, " 2.68"},
    {"##.#####", {NumberItem(2.0 / 3.0)}, " 0.66667"},
    {"##.####", {NumberItem(0.0125)}, " 0.0125"},
    {"###########.##", {NumberItem(1e9)}, " 1000000000.00"},
    // No point: whole numbers, a 5 going up, the "0" and the sign.
    {"##", {NumberItem(0.5)}, " 1"},
    {"##", {NumberItem(0.4)}, " 0"},
    {"##", {NumberItem(-0.4)}, "-0"},
    {"#", {NumberItem(-0.4)}, "-"},
    {"###", {NumberItem(-12.5)}, "-13"},
    {"##.", {NumberItem(12.6)}, "13."},  // a point without "#" after it is literal
    // Whole numbers.
    {"##", {WholeItem(-5)}, "-5"},
    {"##", {WholeItem(123)}, "%123"},
    {"##", {WholeItem(-32768)}, "%-32768"},
    {"###.##", {WholeItem(7)}, "  7.00"},
    // Overflow by exactly 4 positions, and by 5.
    {"##.##", {NumberItem(123456)}, "%123456.00"},
    {"##.##", {NumberItem(-12345)}, "%-12345.00"},
    {"##.##", {NumberItem(-123456)}, "%-1.23D+05"},
    {"##.##", {NumberItem(99999.996)}, "%100000.00"},  // the cut carries to 6 digits
    {"##.##", {NumberItem(999999.996)}, "% 1.00D+06"},
    // The exponent form: the mantissa's carry moves the exponent; the mantissa
    // is cut from the decimal form, not from the value cut to d places.
    {"##.##", {NumberItem(9.999e6)}, "% 1.00D+07"},
    {"##.##", {NumberItem(9994999)}, "% 9.99D+06"},
    {"##.##", {NumberItem(12449999.996)}, "% 1.24D+07"},
    {"#####.##", {NumberItem(1234567890.5)}, "% 1234.57D+06"},
    {"##.##", {NumberItem(1e300)}, "% 1.00D+300"},
    {"##", {NumberItem(-9876543)}, "%-1D+07"},
    {"#", {NumberItem(123456)}, "% 1D+05"},      // at least one digit
    {"#.##", {NumberItem(123456)}, "% .12D+06"}, // no integer digit left
    // Text fields: shorter, exact, longer; literals right after a field.
    {"\\                \\", {TextItem("Median")}, "Median            "},
    {"\\                \\", {TextItem("Standard Deviation")}, "Standard Deviation"},
    {"\\                \\", {TextItem("Standard Deviations")}, "Standard Deviation"},
    {"\\         \\|", {TextItem("SILTY SAND")}, "SILTY SAND |"},
    {"\\\\", {TextItem("abc")}, "ab"},
    {"[\\ \\]", {TextItem("")}, "[   ]"},
    {"a\\b", {NumberItem(1)}, "a\\b"},  // no field: written once
    // Repetition, and the stop before the next field when items run out.
    {"A##B##C", {NumberItem(1), NumberItem(2), NumberItem(3)}, "A 1B 2CA 3B"},
    {"Total = ##", {}, "Total = "},
    // A field wider or narrower than its place in one pass, the next pass
    // as usual.
    {"A##B##C", {NumberItem(1), NumberItem(123), NumberItem(3)}, "A 1B%123CA 3B"},
    {"##|\\  \\|", {NumberItem(5), TextItem("abcdef"), NumberItem(INFINITY), TextItem("x")},
     " 5|abcd|% INF|x   |"},
    {"\\  \\=##;", {TextItem("ab"), NumberItem(1), TextItem("cdef"), NumberItem(2)},
     "ab  = 1;cdef= 2;"},
    // Items of the wrong kind fill the field's width as a text would.
    {"##.##", {TextItem("abc")}, "abc  "},
    {"\\   \\", {NumberItem(2.5)}, " 2.5 "},
    // Not finite.
    {"##.##", {NumberItem(INFINITY)}, "% INF"},
    {"##.##", {NumberItem(-INFINITY)}, "%-INF"},
    {"##.##", {NumberItem(NAN)}, "% NAN"},
};

TEST(Picture, TableOfPictures) {
  for (const PictureCase& c : kPictures)
    EXPECT_EQ(PictureText(c.picture, c.items.data(), c.items.size()), c.text)
        << "picture \"" << c.picture << "\"";
}

// A picture of more fields than are kept taken apart is written by going
// through its text: whole passes, a field of another width, repetition.
TEST(Picture, ManyFields) {
  const std::string picture = "#|#|#|#|#|#|#|#|#|#;";  // ten fields
  std::vector<PrintItem> items;
  for (int i = 0; i < 10; ++i) items.push_back(NumberItem(i));
  EXPECT_EQ(PictureText(picture, items.data(), items.size()), "0|1|2|3|4|5|6|7|8|9;");
  items[3] = NumberItem(42);
  items.push_back(NumberItem(7));
  EXPECT_EQ(PictureText(picture, items.data(), items.size()), "0|1|2|%42|4|5|6|7|8|9;7|");
}

TEST(Picture, InitializerListForm) {
  EXPECT_EQ(PictureText("##.## ##", {NumberItem(1.5), WholeItem(2)}), " 1.50  2");
}

TEST(Picture, AppendKeepsWhatWasThere) {
  std::string text = "x=";
  PrintItem item = NumberItem(3.25);
  AppendPictureText(text, "#.#", &item, 1);
  EXPECT_EQ(text, "x=3.3");
}

// The channels look through the text appended for control characters only
// when the append says it may hold one: it must never say no when it does.
TEST(Picture, AppendSaysWhetherTheTextMayHoldAControlCharacter) {
  struct Case {
    std::string picture;
    std::vector<PrintItem> items;
    bool mayHold;
  };
  const std::vector<Case> cases = {
      {"\\   \\ ##.##", {TextItem("ab"), NumberItem(-1.5)}, false},
      {"\\   \\ ##.##", {TextItem("a\tb"), NumberItem(1.5)}, true},
      {"\\   \\", {TextItem("abcdefg\x7f")}, true},  // cut off by the field, still counted
      {"##.##", {TextItem("\x1b[2J")}, true},    // a text in a numeric field
      {"\\ \\ ##", {NumberItem(1e300), WholeItem(-3)}, false},
      {"#\f", {NumberItem(1)}, true},            // the picture's own literal
      {"total\r\n", {}, true},
      {"##|", {NumberItem(1), NumberItem(2), TextItem("x\ny")}, true},  // an item of a repetition
  };
  for (const Case& c : cases) {
    std::string text;
    EXPECT_EQ(AppendPictureText(text, c.picture, c.items.data(), c.items.size()), c.mayHold)
        << c.picture;
  }
}

}  // namespace
