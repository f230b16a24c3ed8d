// The biorhythm table of the command line: the days of the span around the chosen day, each with
// the four cycles in whole percent and the cycles that cross zero before the next day.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "biorhythm/CalendarDate.h"

namespace tiravel::cli {

// The dates the page's pickers can hold.
inline constexpr CalendarDate kFirstDate{1753, 1, 1};
inline constexpr CalendarDate kLastDate{9999, 12, 31};

// "29.11.2007" (the page's format, day and month of one or two digits) or ISO "2007-11-29".
// Nothing for any other text or a day the calendar does not have.
std::optional<CalendarDate> ParseDate(std::string_view text);
bool IsWithinPickerRange(CalendarDate date);

std::string PageDate(CalendarDate date);  // 05.12.2026
std::string IsoDate(CalendarDate date);   // 2026-12-05

// A cycle crosses zero at every multiple of its half-cycle. Day x is critical for the cycle when
// such a crossing falls on x itself or after it but before day x + 1: the zero at a whole day
// marks that day, a zero half-way between two days marks the first of them. Exact: the crossings
// are worked out in whole half-days, not from the rounded sine.
bool IsCriticalDay(int32_t dayCount, std::size_t cycle);

struct BioDay {
  CalendarDate date;
  int32_t dayCount = 0;
  std::array<int, 4> percent{};  // physical, emotional, intellectual, intuitive
  std::array<bool, 4> critical{};
};

struct BioTable {
  CalendarDate birth;
  CalendarDate chosen;
  int span = 0;
  int32_t dayCount = 0;      // of the chosen day
  std::u16string sentence;   // the page's "Прошло …" sentence
  std::vector<BioDay> days;  // chosen - span .. chosen + span
};

BioTable MakeBioTable(CalendarDate birth, CalendarDate chosen, int span);

}  // namespace tiravel::cli
