#include "biorhythm/DaysSinceBirth.h"

#include <string>

namespace tiravel {

int32_t DaysSinceBirth(CalendarDate birth, CalendarDate chosen) {
  return static_cast<int32_t>(SerialDay(chosen) - SerialDay(birth));
}

}  // namespace tiravel
