// The report page's data over the worked record: the row's values in their
// places, the detail's model of the picture, the entries' kinds, the texts
// escaped for a script element, and the numbers as the page reads them.
#include "report/page_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "classification/textural_group.h"
#include "results/statistics_file.h"
#include "results/written_percentages.h"
#include "tests/analysis/worked_record.h"
#include "text/fixed_decimals.h"

namespace {
// The values of a JSON array, each as its text: split at the commas outside
// strings and nested arrays.
std::vector<std::string> Values(const std::string& array) {
  // Quotes, backslashes and inner brackets stay in the values, so a string comes back with its
  // quotes and a nested array can go through Values again. For example ["a,b",[1,2],3] gives three
  // values: "a,b" then [1,2] then 3.
  std::vector<std::string> values;
  std::string value;
  int depth = 0;
  bool inString = false;
  // Starting at 1 and stopping one short leaves out the outer brackets. Writing k + 1 on the left,
  // not size() - 1 on the right, keeps an empty text from wrapping the unsigned size.
  for (std::size_t k = 1; k + 1 < array.size(); ++k) {
    const char c = array[k];
    // A backslash is taken together with the character after it: k moves on here and the append at
    // the end of the loop adds the second one. An escaped quote therefore does not end the string,
    // and commas or brackets inside a string split nothing.
    if (inString) {
      if (c == '\\') value += array[k++];
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == ',' && depth == 0) {
      // A comma at depth 0 ends a value and is itself dropped, hence the continue past the append.
      values.push_back(value);
      value.clear();
      continue;
    }
    value += array[k];
  }
  // No comma follows the last value, so it is added here. An empty array comes back as one empty
  // value, not as none.
  values.push_back(value);
  return values;
}

// The warnings are worked out from the record and analysis as they stand, so a test that alters
// either gets a row with the flags to match. Without a picture the row stops before its detail.
std::string RowOf(const Worked& worked, const DistributionPicture* picture = nullptr) {
  std::string row;
  AppendSampleRow(row, worked.record, worked.analysis, RecordWarnings(worked.record, worked.analysis), picture);
  return row;
}

// Expected values go through the page's own number writer, so that the tests of places compare the
// same rounding on both sides. The rounding itself is held to literal texts and to FixedText
// further down.
std::string Number(double value, int decimals = 2) {
  std::string text;
  AppendDataNumber(text, value, decimals);
  return text;
}

// The quoted and escaped form of a text, for comparing with a value that Values returns with its
// quotes still on.
std::string Text(const std::string& text) {
  std::string out;
  AppendDataText(out, text);
  return out;
}
}  // namespace

TEST(PageData, RowHoldsTheRecordsFieldsAndItsValuesInTheirPlaces) {
  const Worked worked;
  const std::vector<std::string> row = Values(RowOf(worked));
  // RowDetail is the detail's index and so also the number of values before it. The check must
  // stop the test, as the lines below index the vector without a bound.
  ASSERT_EQ(row.size(), static_cast<std::size_t>(RowDetail)) << "no detail: the row ends before it";
  const RecordAnalysis& a = worked.analysis;
  EXPECT_EQ(row[RowLabNumber], "\"WKD002\"");
  EXPECT_EQ(row[RowFieldId], "\"F2\"");
  EXPECT_EQ(row[RowDepth], "\"30\"");
  EXPECT_EQ(row[RowLatitude], "\"40.6\"");
  EXPECT_EQ(row[RowLongitude], "\"-70.2\"");
  EXPECT_EQ(row[RowGravel], "0") << "the exact 0 given as 0.001";
  EXPECT_EQ(row[RowClay], Number(a.percentages.clay));
  EXPECT_EQ(row[RowClass], std::to_string(a.classCode));
  EXPECT_EQ(row[RowRecordedClass], "\"\"") << "recorded as CLAY, as revised";
  EXPECT_EQ(row[RowMedian], Number(a.statistics.median));
  EXPECT_EQ(row[RowStandardDeviation], Number(a.statistics.standardDeviation));
  EXPECT_EQ(row[RowKurtosis], Number(a.statistics.kurtosis));
  // These are optional values, and reading an empty one below would be undefined, so the test
  // stops here if one is missing.
  ASSERT_TRUE(a.graphic.mean && a.graphic.sorting && a.usual.logarithmic.kurtosis);
  EXPECT_EQ(row[RowGraphicMean], Number(*a.graphic.mean));
  EXPECT_EQ(row[RowGraphicSorting], Number(*a.graphic.sorting));
  EXPECT_EQ(row[RowLogarithmicKurtosis], Number(*a.usual.logarithmic.kurtosis));
  // The row holds a term as its index in the table of terms, not as text. The index is looked up
  // again here and compared with the term the analysis names.
  EXPECT_EQ(SortingTerms.rows[std::stoi(row[RowSortingTerm])].term, std::string(a.graphic.sortingTerm));
  EXPECT_EQ(MeanSizeTerms.rows[std::stoi(row[RowMeanSizeTerm])].term, std::string(a.graphic.meanSize));
  EXPECT_EQ(row[RowWarnings], "0");
}

