// A window's shape from its background bitmap: the pixels of pixel (0, 0)'s colour are cut away.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tiravel {

// One row's run of drawn pixels: columns [left, right) on row `top`, one pixel high.
struct PixelRun {
  int left;
  int top;
  int right;
  bool operator==(const PixelRun&) const = default;
};

// `pixels` holds `height` rows of `stride` 32-bit pixels; only the low 24 bits (the colour) count.
// Runs come row by row, left to right. No run at all means "no region": the window stays a rectangle.
std::vector<PixelRun> RegionFromBitmap(int width, int height, const uint32_t* pixels, int stride);

// The same for packed 24-bit pixels: `bytes` holds `height` rows of `bytesPerLine` bytes, three
// bytes a pixel (the order of the three does not matter: colours are only compared).
std::vector<PixelRun> RegionFromBitmap24(int width, int height, const uint8_t* bytes, std::ptrdiff_t bytesPerLine);

// The same for a strip of `rows` rows of a larger bitmap, the first of them the bitmap's row
// `firstRow`: the colour cut away is the bitmap's first pixel's (FirstPixel24 of its first row),
// and the runs are numbered as rows of the whole bitmap.
uint32_t FirstPixel24(const uint8_t* bytes);
std::vector<PixelRun> RegionFromRows24(int width, int rows, const uint8_t* bytes, std::ptrdiff_t bytesPerLine,
                                       uint32_t transparent, int firstRow);

}  // namespace tiravel
