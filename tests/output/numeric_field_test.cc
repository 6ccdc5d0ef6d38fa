// The whole-number route of the numeric picture fields against the digit by
// digit route, byte for byte, on millions of values: random doubles, the
// two-decimal values the reports print, halves and ties at each place, and
// every digit of the places; and the kept texts, in place and as text, in
// the fields they were made in and in all the others of the same places.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "output/numeric_field.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int Scale = 10;  // the instrumented build is many times slower
#else
constexpr int Scale = 1;
#endif

// The fields of the reports and the result file, and the edges of the route:
// no point, one position, every number of places it takes (it is made once
// for each) and one more, the longest text kept and one longer, and fields no
// picture makes but the route must still get right: no positions at all, a
// point without places, places without a point.
const NumericField Fields[] = {
    {2, 2, true},   // ##.##
    {3, 2, true},   // ###.##
    {2, 5, true},   // ##.#####
    {5, 2, true},   // #####.##
    {2, 0, false},  // ##
    {1, 0, false},  // #
    {1, 2, true},   // #.##
    {4, 3, true},   // ####.###
    {3, 4, true},   // ###.####
    {2, 6, true},   // ##.######
    {1, 7, true},   // #.#######
    {6, 8, true},   // ######.######## (15 characters)
    {7, 8, true},   // 16 characters: the longest kept text
    {8, 8, true},   // 17 characters: longer than a kept text
    {3, 9, true},   // ###.######### (past the route: the digits route)
    {11, 1, true},  // ###########.#
    {0, 0, false},
    {2, 0, true},
    {3, 2, false},
};

constexpr std::size_t FieldCount = sizeof Fields / sizeof Fields[0];

std::size_t WidthOf(const NumericField& field) {
  return static_cast<std::size_t>(field.integerPositions) +
         (field.hasPoint ? 1 + static_cast<std::size_t>(field.decimalPlaces) : 0);
}

// Whether the text written in place must be the kept one: a usual value, in a
// field of the places kept and not too wide, whose text fits the field with
// its zero before the point, if any (the character before the point, or at
// the end, is a digit). Every other text is written by the other routes.
bool KeptInPlace(double value, const NumericField& field, const std::string& text) {
  const std::size_t width = WidthOf(field);
  if (!(std::fabs(value) < 1e9) || KeptPlacesOf(field) == NoKeptPlaces || width > 16 || text.size() != width ||
      text.empty() || text[0] == '%')
    return false;
  const std::size_t point = field.hasPoint ? text.find('.') : text.size();
  return point > 0 && std::isdigit(static_cast<unsigned char>(text[point - 1]));
}

// The value's text in the field by every route: appended (the kept text, the
// wide field, the digits), as a short text and written in place, against the
// digits alone. False (and a failure) where they differ.
bool SameTextIn(double value, const NumericField& field) {
  static std::string fast;
  static std::string byDigits;
  fast.clear();
  byDigits.clear();
  AppendNumericField(fast, value, field);
  AppendNumericFieldByDigits(byDigits, value, field);
  const std::string_view shortText = ShortNumericFieldText(value, field);
  // In place between two guards that must stay as they were.
  char copy[40];
  std::memset(copy, '~', sizeof copy);
  const std::size_t width = WidthOf(field);
  const bool inPlace = width <= 32 && WriteNumericFieldInPlace(copy + 4, value, KeptPlacesOf(field), width);
  const std::string placed(copy, sizeof copy);
  const std::string expectedPlace = inPlace ? std::string(4, '~') + byDigits + std::string(36 - width, '~')
                                            : std::string(sizeof copy, '~');
  if (fast == byDigits && (shortText.empty() || shortText == byDigits) && placed == expectedPlace &&
      inPlace == KeptInPlace(value, field, byDigits))
    return true;
  ADD_FAILURE() << "value " << std::hexfloat << value << std::defaultfloat << " (" << value
                << ") in a field of " << field.integerPositions << "." << field.decimalPlaces
                << (field.hasPoint ? "" : " without a point") << ": \"" << fast << "\", short \"" << shortText
                << "\", in place \"" << placed << "\" (" << (inPlace ? "written" : "not written")
                << ") instead of \"" << byDigits << "\"";
  return false;
}

// Each value in the commonest field "##.##" and in two others in turn, so
// that millions of values stay quick.
bool SameText(double value) {
  static std::uint64_t turn = 0;
  const NumericField* checked[] = {&Fields[0], &Fields[1 + turn % (FieldCount - 1)],
                                   &Fields[1 + (turn / 3 + 4) % (FieldCount - 1)]};
  ++turn;
  for (const NumericField* field : checked)
    if (!SameTextIn(value, *field)) return false;
  return true;
}

