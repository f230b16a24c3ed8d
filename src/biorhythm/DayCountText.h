// The captions that tell a count of days: the word for "day" that agrees with the count, the
// biorhythm page's sentence and the name page's age.
#pragma once

#include <cstdint>
#include <string>

namespace tiravel {

// Chosen by |count| mod 100: 1, 21 … 91 take "день"; 2–4, 22–24 … 92–94 take "дня"; the rest "дней".
const char16_t* DayWord(int32_t count);

// "Прошло <count> <день|дня|дней> с момента рождения"; the word follows |count|.
std::u16string DaysSinceBirthText(int32_t count);

// "Возраст <count> <день|дня|дней>", the sign kept.
std::u16string AgeCaption(int32_t dayCount);

}  // namespace tiravel