// The group is the one the statistics file's line holds for the same
// percentages, at the bounds where the written values decide it.
TEST(PageData, TexturalGroupIsTheStatisticsFilesGroup) {
  // The amounts sit on the bounds: 0.005 is written as 0.01 and so counts as gravel, while 5, 30
  // and 80 % gravel and 10 % sand belong to the group that begins there.
  const struct {
    double gravel, sand, silt, clay;
    const char* group;
  } cases[] = {
      {0, 90, 5, 5, "sand"},
      {0.004, 90, 5, 5, "sand"},  // written as 0.00: no gravel
      {0.005, 89.995, 5, 5, "slightly gravelly sand"},
      {5, 85.5, 5, 4.5, "gravelly sand"},
      {30, 35, 20, 15, "muddy sandy gravel"},
      {80, 10, 5, 5, "gravel"},
      {0, 10, 45, 45, "sandy mud"},
  };
  for (const auto& c : cases) {
    Worked worked;
    worked.analysis.percentages = {c.gravel, c.sand, c.silt, c.clay};
    const std::vector<std::string> row = Values(RowOf(worked));
    const char* group = WrittenTexturalGroup(worked.analysis.percentages);
    // Building a std::string from a null pointer is undefined, so the test stops before the
    // comparison.
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(std::string(group), c.group) << c.gravel;
    EXPECT_EQ(TexturalGroups.rows[std::stoi(row[RowTexturalGroup])].group, std::string(c.group)) << c.gravel;
    std::string line;
    // The group is sought with a comma on either side: a bare "sand" would also be found within
    // "slightly gravelly sand".
    AppendStatisticsLine(line, worked.record, worked.analysis, ExtrapolationMethod::Linear);
    EXPECT_NE(line.find(std::string(",") + c.group + ","), std::string::npos) << line;
  }
}

// Where the statistics cannot be formed, the row holds null, as the
// statistics file leaves an empty field.
TEST(PageData, AValueThatCannotBeFormedIsNull) {
  Worked worked;
  worked.analysis.graphic = GraphicStatistics{};
  worked.analysis.statistics.standardDeviation = 0;  // the reports' 0 for a corrected variance of 0 or less
  worked.analysis.usual.logarithmic.sorting.reset();
  const std::vector<std::string> row = Values(RowOf(worked));
  // Three changes account for all these nulls. The empty graphic statistics take their four
  // measures and four terms with them, the zero standard deviation takes skewness and kurtosis
  // though their own values are untouched, and the reset sorting stands for itself alone.
  for (const int field : {RowStandardDeviation, RowSkewness, RowKurtosis, RowGraphicMean, RowGraphicSorting,
                          RowGraphicSkewness, RowGraphicKurtosis, RowMeanSizeTerm, RowSortingTerm,
                          RowSkewnessTerm, RowKurtosisTerm, RowLogarithmicSorting})
    EXPECT_EQ(row[field], "null") << RowFieldNames[field];
  EXPECT_EQ(row[RowMean], Number(worked.analysis.statistics.mean)) << "the mean is kept";
}

// Case and surrounding blanks do not count as a difference, but an empty recorded class does. The
// row then shows the recorded text trimmed and in its own case.
TEST(PageData, RecordedClassOnlyWhereItDiffers) {
  EXPECT_FALSE(RecordedClassDiffers(" silty sand ", "SILTY SAND"));
  EXPECT_TRUE(RecordedClassDiffers("SILTY SAND", "SANDY SILT"));
  EXPECT_TRUE(RecordedClassDiffers("", "SAND"));
  Worked worked;
  worked.record.field[21] = " silt ";
  EXPECT_EQ(Values(RowOf(worked))[RowRecordedClass], "\"silt\"");
}

