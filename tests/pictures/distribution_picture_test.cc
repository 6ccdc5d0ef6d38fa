// The distribution picture of the worked sample: its list of bars from the
// analysis, and its SVG read back element by element.
#include "pictures/distribution_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "pictures/pass_pictures.h"
#include "tests/pictures/svg_boxes.h"
#include "tests/analysis/worked_record.h"


TEST(DistributionPicture, BarsOfTheWorkedSampleAndTheClassesTheExtrapolationMarked) {
  const Worked worked;
  const DistributionPicture picture = MakeDistributionPicture(worked.record, worked.analysis, worked.pass);
  ASSERT_EQ(picture.bars.size(), 19u);
  EXPECT_EQ(picture.title, "WKD002    CLAY    LINEAR");
  for (const DistributionBar& bar : picture.bars) {
    const int i = bar.classIndex;
    EXPECT_EQ(bar.phi, i - 6);
    EXPECT_EQ(bar.originalFrequency, worked.analysis.table.FREQ[i]) << i;
    EXPECT_EQ(bar.revisedFrequency, worked.analysis.table.RevisedFrequency[i]) << i;
    // Raised: 11 phi (class 17); filled: 12 and 13 phi; no other.
    EXPECT_EQ(bar.raised, i == 17) << i;
    EXPECT_EQ(bar.filled, i == 18 || i == 19) << i;
  }
  EXPECT_NEAR(picture.bars[18].cumulative, 100, 1e-6);
  EXPECT_EQ(picture.smallestLabel, "0.847 \xC2\xB5m");
}

TEST(DistributionPicture, SvgHoldsABarPerNonZeroValueAtItsHeight) {
  const Worked worked;
  const DistributionPicture picture = MakeDistributionPicture(worked.record, worked.analysis, worked.pass);
  const std::string svg = DistributionPictureFile(MakeDistributionPicture(worked.record, worked.analysis, worked.pass), PictureFormat::Svg);
  const double baseline = FrequencyToY(0, picture.top);
  std::vector<SvgBox> bars;
  for (const SvgBox& box : FilledBoxes(svg)) {
    const bool barColour = box.fill == SvgFill(OriginalBarColour) || box.fill == SvgFill(RevisedBarColour) ||
                           box.fill == SvgFill(MarkedBarColour);
    if (barColour && std::abs(box.bottom - baseline) < 0.01) bars.push_back(box);
  }
  // Original before revised, class by class, each bar of a non-zero value.
  std::size_t k = 0;
  for (const DistributionBar& bar : picture.bars) {
    for (const bool revised : {false, true}) {
      const double value = revised ? bar.revisedFrequency : bar.originalFrequency;
      if (value <= 0) continue;
      ASSERT_LT(k, bars.size()) << "class " << bar.classIndex;
      const SvgBox& box = bars[k++];
      const Colour expected = !revised ? OriginalBarColour
                              : bar.filled || bar.raised ? MarkedBarColour
                                                         : RevisedBarColour;
      EXPECT_EQ(box.fill, SvgFill(expected)) << "class " << bar.classIndex;
      EXPECT_NEAR(box.top, FrequencyToY(value, picture.top), 0.01) << "class " << bar.classIndex;
      EXPECT_GE(box.left, PhiToX(bar.phi - 1)) << "class " << bar.classIndex;
      EXPECT_LE(box.right, PhiToX(bar.phi)) << "class " << bar.classIndex;
    }
  }
  EXPECT_EQ(k, bars.size());
  EXPECT_EQ(k, 8u);  // 9, 10 and 11 phi original; 9 to 13 phi revised
}

TEST(DistributionPicture, PngIsOfTheStatedSize) {
  const Worked worked;
  const std::string png = DistributionPictureFile(MakeDistributionPicture(worked.record, worked.analysis, worked.pass), PictureFormat::Png);
  ASSERT_GT(png.size(), 24u);
  ASSERT_EQ(png.substr(1, 3), "PNG");
  ASSERT_EQ(png.substr(12, 4), "IHDR");
  const auto bigEndian = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  // 720 by 440 points at 150 dots an inch.
  EXPECT_EQ(bigEndian(16), 1500u);
  EXPECT_EQ(bigEndian(20), 917u);
}

TEST(DistributionPicture, SizesOfTheAxis) {
  const struct {
    double phi;
    const char* size;
  } cases[] = {{-6, "64 mm"}, {0, "1 mm"}, {1, "500 \xC2\xB5m"}, {4, "62.5 \xC2\xB5m"},
               {8, "3.91 \xC2\xB5m"}, {10, "0.977 \xC2\xB5m"}, {13, "0.122 \xC2\xB5m"}};
  for (const auto& c : cases) EXPECT_EQ(SizeOfPhi(c.phi), c.size) << c.phi;
}

// A record whose values pass the checks but no sample has (a cumulative
// percent of 1e7, of 99999999999 or below -2147483648 in one class, or a
// double's largest) costs what any record costs: at most 8 steps on the
// frequency axis and a picture of the usual size, every number in it
// finite.
TEST(DistributionPicture, AbsurdValuesGiveAPictureOfTheUsualSize) {
  const Worked worked;
  const std::size_t usual =
      DistributionPictureFile(MakeDistributionPicture(worked.record, worked.analysis, worked.pass), PictureFormat::Svg)
          .size();
  for (const double absurd : {1e7, 99999999999.0, -2147483649.0, 1e30, 1e300, 1.7e308}) {
    SCOPED_TRACE(absurd);
    DistributionPicture picture = MakeDistributionPicture(worked.record, worked.analysis, worked.pass);
    picture.bars[8].revisedFrequency = absurd;
    picture.bars[8].originalFrequency = absurd;
    picture.bars[8].cumulative = absurd;
    double largest = 0;
    for (const DistributionBar& bar : picture.bars) largest = std::fmax(largest, bar.revisedFrequency);
    picture.step = FrequencyAxisStep(largest);
    picture.top = std::fmax(picture.step, std::ceil(std::fmin(largest, LargestDrawnPercent) * 1.08 / picture.step) *
                                              picture.step);
    EXPECT_LE(picture.top / picture.step, 9);
    const std::string svg = DistributionPictureFile(picture, PictureFormat::Svg);
    EXPECT_LT(svg.size(), usual + 2048);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
  }
  for (const double largest : {0.0, 7.0, 100.0, 185.0, 186.0, 1e4, 1e15, 1e16, 1e308}) {
    const double step = FrequencyAxisStep(largest);
    EXPECT_LE(std::fmin(largest, LargestDrawnPercent) * 1.08 / step, 8) << largest;
  }
}
