#include "biorhythm/BiorhythmCurves.h"

#include <cmath>
#include <numbers>

namespace tiravel {

double BiorhythmValue(int32_t x, double halfCycle) {
  // Product first, then the quotient: another order rounds differently in the last bits.
  return std::sin((static_cast<double>(x) * std::numbers::pi) / halfCycle);
}

std::array<std::vector<ChartPoint>, 5> ComputeSeries(int32_t dayCount, int span,
                                                     std::array<bool, 4> shown) {
  static constexpr std::array<uint32_t, 4> kCycleColours = {kRed, kGreen, kBlue, kFuchsia};
  std::array<std::vector<ChartPoint>, 5> series;
  const int32_t last = dayCount + span;
  for (int offset = -span; offset <= span; ++offset) {
    const int32_t x = dayCount + offset;
    series[0].push_back({double(x), 0.0, kBlack, u" "});
    for (std::size_t cycle = 0; cycle < 4; ++cycle) {
      if (shown[cycle]) {
        series[cycle + 1].push_back(
            {double(x), BiorhythmValue(x, kHalfCycles[cycle]), kCycleColours[cycle], u" "});
      }
    }
  }
  series[0].push_back({double(last), 1.1, kFuchsia, u" "});
  series[0].push_back({double(last), -1.1, kFuchsia, u" "});
  return series;
}

}  // namespace tiravel