// Texts from the file stand inside a script element: nothing in them can
// end it or open a comment, and the line separators are escaped.
TEST(PageData, TextsCannotLeaveTheirScriptElement) {
  Worked worked;
  worked.record.field[1] = "</script><script>alert(1)</script>";
  worked.record.field[2] = "<!--\xE2\x80\xA8\xE2\x80\xA9\"\\";
  worked.record.field[12] = "</SCRIPT";
  const DistributionPicture picture = MakeDistributionPicture(worked.record, worked.analysis, worked.pass);
  // The picture is passed so that the detail, with its title and caption, is searched as well as
  // the row's own fields.
  const std::string row = RowOf(worked, &picture);
  EXPECT_EQ(row.find('<'), std::string::npos) << row;
  EXPECT_EQ(row.find("\xE2\x80\xA8"), std::string::npos);
  EXPECT_EQ(row.find("\xE2\x80\xA9"), std::string::npos);
  // The two separators, the quote and the backslash of field 2, each escaped and still in their
  // order.
  EXPECT_NE(row.find("\\u2028\\u2029\\\"\\\\"), std::string::npos) << row;
  EXPECT_EQ(row.find('\n'), std::string::npos) << "an item is one line of the section's data";
  std::string entry;
  AppendEntry(entry, {EntryKind::Rejected, "<!--x", 3, 0, "</script>"});
  EXPECT_EQ(entry.find('<'), std::string::npos) << entry;
}

// The detail: the picture's model as the script draws it, and the fields
// the row does not hold.
TEST(PageData, DetailHoldsThePicturesModelAndTheOtherFields) {
  const Worked worked;
  const DistributionPicture picture = MakeDistributionPicture(worked.record, worked.analysis, worked.pass);
  const std::vector<std::string> row = Values(RowOf(worked, &picture));
  ASSERT_EQ(row.size(), static_cast<std::size_t>(RowFieldCount));
  // The detail is an array nested in the row. Values kept it whole, so it can be split in turn,
  // and its own inner arrays after that.
  const std::vector<std::string> detail = Values(row[RowDetail]);
  ASSERT_EQ(detail.size(), static_cast<std::size_t>(DetailFieldCount));
  EXPECT_EQ(detail[DetailTitle], Text(picture.title));
  EXPECT_EQ(detail[DetailCaption], Text(picture.caption));
  EXPECT_EQ(detail[DetailTop], Number(picture.top));
  EXPECT_EQ(detail[DetailStep], Number(picture.step));
  // 11 phi (class 17) raised, 12 and 13 phi (classes 18 and 19) filled.
  EXPECT_EQ(detail[DetailRaised], std::to_string(1 << 16));
  // Class n has bit n - 1, so classes 18 and 19 give 131072 + 262144 = 393216, written as one
  // decimal number.
  EXPECT_EQ(detail[DetailFilled], std::to_string((1 << 17) | (1 << 18)));
  const std::vector<std::string> revised = Values(detail[DetailRevised]);
  const std::vector<std::string> cumulative = Values(detail[DetailCumulative]);
  ASSERT_EQ(revised.size(), 19u);
  ASSERT_EQ(Values(detail[DetailOriginal]).size(), 19u);
  // Index k is class k + 1 in the picture's bars and in the arrays alike.
  for (int k = 0; k < 19; ++k) {
    EXPECT_EQ(revised[k], Number(picture.bars[k].revisedFrequency)) << k;
    EXPECT_EQ(cumulative[k], Number(picture.bars[k].cumulative)) << k;
  }
  EXPECT_EQ(Values(detail[DetailOriginal])[14], "88") << "9 phi, class 15";
  const std::vector<std::string> fields = Values(detail[DetailFields]);
  // The values follow the order of DetailRecordFields, so a change to that list moves the indices
  // below.
  ASSERT_EQ(fields.size(), std::size(DetailRecordFields));
  EXPECT_EQ(fields[0], "\"P7\"");
  EXPECT_EQ(fields[6], "\"CORE\"");
  EXPECT_EQ(fields[7], "\"SITE 5\"");
  EXPECT_EQ(fields[10], "\"12.5\"");
  EXPECT_EQ(detail[DetailWarnings], "\"\"");
}

// Each warning is a bit of its own, and the flags add up: the second change keeps the first one's
// bit. The detail's text names the percentiles only, even with the negative class flagged too.
TEST(PageData, WarningsOfTheRecordAndOfItsPercentiles) {
  Worked worked;
  EXPECT_EQ(RecordWarnings(worked.record, worked.analysis), 0);
  worked.analysis.graphic.state[0] = PercentileState::InOpenClass;
  EXPECT_EQ(RecordWarnings(worked.record, worked.analysis), WarnUnmeasuredPercentile);
  worked.analysis.table.FREQ[5] = -0.4;
  EXPECT_EQ(RecordWarnings(worked.record, worked.analysis), WarnUnmeasuredPercentile | WarnNegativeClass);
  const DistributionPicture picture = MakeDistributionPicture(worked.record, worked.analysis, worked.pass);
  const std::vector<std::string> detail = Values(Values(RowOf(worked, &picture))[RowDetail]);
  EXPECT_EQ(detail[DetailWarnings], Text(UnmeasuredPercentilesWarning(worked.analysis.graphic)));
}

