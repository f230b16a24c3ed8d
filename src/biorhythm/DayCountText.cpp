#include "biorhythm/DayCountText.h"

namespace tiravel {

const char16_t* DayWord(int32_t count) {
  const int64_t k = (count < 0 ? -static_cast<int64_t>(count) : count) % 100;
  if (k >= 11 && k <= 14) return u"дней";
  switch (k % 10) {
    case 1:
      return u"день";
    case 2:
    case 3:
    case 4:
      return u"дня";
    default:
      return u"дней";
  }
}

std::u16string DaysSinceBirthText(int32_t count) {
  const std::string digits = std::to_string(count);
  std::u16string text = u"Прошло ";
  text.append(digits.begin(), digits.end());
  text += u' ';
  text += DayWord(count);
  text += u" с момента рождения";
  return text;
}

std::u16string AgeCaption(int32_t dayCount) {
  const std::string digits = std::to_string(dayCount);
  return u"Возраст " + std::u16string(digits.begin(), digits.end()) + u" " + DayWord(dayCount);
}

}  // namespace tiravel
