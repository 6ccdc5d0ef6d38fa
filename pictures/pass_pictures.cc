// The pictures of a run: a file per accepted record, a diagram per pass.
#include "pictures/pass_pictures.h"

#include "drawing/picture_file.h"
#include "pictures/distribution_picture.h"
#include "pictures/ternary_diagram.h"
#include "platform/program_stop.h"

bool PicturesWanted = false;

namespace {
std::string directory;
PictureFormat format = PictureFormat::Svg;
TernaryDiagram diagram;

void WriteNew(const std::string& name, const std::string& bytes) {
  if (bytes.empty()) StopProgram("Picture " + directory + "/" + name + ": cairo could not draw it", 1);
  WriteNewPictureFile(directory, name, PictureFormatWord(format), bytes);
}
}  // namespace

void PicturesStart(const std::string& newDirectory, PictureFormat newFormat) {
  directory = newDirectory;
  format = newFormat;
  PicturesWanted = true;
}

std::string DistributionPictureFile(const SampleRecord& record, const RecordAnalysis& analysis,
                                    const PassContext& pass, PictureFormat format) {
  Canvas canvas;
  CanvasStart(canvas, format, DistributionWidth, DistributionHeight);
  DrawDistributionPicture(canvas.cr, MakeDistributionPicture(record, analysis, pass));
  return CanvasFinish(canvas);
}

std::string TernaryDiagramFile(const TernaryDiagram& diagram, PictureFormat format) {
  Canvas canvas;
  CanvasStart(canvas, format, TernaryWidth, TernaryHeight);
  DrawTernaryDiagram(canvas.cr, diagram);
  std::string bytes = CanvasFinish(canvas);
  if (format == PictureFormat::Svg && !bytes.empty()) bytes = WithDotTitles(std::move(bytes), diagram);
  return bytes;
}

void RecordPictures(const SampleRecord& record, const RecordAnalysis& analysis, const PassContext& pass) {
  WriteNew(SafeFileName(record.field[1]), DistributionPictureFile(record, analysis, pass, format));
  const ClassPercentages& p = analysis.percentages;
  NoteTernaryRecord(diagram, record.field[1], p.gravel, p.sand, p.silt, p.clay, analysis.classCode);
}

void PassPicturesEnd(const std::string& name, const std::string& sampleFile) {
  diagram.title = "Sand, silt and clay of " + sampleFile + " (" + std::to_string(diagram.records) +
                  (diagram.records == 1 ? " record)" : " records)");
  WriteNew(name, TernaryDiagramFile(diagram, format));
  diagram = TernaryDiagram();
}
