// The values of the clock strip's hour, minute and second bars.
#pragma once

#include <string_view>

namespace tiravel {

struct ClockBars {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;

  friend bool operator==(const ClockBars&, const ClockBars&) = default;
};

// Reads the bars from the clock's text: a one-digit hour gets a "0" in front, then characters
// 1-2, 4-5 and 7-8 are the hours, minutes and seconds, so a 12-hour text gives its 12-hour
// value. Texts that do not have that shape (another separator, a mark before the time, too
// short, not digits) give the clock values passed in instead.
ClockBars ReadClockBars(std::u16string_view timeText, int hour, int minute, int second);

}  // namespace tiravel
