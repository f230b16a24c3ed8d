#include "music/SilentClock.h"

#include <algorithm>

namespace tiravel {

void SilentClock::Start(int64_t position, Clock::time_point now) {
  start_ = now;
  start_position_ = position;
}

int64_t SilentClock::Position(Clock::time_point now) const {
  const int64_t elapsed =
      std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::microseconds>(now - start_).count());
  const int64_t frames = elapsed * rate_ / 1000000;
  return std::min(length_, start_position_ + frames);
}

}  // namespace tiravel
