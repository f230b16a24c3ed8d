#include <gtest/gtest.h>

#include "biorhythm/CalendarDate.h"
#include "biorhythm/DaysSinceBirth.h"

using namespace tiravel;

namespace {

// An independent calendar: walks one day at a time with its own month table and leap rule.
CalendarDate NextDay(CalendarDate d) {
  const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (d.day < lengths[d.month - 1]) return {d.year, d.month, d.day + 1};
  if (d.month < 12) return {d.year, d.month + 1, 1};
  return {d.year + 1, 1, 1};
}

}  // namespace

TEST(CalendarDate, KnownWeekdays) {
  struct Row {
    CalendarDate date;
    int weekday;
  };
  const Row rows[] = {
      {{1970, 1, 1}, 3}, {{2024, 1, 1}, 0},  {{2000, 2, 29}, 1},  {{2007, 11, 29}, 3}, {{1899, 12, 30}, 5},
      {{1, 1, 1}, 0},    {{2024, 3, 13}, 2}, {{2023, 12, 31}, 6}, {{1600, 3, 1}, 2},   {{-1, 12, 31}, 4},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(DayOfWeek(row.date), row.weekday) << row.date.year << '-' << row.date.month << '-' << row.date.day;
  }
}

// From 1 January of the year -400 to 1 January 2400 one day at a time: the serial number,
// adding days, the weekday and the day count in both orders all agree with the walk. The range
// crosses the years 0, 1600, 1700, 1900, 2000 and 2100, where the century rules differ.
TEST(CalendarDate, AgreesWithADayByDayWalk) {
  const CalendarDate start{-400, 1, 1};
  const CalendarDate end{2400, 1, 1};
  const int64_t startSerial = SerialDay(start);
  const int startWeekday = DayOfWeek(start);
  const CalendarDate anchor{2007, 11, 29};
  const int64_t anchorSerial = SerialDay(anchor);
  int64_t n = 0;
  for (CalendarDate d = start; !(d == end); d = NextDay(d), ++n) {
    ASSERT_TRUE(IsValidDate(d));
    ASSERT_EQ(SerialDay(d), startSerial + n) << d.year << '-' << d.month << '-' << d.day;
    ASSERT_EQ(DateFromSerialDay(startSerial + n), d);
    ASSERT_EQ(DayOfWeek(d), (startWeekday + n) % 7);
    if (d.year >= 1000) {
      const int64_t distance = startSerial + n - anchorSerial;
      ASSERT_EQ(DaysSinceBirth(anchor, d), distance);
      ASSERT_EQ(DaysSinceBirth(d, anchor), -distance);
    }
  }
  EXPECT_EQ(n, 2800 / 400 * 146097);
  EXPECT_EQ(AddDays(start, n), end);
  EXPECT_EQ(AddDays(end, -n), start);
}

TEST(CalendarDate, InvalidDates) {
  EXPECT_FALSE(IsValidDate({2023, 2, 29}));
  EXPECT_TRUE(IsValidDate({2024, 2, 29}));
  EXPECT_FALSE(IsValidDate({1900, 2, 29}));
  EXPECT_TRUE(IsValidDate({2000, 2, 29}));
  EXPECT_FALSE(IsValidDate({2024, 13, 1}));
  EXPECT_FALSE(IsValidDate({2024, 0, 1}));
  EXPECT_FALSE(IsValidDate({2024, 4, 31}));
  EXPECT_FALSE(IsValidDate({2024, 4, 0}));
}
