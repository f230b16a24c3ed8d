#include "biorhythm/BiorhythmCurves.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace tiravel {

double BiorhythmValue(int32_t x, double halfCycle) {
  // Product first, then the quotient: another order rounds differently in the last bits.
  return std::sin((static_cast<double>(x) * std::numbers::pi) / halfCycle);
}

int CyclePercent(int32_t x, std::size_t cycle) {
  return static_cast<int>(std::llround(BiorhythmValue(x, kHalfCycles[cycle]) * 100));
}

std::array<std::vector<ChartPoint>, 5> ComputeSeries(int32_t dayCount, int span, std::array<bool, 4> shown) {
  static constexpr std::array<uint32_t, 4> kCycleColours = {kRed, kGreen, kBlue, kFuchsia};
  std::array<std::vector<ChartPoint>, 5> series;
  const int32_t last = dayCount + span;
  for (int offset = -span; offset <= span; ++offset) {
    const int32_t x = dayCount + offset;
    series[0].push_back({double(x), 0.0, kBlack, u" "});
    for (std::size_t cycle = 0; cycle < 4; ++cycle) {
      if (shown[cycle]) {
        series[cycle + 1].push_back({double(x), BiorhythmValue(x, kHalfCycles[cycle]), kCycleColours[cycle], u" "});
      }
    }
  }
  series[0].push_back({double(last), 1.1, kFuchsia, u" "});
  series[0].push_back({double(last), -1.1, kFuchsia, u" "});
  return series;
}

namespace {

// Negative numbers take the typographic minus sign (U+2212), as printed Russian text does.
std::u16string SignedNumber(long long value) {
  std::u16string text;
  if (value < 0) text += u'\u2212';
  for (char digit : std::to_string(value < 0 ? -value : value)) text += static_cast<char16_t>(digit);
  return text;
}

}  // namespace

std::u16string ChartDescription(int32_t dayCount, std::array<bool, 4> shown) {
  static constexpr std::array<std::u16string_view, 4> kCycleNames = {u"Физический", u"Эмоциональный",
                                                                     u"Интеллектуальный", u"Интуитивный"};
  std::u16string text = u"День " + SignedNumber(dayCount) + u": ";
  bool first = true;
  for (std::size_t cycle = 0; cycle < 4; ++cycle) {
    if (!shown[cycle]) continue;
    if (!first) text += u", ";
    first = false;
    const long long percent = CyclePercent(dayCount, cycle);
    // A no-break space between the number and the percent sign, as Russian typesetting has it.
    text += std::u16string(kCycleNames[cycle]) + u": " + SignedNumber(percent) + u"\u00A0%";
  }
  if (first) text += u"кривые не выбраны";
  return text;
}

}  // namespace tiravel
