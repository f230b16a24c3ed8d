#include "shell/RegionFromBitmap.h"

namespace tiravel {

std::vector<PixelRun> RegionFromBitmap(int width, int height, const uint32_t* pixels, int stride) {
  std::vector<PixelRun> runs;
  if (width <= 0 || height <= 0) return runs;
  constexpr uint32_t kColour = 0x00FFFFFF;
  const uint32_t transparent = pixels[0] & kColour;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    int start = -1;
    for (int x = 0; x < width; ++x) {
      const bool drawn = (row[x] & kColour) != transparent;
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

}  // namespace tiravel
