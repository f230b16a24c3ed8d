#include "platform/DayWord.h"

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

}  // namespace tiravel
