// The pictures of a run given --plots: a distribution picture of each
// accepted record, and the ternary diagram of each pass (a sample file in
// the batch form), in the directory and format of the command line.
#pragma once
#include <string>

#include "analysis/pass_context.h"
#include "analysis/record_analysis.h"
#include "drawing/canvas.h"

// Set by PicturesStart; without it nothing of the pictures runs per record.
extern bool PicturesWanted;

// The pictures go to DIRECTORY (which the caller has checked) in FORMAT.
void PicturesStart(const std::string& directory, PictureFormat format);
// The distribution picture of an accepted record, DIRECTORY/LABNUMBER.EXT
// (the lab number made safe, a repeated one given -2, -3, ...), and its dot
// of the pass's ternary diagram.
void RecordPictures(const SampleRecord& record, const RecordAnalysis& analysis, const PassContext& pass);
// The pass's ternary diagram, DIRECTORY/NAME.EXT (never replacing a file),
// titled with `sampleFile`; the next pass starts a diagram of its own.
void PassPicturesEnd(const std::string& name, const std::string& sampleFile);

// The bytes of a distribution picture and of a ternary diagram in a format.
std::string DistributionPictureFile(const SampleRecord& record, const RecordAnalysis& analysis,
                                    const PassContext& pass, PictureFormat format);
struct TernaryDiagram;
std::string TernaryDiagramFile(const TernaryDiagram& diagram, PictureFormat format);
