// The distribution picture of the worked sample: its list of bars from the
// analysis, and its SVG read back element by element.
#include "pictures/distribution_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "drawing/scene_svg.h"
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

// The file's frame is made into text once for the run: each file is still
// the text of its whole scene, whatever record came before.
TEST(DistributionPicture, SvgFileIsTheTextOfTheWholeScene) {
  const Worked worked;
  DistributionPicture picture = MakeDistributionPicture(worked.record, worked.analysis, worked.pass);
  EXPECT_EQ(DistributionPictureFile(picture, PictureFormat::Svg), SceneSvgFile(DistributionScene(picture)));
  picture.title = "AHE999    SAND    MEAN_L_E";
  picture.bars[3].revisedFrequency = 12.5;
  picture.smallestPhi = 9.5;
  EXPECT_EQ(DistributionPictureFile(picture, PictureFormat::Svg), SceneSvgFile(DistributionScene(picture)));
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

// An absurd record's bar (a class of millions of percent, the checks passed
// by a negative class after it) is cut at the frame's top and marked: the
// axis stops at 100 % and the picture holds as many items as any other.
TEST(DistributionPicture, AnAbsurdValueIsCutAtTheFrame) {
  const Worked worked;
  for (const double absurd : {1e7, 99999999999.0, 2147483649.0, 1e300, 1.7e308}) {
    SCOPED_TRACE(absurd);
    DistributionPicture picture = MakeDistributionPicture(worked.record, worked.analysis, worked.pass);
    const std::size_t usual = DistributionScene(picture).items.size();
    RecordAnalysis analysis = worked.analysis;
    analysis.table.FREQ[10] = absurd;
    analysis.table.FREQ[11] = -absurd;
    picture = MakeDistributionPicture(worked.record, analysis, worked.pass);
    EXPECT_EQ(picture.top, MostFrequencyAxis);
    const Scene scene = DistributionScene(picture);
    EXPECT_LE(scene.items.size(), usual + 10) << "a grid line per step of the axis, not per value";
    const std::string svg = DistributionPictureFile(picture, PictureFormat::Svg);
    const double frameTop = FrequencyToY(MostFrequencyAxis, MostFrequencyAxis);
    for (const SvgBox& box : FilledBoxes(svg)) EXPECT_GE(box.top, frameTop - 80) << "no box far above the frame";
    EXPECT_LT(svg.size(), 40000u);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
  }
}

// The caption holds the reports' median, mean and sorting; a sorting the
// reports give as 0 (a corrected variance of 0 or less) is not formed.
TEST(DistributionPicture, CaptionOfTheStatistics) {
  GrainSizeStatistics statistics;
  statistics.median = 8.214;
  statistics.mean = -0.004;
  statistics.standardDeviation = 2.196;
  EXPECT_EQ(DistributionCaption(statistics),
            "median 8.21 \xCF\x86   mean 0.00 \xCF\x86   sorting 2.20 \xCF\x86");
  statistics.standardDeviation = 0;
  EXPECT_EQ(DistributionCaption(statistics), "median 8.21 \xCF\x86   mean 0.00 \xCF\x86   sorting not formed");
}

TEST(DistributionPicture, TheCaptionIsDrawnUnderTheTitle) {
  const Worked worked;
  const DistributionPicture picture = MakeDistributionPicture(worked.record, worked.analysis, worked.pass);
  EXPECT_EQ(picture.caption, DistributionCaption(worked.analysis.statistics));
  const Scene scene = DistributionScene(picture);
  int captions = 0;
  double titleY = 0, captionY = 0;
  for (const SceneItem& item : scene.items) {
    if (item.shape != SceneShape::Text) continue;
    if (item.text == picture.title) titleY = item.points[0].y;
    if (item.text == picture.caption) {
      ++captions;
      captionY = item.points[0].y;
    }
  }
  EXPECT_EQ(captions, 1);
  EXPECT_GT(captionY, titleY);
  EXPECT_LT(captionY, PlotTop - 24 - 8.5) << "above the sizes over the frame";
}
