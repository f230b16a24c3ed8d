// The day count from the birth date to the chosen day and the sentence that tells it.
#pragma once

#include <cstdint>
#include <string>

#include "biorhythm/CalendarDate.h"

namespace tiravel {

// Negative when the chosen day lies before the birth date; nothing is clamped.
int32_t DaysSinceBirth(CalendarDate birth, CalendarDate chosen);

// "Прошло <count> <день|дня|дней> с момента рождения"; the word follows |count|.
std::u16string DaysSinceBirthText(int32_t count);

}  // namespace tiravel
