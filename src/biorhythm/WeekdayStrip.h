// Where the day numbers, weekday names and the chosen-day bar go over the biorhythm chart.
#pragma once

#include <string>
#include <vector>

#include "biorhythm/CalendarDate.h"

namespace tiravel {

struct StripText {
  int left = 0;
  int top = 0;
  std::u16string text;
};

struct StripLayout {
  int barLeft = 0, barTop = 0, barRight = 0, barBottom = 0;  // right and bottom exclusive
  std::vector<StripText> texts;                              // in drawing order
};

// "пн" .. "вс" for DayOfWeek 0..6.
std::u16string WeekdayName(int dayOfWeek);

// Layout for a strip of width x height pixels showing chosen - span .. chosen + span.
// The days spread evenly from the centre: the chosen day just left of the bar, the following
// days to the right, the preceding days to the left; each day gives its number, then its name.
StripLayout LayoutWeekdayStrip(int width, int height, CalendarDate chosen, int span);

}  // namespace tiravel