TEST(NumericField, WholeNumberRouteAgreesOnRandomDoubles) {
  std::mt19937_64 random(23);
  std::uniform_real_distribution<double> decade(-12.0, 12.0);
  for (int n = 0; n < 1000000 / Scale; ++n) {
    const std::uint64_t bits = random();
    double value = std::bit_cast<double>(bits);
    // Mostly over the magnitudes the route takes and around them; now and
    // then any bit pattern (these mostly go the digits route).
    if (n % 8 != 0 || !std::isfinite(value)) value = ((bits & 1) ? -1 : 1) * std::pow(10.0, decade(random));
    ASSERT_TRUE(SameText(value));
  }
}

TEST(NumericField, WholeNumberRouteAgreesOnReportValues) {
  // Hundredths as the arithmetic leaves them (k/100 is stored a hair above
  // or below), their neighbours and thousandths.
  for (int k = -100000 / Scale; k < 900000 / Scale; ++k) {
    const double hundredths = k / 100.0;
    ASSERT_TRUE(SameText(hundredths));
    switch (k % 3) {
      case 0: ASSERT_TRUE(SameText(std::nextafter(hundredths, INFINITY))); break;
      case 1: ASSERT_TRUE(SameText(std::nextafter(hundredths, -INFINITY))); break;
      default: ASSERT_TRUE(SameText(k / 1000.0)); break;
    }
  }
}

TEST(NumericField, WholeNumberRouteAgreesOnHalvesAndTies) {
  // Halves of each place (k + 1/2) x 10^-p are exact ties only where binary
  // holds them (k/2^n); the others lie just off the tie.
  for (int k = 0; k < 100000 / Scale; ++k) {
    for (int places = 0; places <= 9; ++places) {
      const double half = (k + 0.5) / std::pow(10.0, places);
      ASSERT_TRUE(SameText(k % 2 ? -half : half));
    }
    ASSERT_TRUE(SameText(k / 1024.0));
  }
  // At the carries, the limit of the route and zero.
  for (double carry : {9.995, 99.995, 0.995, 0.0995, 999.9999999, 999999999.5, 999999999.995, 1e9,
                       -1e9, 999999999.99999, 0.5e-8, 0.49999999e-8, 0.0, -0.0}) {
    for (int k = 0; k < 3; ++k) {  // each in more of the fields
      ASSERT_TRUE(SameText(carry));
      ASSERT_TRUE(SameText(std::nextafter(carry, INFINITY)));
      ASSERT_TRUE(SameText(std::nextafter(carry, -INFINITY)));
    }
  }
}

TEST(NumericField, WholeNumberRouteAgreesOnEveryPlaceDigit) {
  // The places are written by multiplication into a fixed-point fraction,
  // made once for each number of places: every fraction up to five places
  // (the longest the reports print), and beyond that a hundred thousand
  // spread over all of them (1000003 is prime to 10).
  for (int places = 1; places <= 8; ++places) {
    const NumericField field = {2, places, true};
    const auto unit = static_cast<std::int64_t>(std::pow(10.0, places));
    for (std::int64_t k = 0; k < std::min<std::int64_t>(unit, 100000 / Scale); ++k) {
      const std::int64_t fraction = unit <= 100000 ? k : k * 1000003 % unit;
      ASSERT_TRUE(SameTextIn(7.0 + static_cast<double>(fraction) / static_cast<double>(unit), field));
    }
  }
}

// Values printed again take the kept text: it must be the one of that very
// value at those very places, never of a neighbour in the same slot, of the
// same value at other places or without the point, or of -0.0 for 0.0.
TEST(NumericField, ValuesPrintedAgainInOtherFieldsKeepTheirOwnTexts) {
  std::mt19937_64 random(5);
  std::uniform_int_distribution<int> hundredths(-2000, 12000);
  std::vector<double> values = {0.0, -0.0, 1e9, -1e9, 1e300, NAN, INFINITY, 2.345, 99.995};
  for (int n = 0; n < 2000; ++n) values.push_back(hundredths(random) / 100.0);
  std::string kept;
  std::string byDigits;
  for (int pass = 0; pass < 3; ++pass) {
    for (std::size_t k = 0; k < values.size(); ++k) {
      const NumericField& field = Fields[(k + pass * (k % 5)) % FieldCount];
      kept.clear();
      byDigits.clear();
      AppendNumericField(kept, values[k], field);
      AppendNumericFieldByDigits(byDigits, values[k], field);
      ASSERT_EQ(kept, byDigits) << "value " << values[k] << " pass " << pass << " field "
                                << field.integerPositions << "." << field.decimalPlaces;
    }
  }
}

