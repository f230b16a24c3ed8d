#include "platform/RegionFromBitmap.h"

#include <cstddef>

namespace tiravel {

namespace {

// `colour(row, x)` gives the 24-bit colour of column x on a row; `rowAt(y)` the row.
template <typename RowAt, typename Colour>
std::vector<PixelRun> Runs(int width, int height, RowAt rowAt, Colour colour) {
  std::vector<PixelRun> runs;
  if (width <= 0 || height <= 0) return runs;
  const uint32_t transparent = colour(rowAt(0), 0);
  for (int y = 0; y < height; ++y) {
    const auto row = rowAt(y);
    int start = -1;
    for (int x = 0; x < width; ++x) {
      const bool drawn = colour(row, x) != transparent;
      if (start < 0 && drawn) {
        start = x;
      } else if (start >= 0 && !drawn) {
        runs.push_back({start, y, x});
        start = -1;
      }
    }
    if (start >= 0) runs.push_back({start, y, width});
  }
  return runs;
}

}  // namespace

std::vector<PixelRun> RegionFromBitmap(int width, int height, const uint32_t* pixels, int stride) {
  return Runs(
      width, height, [&](int y) { return pixels + static_cast<std::ptrdiff_t>(y) * stride; },
      [](const uint32_t* row, int x) { return row[x] & 0x00FFFFFFu; });
}

std::vector<PixelRun> RegionFromBitmap24(int width, int height, const uint8_t* bytes, std::ptrdiff_t bytesPerLine) {
  return Runs(
      width, height, [&](int y) { return bytes + y * bytesPerLine; },
      [](const uint8_t* row, int x) {
        const uint8_t* pixel = row + static_cast<std::ptrdiff_t>(x) * 3;
        return uint32_t(pixel[0]) | uint32_t(pixel[1]) << 8 | uint32_t(pixel[2]) << 16;
      });
}

}  // namespace tiravel
