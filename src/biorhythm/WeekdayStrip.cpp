#include "biorhythm/WeekdayStrip.h"

#include <cmath>
#include <string>

namespace tiravel {

namespace {

int Truncated(double value) { return static_cast<int>(std::trunc(value)); }

std::u16string DayNumber(CalendarDate date) {
  const std::string digits = std::to_string(date.day);
  return std::u16string(digits.begin(), digits.end());
}

void AddDay(StripLayout& layout, CalendarDate date, int left, int numberTop, int nameTop) {
  layout.texts.push_back({left, numberTop, DayNumber(date)});
  layout.texts.push_back({left, nameTop, WeekdayName(DayOfWeek(date))});
}

}  // namespace

std::u16string WeekdayName(int dayOfWeek) {
  static const char16_t* const kNames[7] = {u"пн", u"вт", u"ср", u"чт", u"пт", u"сб", u"вс"};
  return dayOfWeek >= 0 && dayOfWeek < 7 ? kNames[dayOfWeek] : u"";
}

// Exact divisions truncated toward zero, so that small or odd sizes round as the chart does.
StripLayout LayoutWeekdayStrip(int width, int height, CalendarDate chosen, int span) {
  StripLayout layout;
  const int cx = Truncated(width / 2.0);
  layout.barLeft = cx + 1;
  layout.barTop = 0;
  layout.barRight = cx + 3;
  layout.barBottom = height - 30;
  if (span < 1) span = 1;
  const int step = Truncated((width / 2.0 - 17) / span);
  const int numberTop = Truncated(height / 2.0 - 26);
  const int nameTop = Truncated(height / 2.0 - 6);
  for (int i = 0; i <= span; ++i) {
    AddDay(layout, AddDays(chosen, i), cx + step * i - 1, numberTop, nameTop);
    if (i != 0) AddDay(layout, AddDays(chosen, -i), cx - step * i - 3, numberTop, nameTop);
  }
  return layout;
}

}  // namespace tiravel