// A kept text serves every field of its places, whatever the positions of
// the field it was made in: wider (blanks before), narrower down to the
// text with its zero, exactly fitting; and below that the other routes give
// the text without the zero, the "%" forms of 1 to 4 positions over and the
// exponent form of 5 and more. Each value is made afresh in one field (the
// kept texts forgotten first) and then printed in all the others.
TEST(NumericField, AKeptTextServesEveryPositionsOfItsPlaces) {
  const double values[] = {0.0,    -0.0,      0.004,   -0.004,     0.005,     -0.005,       0.5,
                           -0.5,   0.996,     -0.996,  1.5,        -1.5,      9.995,        -9.995,
                           12.34,  -12.34,    123.45,  -123.45,    12345.67,  -1234.5,      99999.99,
                           1234.5678, 999999999.99, -99999999.5, 1e9, 2.345, 1e-300, -1e-300};
  for (const NumericField shape : {NumericField{0, 2, true}, NumericField{0, 0, false}, NumericField{0, 5, true},
                                   NumericField{0, 8, true}}) {
    for (const double value : values) {
      // Positions 0 only where the text stays short of the exponent form,
      // which no picture asks of a field without positions.
      const int fewest = std::fabs(value) < 1 ? 0 : 1;
      for (int first = fewest; first <= 12; ++first) {
        std::fill(std::begin(keptNumberTexts), std::end(keptNumberTexts), KeptNumberText{});
        NumericField field = shape;
        field.integerPositions = first;
        ASSERT_TRUE(SameTextIn(value, field));
        for (int positions = fewest; positions <= 12; ++positions) {
          field.integerPositions = positions;
          ASSERT_TRUE(SameTextIn(value, field)) << "made first in " << first << " positions";
        }
      }
    }
  }
}

// The texts at the edges, as they must read, each after the same value was
// kept from a wide field of its places.
TEST(NumericField, ASharedTextAtTheEdgesOfItsPositions) {
  struct EdgeCase {
    double value;
    NumericField field;
    const char* text;
  };
  const EdgeCase cases[] = {
      {-0.004, {2, 2, true}, "-0.00"},        {-0.004, {1, 2, true}, "-.00"},
      {-0.004, {0, 2, true}, "%-.00"},        {0.004, {0, 2, true}, ".00"},
      {0.004, {1, 2, true}, "0.00"},          {-0.0, {1, 2, true}, "0.00"},
      {-0.0, {0, 2, true}, ".00"},            {-0.5, {1, 2, true}, "-.50"},
      {12.34, {2, 2, true}, "12.34"},         {12.34, {3, 2, true}, " 12.34"},
      {12.34, {5, 2, true}, "   12.34"},      {12345.67, {5, 2, true}, "12345.67"},
      {12345.67, {4, 2, true}, "%12345.67"},  {12345.67, {1, 2, true}, "%12345.67"},
      {-1234.5, {5, 2, true}, "-1234.50"},    {-1234.5, {4, 2, true}, "%-1234.50"},
      {-1234.5, {1, 2, true}, "%-1234.50"},   {123456.78, {1, 2, true}, "% .12D+06"},
      {123456.78, {0, 2, true}, "% .12D+06"}, {-123456.78, {0, 2, true}, "%-.12D+06"},
      {-0.3, {1, 0, false}, "-"},             {-0.3, {2, 0, false}, "-0"},
      {7.5, {1, 0, false}, "8"},              {-7.5, {1, 0, false}, "%-8"},
  };
  for (const EdgeCase& edge : cases) {
    std::fill(std::begin(keptNumberTexts), std::end(keptNumberTexts), KeptNumberText{});
    NumericField wide = edge.field;
    wide.integerPositions = 9;
    std::string text;
    AppendNumericField(text, edge.value, wide);
    text.clear();
    AppendNumericField(text, edge.value, edge.field);
    EXPECT_EQ(text, edge.text) << edge.value << " in " << edge.field.integerPositions << "."
                               << edge.field.decimalPlaces;
    EXPECT_TRUE(SameTextIn(edge.value, edge.field));
  }
}

}  // namespace
