// The pictures of a run: each drawn on a canvas and written to a new file.
#include "pictures/pass_pictures.h"

#include "drawing/picture_file.h"
#include "platform/program_stop.h"

namespace {
void WriteNew(const RunPictures& pictures, const std::string& name, const std::string& bytes) {
  if (bytes.empty()) StopProgram("Picture " + pictures.directory + "/" + name + ": cairo could not draw it", 1);
  WriteNewPictureFile(pictures.directory, name, PictureFormatWord(pictures.format), bytes);
}
}  // namespace

std::string DistributionPictureFile(const DistributionPicture& picture, PictureFormat format) {
  Canvas canvas;
  CanvasStart(canvas, format, DistributionWidth, DistributionHeight);
  DrawDistributionPicture(canvas.cr, picture);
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

void WriteDistributionPicture(const RunPictures& pictures, const DistributionPicture& picture) {
  WriteNew(pictures, SafeFileName(picture.labNumber), DistributionPictureFile(picture, pictures.format));
}

void WriteTernaryDiagram(const RunPictures& pictures, const std::string& name, const TernaryDiagram& diagram) {
  WriteNew(pictures, name, TernaryDiagramFile(diagram, pictures.format));
}
