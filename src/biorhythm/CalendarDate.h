// Dates of the proleptic Gregorian calendar and whole-day arithmetic on them.
#pragma once

#include <cstdint>

namespace tiravel {

struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..DaysInMonth

  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(CalendarDate date);

// Days counted continuously through the calendar; 1 January 1970 is day 0.
int64_t SerialDay(CalendarDate date);
CalendarDate DateFromSerialDay(int64_t serial);

CalendarDate AddDays(CalendarDate date, int64_t days);

// Monday = 0, Tuesday = 1, ... Sunday = 6.
int DayOfWeek(CalendarDate date);

}  // namespace tiravel
