#include "workspace/ClockStrip.h"

#include <string>

namespace tiravel {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool TwoDigits(std::u16string_view text, std::size_t at) { return IsDigit(text[at]) && IsDigit(text[at + 1]); }

int TwoDigitValue(std::u16string_view text, std::size_t at) { return (text[at] - u'0') * 10 + (text[at + 1] - u'0'); }

}  // namespace

ClockBars ReadClockBars(std::u16string_view timeText, int hour, int minute, int second) {
  std::u16string text(timeText);
  if (text.size() >= 2 && text[1] == u':') text.insert(text.begin(), u'0');
  const bool readable = text.size() >= 8 && text[2] == u':' && text[5] == u':' && TwoDigits(text, 0) &&
                        TwoDigits(text, 3) && TwoDigits(text, 6);
  if (!readable) return {hour, minute, second};
  return {TwoDigitValue(text, 0), TwoDigitValue(text, 3), TwoDigitValue(text, 6)};
}

}  // namespace tiravel
