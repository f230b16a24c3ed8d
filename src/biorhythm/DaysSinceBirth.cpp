#include "biorhythm/DaysSinceBirth.h"

#include <string>

#include "platform/DayWord.h"

namespace tiravel {

int32_t DaysSinceBirth(CalendarDate birth, CalendarDate chosen) {
  return static_cast<int32_t>(SerialDay(chosen) - SerialDay(birth));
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

}  // namespace tiravel
