#include <gtest/gtest.h>

#include "platform/Cp1251.h"
#include "workspace/ClockStrip.h"

using namespace tiravel;

// The clock values passed in are 1, 2, 3 throughout, so a row that expects them shows that the
// text was not readable, and a row that expects anything else shows that the text was read.
TEST(ReadClockBars, FromTheTextOrFromTheClock) {
  struct Row {
    const char16_t* text;
    ClockBars bars;
  };
  const Row rows[] = {
      {u"0:00:00", {0, 0, 0}},
      {u"23:59:59", {23, 59, 59}},
      {u"10:00:00", {10, 0, 0}},
      {u"9:05:03", {9, 5, 3}},
      {u"09:05:03", {9, 5, 3}},
      {u"9:05:03 PM", {9, 5, 3}},  // 12-hour clock: the hour bar never fills
      {u"12:59:00 AM", {12, 59, 0}},
      {u"9.05.03", {1, 2, 3}},  // another separator
      {u"09.05.03", {1, 2, 3}},
      {u"AM 9:05:03", {1, 2, 3}},  // mark in front of the time
      {u"午後9:05:03", {1, 2, 3}},
      {u"9:05", {1, 2, 3}},  // too short
      {u"", {1, 2, 3}},
      {u":", {1, 2, 3}},
      {u"9:5:3", {1, 2, 3}},
      {u"9:0a:03", {1, 2, 3}},  // not digits
      {u"-9:05:03", {1, 2, 3}},
      {u"٩:٠٥:٠٣", {1, 2, 3}},  // digits other than 0-9
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ReadClockBars(row.text, 1, 2, 3), row.bars) << ToUtf8(row.text);
  }
}
