// The Russian word for "day" that agrees with a count: день, дня or дней.
#pragma once

#include <cstdint>

namespace tiravel {

// Chosen by |count| mod 100: 1, 21 … 91 take "день"; 2–4, 22–24 … 92–94 take "дня"; the rest "дней".
const char16_t* DayWord(int32_t count);

}  // namespace tiravel
