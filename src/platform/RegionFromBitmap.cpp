#include "platform/RegionFromBitmap.h"

#include <cstddef>
#include <optional>

namespace tiravel {

namespace {

// `colour(row, x)` gives the 24-bit colour of column x on a row; `rowAt(y)` the row.
template <typename RowAt, typename Colour>
std::vector<PixelRun> Runs(int width, int height, RowAt rowAt, Colour colour, std::optional<uint32_t> cutAway = {},
                           int firstRow = 0) {
  std::vector<PixelRun> runs;
  if (width <= 0 || height <= 0) return runs;
  const uint32_t transparent = cutAway ? *cutAway : colour(rowAt(0), 0);
  for (int y = 0; y < height; ++y) {
    const auto row = rowAt(y);
    int start = -1;
    for (int x = 0; x < width; ++x) {
      const bool drawn = colour(row, x) != transparent;
      if (start < 0 && drawn) {
        start = x;
      } else if (start >= 0 && !drawn) {
        runs.push_back({start, firstRow + y, x});
        start = -1;
      }
    }
    if (start >= 0) runs.push_back({start, firstRow + y, width});
  }
  return runs;
}

}  // namespace

std::vector<PixelRun> RegionFromBitmap(int width, int height, const uint32_t* pixels, int stride) {
  return Runs(
      width, height, [&](int y) { return pixels + static_cast<std::ptrdiff_t>(y) * stride; },
      [](const uint32_t* row, int x) { return row[x] & 0x00FFFFFFu; });
}

namespace {

uint32_t Colour24(const uint8_t* row, int x) {
  const uint8_t* pixel = row + static_cast<std::ptrdiff_t>(x) * 3;
  return uint32_t(pixel[0]) | uint32_t(pixel[1]) << 8 | uint32_t(pixel[2]) << 16;
}

}  // namespace

std::vector<PixelRun> RegionFromBitmap24(int width, int height, const uint8_t* bytes, std::ptrdiff_t bytesPerLine) {
  return Runs(
      width, height, [&](int y) { return bytes + y * bytesPerLine; }, Colour24);
}

uint32_t FirstPixel24(const uint8_t* bytes) { return Colour24(bytes, 0); }

std::vector<PixelRun> RegionFromRows24(int width, int rows, const uint8_t* bytes, std::ptrdiff_t bytesPerLine,
                                       uint32_t transparent, int firstRow) {
  return Runs(
      width, rows, [&](int y) { return bytes + y * bytesPerLine; }, Colour24, transparent, firstRow);
}

}  // namespace tiravel
