// The four biorhythm cycles and the points of the five chart series.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tiravel {

// Half-cycles in days: physical, emotional, intellectual, intuitive.
inline constexpr std::array<double, 4> kHalfCycles = {11.5, 14.0, 16.5, 19.0};

// sin(x * pi / halfCycle); 0 and rising at x = 0, the birth date.
double BiorhythmValue(int32_t x, double halfCycle);

// The value of cycle 0..3 (kHalfCycles' order) on day x in whole percent, rounded half away from
// zero: what the chart's description and the command line's table tell.
int CyclePercent(int32_t x, std::size_t cycle);

struct ChartPoint {
  double x = 0;
  double y = 0;
  uint32_t rgb = 0;  // 0xRRGGBB
  std::u16string label;
};

inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kRed = 0xFF0000;
inline constexpr uint32_t kGreen = 0x008000;
inline constexpr uint32_t kBlue = 0x0000FF;
inline constexpr uint32_t kFuchsia = 0xFF00FF;

// Series 0 is the zero line over dayCount - span .. dayCount + span, ended by a fuchsia stroke
// through (last, 1.1) and (last, -1.1) that fixes the vertical range; series 1..4 are the cycles
// whose `shown` flag is set (empty otherwise).
std::array<std::vector<ChartPoint>, 5> ComputeSeries(int32_t dayCount, int span, std::array<bool, 4> shown);

// The chart in words for a screen reader: the chosen day's count and the value of every shown
// cycle on it in whole percent, "День 12345: Физический: 87 %, Эмоциональный: −43 %".
std::u16string ChartDescription(int32_t dayCount, std::array<bool, 4> shown);

}  // namespace tiravel
