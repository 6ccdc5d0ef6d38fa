// The PNG file of a picture's pixels through libpng: each row taken out of
// cairo's pixel words and compressed at zlib's fastest level.
#include "drawing/png_file.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace {
// Cairo's default writer takes all five row filters and zlib's default level,
// and spends nearly all of a picture's time there. A picture of flat colours
// and thin lines compresses nearly as well without a filter, at the fastest
// level, several times faster.
constexpr int CompressionLevel = 1;
constexpr int RowFilter = PNG_FILTER_NONE;

void AppendToFile(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void NothingToFlush(png_structp) {}

// A failure ends the file (the caller says that the picture could not be
// drawn); a warning, of nothing this writer asks for, is not shown.
[[noreturn]] void Failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void NoWarning(png_structp, png_const_charp) {}

// The red, green and blue bytes of one row of pixel words.
void RowBytes(const RgbPixels& pixels, int y, std::vector<unsigned char>& row) {
  const auto* words = reinterpret_cast<const std::uint32_t*>(pixels.data + static_cast<std::size_t>(y) * pixels.stride);
  unsigned char* out = row.data();
  for (int x = 0; x < pixels.width; ++x) {
    const std::uint32_t word = words[x];
    *out++ = static_cast<unsigned char>(word >> 16);
    *out++ = static_cast<unsigned char>(word >> 8);
    *out++ = static_cast<unsigned char>(word);
  }
}

// libpng reports a failure by a jump back to the setjmp here; nothing
// between them has a destructor to skip. False after a failure.
bool WriteRows(png_structp png, png_infop info, const RgbPixels& pixels, std::vector<unsigned char>& row,
               std::string& file) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &file, AppendToFile, NothingToFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width), static_cast<png_uint_32>(pixels.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color_16 white{};
  white.red = white.green = white.blue = white.gray = 255;
  png_set_bKGD(png, info, &white);
  png_set_compression_level(png, CompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, RowFilter);
  png_write_info(png, info);
  for (int y = 0; y < pixels.height; ++y) {
    RowBytes(pixels, y, row);
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  return true;
}
}  // namespace

std::string PngFileOf(const RgbPixels& pixels) {
  std::string file;
  if (pixels.data == nullptr || pixels.width <= 0 || pixels.height <= 0) return file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Failed, NoWarning);
  if (png == nullptr) return file;
  png_infop info = png_create_info_struct(png);
  std::vector<unsigned char> row(static_cast<std::size_t>(pixels.width) * 3);
  const bool written = info != nullptr && WriteRows(png, info, pixels, row, file);
  png_destroy_write_struct(&png, &info);
  if (!written) file.clear();
  return file;
}