// The lab number is trimmed, and lastLine is written for the skipped kind alone: the 0 given for
// the others does not appear.
TEST(PageData, EntriesOfEachKind) {
  const struct {
    PageEntry entry;
    const char* json;
  } cases[] = {
      {{EntryKind::Rejected, " AHE012 ", 12, 0, "Cumulative Frequency Percent is not 100 +/- 1"},
       R"({"kind":"rejected","lab":"AHE012","line":12,"reason":"Cumulative Frequency Percent is not 100 +/- 1"})"},
      {{EntryKind::Stopped, "", 40, 0, "End of File"},
       R"({"kind":"stopped","lab":"","line":40,"reason":"End of File"})"},
      {{EntryKind::Skipped, "", 7, 19, "not a whole record"},
       R"({"kind":"skipped","lab":"","line":7,"lastLine":19,"reason":"not a whole record"})"},
  };
  for (const auto& c : cases) {
    std::string json;
    AppendEntry(json, c.entry);
    EXPECT_EQ(json, c.json);
  }
}

// A number as the script reads it back: printf's rounding, the zeros after
// the point dropped, no negative zero, and null for what is not a number.
TEST(PageData, NumbersWithoutTrailingZeros) {
  // Ties show the rounding of the binary value: 0.125 is exact and goes to the even 0.12, whereas
  // -0.005 is stored slightly beyond the tie and gives -0.01. The zeros of 100 stay, as they stand
  // before the point.
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {3.4, 2, "3.4"},      {3.456, 2, "3.46"},  {100, 2, "100"},    {0, 2, "0"},
      {-0.0, 2, "0"},       {-0.004, 2, "0"},    {-0.005, 2, "-0.01"}, {-1.5, 2, "-1.5"},
      {0.125, 2, "0.12"},   {1e-9, 2, "0"},      {10.2946, 4, "10.2946"}, {2.5, 0, "2"},
      {std::nan(""), 2, "null"}, {HUGE_VAL, 2, "null"}, {-HUGE_VAL, 2, "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(Number(c.value, c.decimals), c.text) << c.value;
}

// The quick route of two decimals against the exact one over millions of
// values: the page's kinds of numbers, the exact hundredths a record gives,
// the ties and their neighbours, and values of every size.
TEST(PageData, TwoDecimalsAsTheExactRouteWritesThem) {
  // The loop cannot run past the point: 100.00 becomes "100." and then "100".
  const auto exact = [](double value) {
    std::string text = FixedText(value, 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
  };
  // A fixed start makes each run check the same values, so a failure can be repeated. It must not
  // be 0, from which the shifts would never leave 0.
  std::uint64_t state = 0x9E3779B97F4A7C15ULL;
  const auto uniform = [&state]() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    // The top 53 bits scaled by 2 to the power -53 give a double from 0 up to but not including 1.
    return static_cast<double>((state * 0x2545F4914F6CDD1DULL) >> 11) * 0x1.0p-53;
  };
  long checked = 0, wrong = 0;
  const auto hold = [&](double value) {
    ++checked;
    const std::string quick = Number(value);
    // Each mismatch is counted, but only the first ten are printed, so a broken route does not
    // flood the log.
    if (quick != exact(value) && ++wrong <= 10) ADD_FAILURE() << value << ": " << quick << " for " << exact(value);
  };
  // This covers -2000 to 2000 in steps of a hundredth. Most ties have no exact binary form, so the
  // nearest double on either side is tried too.
  for (long k = -200000; k <= 200000; ++k) {
    const double hundredths = k / 100.0, tie = (k + 0.5) / 100.0;
    hold(hundredths);
    hold(tie);
    hold(std::nextafter(tie, 1e9));
    hold(std::nextafter(tie, -1e9));
  }
  for (int k = 0; k < 2000000; ++k) {
    // The exponent runs from -6 to 8, so sizes from a millionth to a hundred million come up
    // equally often per decade.
    const double magnitude = std::pow(10.0, uniform() * 14 - 6);
    hold((uniform() < 0.5 ? -1 : 1) * magnitude);
    hold(uniform() * 200 - 100);
  }
  EXPECT_EQ(wrong, 0) << "of " << checked;
}

// A set drops duplicates, so a size equal to the field count means that no name occurs twice.
TEST(PageData, FieldNamesAreTheScriptsOwnAndUnique) {
  const std::set<std::string> rows(RowFieldNames, RowFieldNames + RowFieldCount);
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(RowFieldCount));
  const std::set<std::string> details(DetailFieldNames, DetailFieldNames + DetailFieldCount);
  EXPECT_EQ(details.size(), static_cast<std::size_t>(DetailFieldCount));
  for (const std::string& name : rows) EXPECT_FALSE(name.empty());
}
