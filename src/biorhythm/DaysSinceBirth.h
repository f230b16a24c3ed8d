// The day count from the birth date to the chosen day (its captions: DayCountText.h).
#pragma once

#include <cstdint>

#include "biorhythm/CalendarDate.h"

namespace tiravel {

// Negative when the chosen day lies before the birth date; nothing is clamped.
int32_t DaysSinceBirth(CalendarDate birth, CalendarDate chosen);

}  // namespace tiravel
