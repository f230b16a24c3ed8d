// Where a melody would be if it were playing, for when there is no sound output to count it.
#pragma once

#include <chrono>
#include <cstdint>

namespace tiravel {

// The position runs on from where it was started, `rate` frames a second, and stops at `length`.
// It is worked out from the start point and the time asked about; asking changes nothing.
class SilentClock {
 public:
  using Clock = std::chrono::steady_clock;

  SilentClock() = default;
  SilentClock(long rate, int64_t length) : rate_(rate), length_(length) {}

  // Counts on from `position` as of `now`.
  void Start(int64_t position, Clock::time_point now = Clock::now());
  // The position at `now` (not before the start), at most the length.
  int64_t Position(Clock::time_point now = Clock::now()) const;

 private:
  long rate_ = 0;
  int64_t length_ = 0;
  Clock::time_point start_{};
  int64_t start_position_ = 0;
};

}  // namespace tiravel
