// The PNG file of a picture's pixels, written with libpng at a fast level:
// the pixels exactly as drawn, in fewer instructions than cairo's own writer.
#pragma once
#include <cstdint>
#include <string>

// The pixels as cairo's RGB24 image holds them: one 32-bit word a pixel,
// 0x00RRGGBB read in the machine's own byte order, `width` by `height`,
// each row `stride` bytes after the one above.
struct RgbPixels {
  const unsigned char* data = nullptr;
  int width = 0, height = 0;
  int stride = 0;
};

// The PNG file of the pixels: 8 bits a channel, red, green and blue, no
// interlace, a white background chunk (as cairo writes one), compressed at
// zlib's fastest level without a row filter. Empty if libpng fails.
std::string PngFileOf(const RgbPixels& pixels);
