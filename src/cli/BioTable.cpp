#include "cli/BioTable.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "biorhythm/BiorhythmCurves.h"
#include "biorhythm/DayCountText.h"
#include "biorhythm/DaysSinceBirth.h"

namespace tiravel::cli {
namespace {

// A run of digits of the given lengths, as a number.
std::optional<int> Number(std::string_view text, std::size_t minDigits, std::size_t maxDigits) {
  if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<CalendarDate> Checked(std::optional<int> year, std::optional<int> month, std::optional<int> day) {
  if (!year || !month || !day) return std::nullopt;
  const CalendarDate date{*year, *month, *day};
  if (!IsValidDate(date)) return std::nullopt;
  return date;
}

}  // namespace

std::optional<CalendarDate> ParseDate(std::string_view text) {
  if (text.find_first_not_of("0123456789.-") != std::string_view::npos) return std::nullopt;
  const std::size_t dot1 = text.find('.');
  if (dot1 != std::string_view::npos) {
    const std::size_t dot2 = text.find('.', dot1 + 1);
    if (dot2 == std::string_view::npos || text.find('-') != std::string_view::npos) return std::nullopt;
    return Checked(Number(text.substr(dot2 + 1), 4, 4), Number(text.substr(dot1 + 1, dot2 - dot1 - 1), 1, 2),
                   Number(text.substr(0, dot1), 1, 2));
  }
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  return Checked(Number(text.substr(0, 4), 4, 4), Number(text.substr(5, 2), 2, 2), Number(text.substr(8, 2), 2, 2));
}

bool IsWithinPickerRange(CalendarDate date) {
  return SerialDay(date) >= SerialDay(kFirstDate) && SerialDay(date) <= SerialDay(kLastDate);
}

std::string PageDate(CalendarDate date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
  return text;
}

std::string IsoDate(CalendarDate date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

bool IsCriticalDay(int32_t dayCount, std::size_t cycle) {
  // The zeros lie at k * period / 2: in half-days, at the multiples of the period. Day x covers
  // the half-days 2x and 2x + 1.
  const auto period = static_cast<int64_t>(std::llround(2 * kHalfCycles[cycle]));
  const int64_t halfDays = (2 * static_cast<int64_t>(dayCount)) % period;
  const int64_t phase = halfDays < 0 ? halfDays + period : halfDays;
  return phase == 0 || phase == period - 1;
}

BioTable MakeBioTable(CalendarDate birth, CalendarDate chosen, int span) {
  BioTable table;
  table.birth = birth;
  table.chosen = chosen;
  table.span = span;
  table.dayCount = DaysSinceBirth(birth, chosen);
  table.sentence = DaysSinceBirthText(table.dayCount);
  for (int offset = -span; offset <= span; ++offset) {
    BioDay day;
    day.date = AddDays(chosen, offset);
    day.dayCount = DaysSinceBirth(birth, day.date);
    for (std::size_t cycle = 0; cycle < 4; ++cycle) {
      day.percent[cycle] = CyclePercent(day.dayCount, cycle);
      day.critical[cycle] = IsCriticalDay(day.dayCount, cycle);
    }
    table.days.push_back(day);
  }
  return table;
}

}  // namespace tiravel::cli
