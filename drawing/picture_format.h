// The formats a picture is written in, and what a scene becomes in one.
#pragma once
#include <string>
#include <string_view>

#include "drawing/scene.h"

enum class PictureFormat { Svg, Png, Pdf };

// "svg", "png", "pdf": the word of --plot-format and the file's extension.
const char* PictureFormatWord(PictureFormat format);
// The format a word names; false for any other word.
bool ReadPictureFormat(std::string_view word, PictureFormat& format);

// A PNG has this many pixels an inch; the SVG and PDF are in points.
constexpr double PngDotsPerInch = 150;

// The scene drawn by cairo on a canvas of its size: the file's bytes, empty
// if cairo failed. Titles and links are not drawn.
std::string SceneFile(const Scene& scene, PictureFormat format);
