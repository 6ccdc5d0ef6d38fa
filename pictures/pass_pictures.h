// The pictures of a run given --plots: a distribution picture of each
// accepted record, and the ternary and the gravel-sand-mud diagrams of each
// pass (a sample file in the batch form), in the directory and format of
// the command line.
#pragma once
#include <string>
#include <string_view>

#include "drawing/picture_format.h"
#include "pictures/distribution_picture.h"
#include "pictures/gravel_sand_mud_diagram.h"
#include "pictures/ternary_diagram.h"

// Where a run's pictures go; an empty directory: no pictures.
struct RunPictures {
  std::string directory;  // checked by the caller (PictureDirectoryProblem)
  PictureFormat format = PictureFormat::Svg;
};

// The distribution picture of an accepted record, DIRECTORY/LABNUMBER.EXT
// (the lab number made safe, a repeated one given -2, -3, ...).
void WriteDistributionPicture(const RunPictures& pictures, const DistributionPicture& picture);
// A pass's ternary diagram, DIRECTORY/NAME.EXT (never replacing a file).
void WriteTernaryDiagram(const RunPictures& pictures, const std::string& name, const TernaryDiagram& diagram);
// A pass's gravel-sand-mud diagram, DIRECTORY/NAME.EXT (never replacing a file).
void WriteGravelSandMudDiagram(const RunPictures& pictures, const std::string& name, const TernaryDiagram& diagram);

// A picture's bytes (cairo's drawing, "" when it failed) in a new file
// DIRECTORY/NAME.EXT, as the three above write them.
void WriteNewPicture(const RunPictures& pictures, const std::string& name, std::string_view bytes);

// The bytes of a distribution picture and of a pass's diagrams in a format.
std::string DistributionPictureFile(const DistributionPicture& picture, PictureFormat format);
std::string TernaryDiagramFile(const TernaryDiagram& diagram, PictureFormat format);
std::string GravelSandMudDiagramFile(const TernaryDiagram& diagram, PictureFormat format);
