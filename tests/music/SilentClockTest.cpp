// The position that silent playback reports: worked out from the start point and the time asked
// about, in the file's own frames, and never past the length.
#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>

#include "music/SilentClock.h"

namespace tiravel {
namespace {

using namespace std::chrono_literals;

TEST(SilentClock, CountsFramesFromItsStartUpToTheLength) {
  const SilentClock::Clock::time_point start{1000s};
  const struct {
    long rate;
    int64_t length;
    int64_t from;
    SilentClock::Clock::duration after;
    int64_t expected;
  } cases[] = {
      {44100, 100000, 0, 0s, 0},
      {44100, 100000, 0, 500ms, 22050},
      {44100, 100000, 0, 10ms, 441},
      {22050, 100000, 0, 1s, 22050},     // the file's own rate
      {44100, 100000, 0, 22675us, 999},  // part of a frame is not yet a frame
      {44100, 100000, 50000, 1s, 94100},
      {44100, 100000, 50000, 2s, 100000},  // stops at the length
      {44100, 100000, 100000, 1s, 100000},
      {44100, 100000, 3000, -1s, 3000},  // asked about a time before the start
      {48000, int64_t{1} << 40, 0, 10h, int64_t{48000} * 36000},
  };
  for (const auto& c : cases) {
    SilentClock clock(c.rate, c.length);
    clock.Start(c.from, start);
    EXPECT_EQ(clock.Position(start + c.after), c.expected)
        << c.rate << " Hz from " << c.from << " after " << c.after.count();
  }
}

TEST(SilentClock, StartingAgainCountsFromTheNewPoint) {
  const SilentClock::Clock::time_point t0{50s};
  SilentClock clock(44100, 1000000);
  clock.Start(0, t0);
  EXPECT_EQ(clock.Position(t0 + 1s), 44100);
  clock.Start(1000, t0 + 5s);
  EXPECT_EQ(clock.Position(t0 + 5s), 1000);
  EXPECT_EQ(clock.Position(t0 + 6s), 45100);
}

}  // namespace
}  // namespace tiravel
