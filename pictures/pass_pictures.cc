// The pictures of a run: each made a scene, written as SVG text or drawn by
// cairo, and written to a new file; the distribution's frame, the same in
// every picture, made into SVG text once.
#include "pictures/pass_pictures.h"

#include "drawing/picture_file.h"
#include "drawing/scene_svg.h"
#include "platform/captured_output.h"
#include "platform/program_stop.h"

namespace {
std::string SceneBytes(const Scene& scene, PictureFormat format) {
  return format == PictureFormat::Svg ? SceneSvgFile(scene) : SceneFile(scene, format);
}

// A helper thread's picture goes to its capture, for the program's thread to
// write (WriteNewPicture) in the order of the records.
void WriteNew(const RunPictures& pictures, const std::string& name, const std::string& bytes) {
  if (CapturedOutput* capture = ThisThreadsCapture()) {
    CapturePiece(*capture, CapturedStream::PictureName, name);
    CapturePiece(*capture, CapturedStream::PictureBytes, bytes);
    return;
  }
  WriteNewPicture(pictures, name, bytes);
}
}  // namespace

void WriteNewPicture(const RunPictures& pictures, const std::string& name, std::string_view bytes) {
  if (bytes.empty()) StopProgramAt("", "Picture " + pictures.directory + "/" + name + ": cairo could not draw it", 1);
  WriteNewPictureFile(pictures.directory, name, PictureFormatWord(pictures.format), bytes);
}

namespace {

// The frame that every distribution picture shares, as SVG text, made once
// for the run.
const std::string& DistributionFrameSvg() {
  static const std::string frame = [] {
    Scene scene;
    AddDistributionFrame(scene);
    std::string svg;
    AppendSvgItems(svg, scene, 0, scene.items.size());
    return svg;
  }();
  return frame;
}
}  // namespace

std::string DistributionPictureFile(const DistributionPicture& picture, PictureFormat format) {
  if (format == PictureFormat::Svg) return SceneSvgFile(DistributionRecordScene(picture), DistributionFrameSvg());
  return SceneFile(DistributionScene(picture), format);
}

std::string TernaryDiagramFile(const TernaryDiagram& diagram, PictureFormat format) {
  return SceneBytes(TernaryScene(diagram), format);
}

std::string GravelSandMudDiagramFile(const TernaryDiagram& diagram, PictureFormat format) {
  return SceneBytes(GravelSandMudScene(diagram), format);
}

void WriteDistributionPicture(const RunPictures& pictures, const DistributionPicture& picture) {
  WriteNew(pictures, SafeFileName(picture.labNumber), DistributionPictureFile(picture, pictures.format));
}

void WriteTernaryDiagram(const RunPictures& pictures, const std::string& name, const TernaryDiagram& diagram) {
  WriteNew(pictures, name, TernaryDiagramFile(diagram, pictures.format));
}

void WriteGravelSandMudDiagram(const RunPictures& pictures, const std::string& name, const TernaryDiagram& diagram) {
  WriteNew(pictures, name, GravelSandMudDiagramFile(diagram, pictures.format));
}
