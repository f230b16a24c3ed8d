#include <gtest/gtest.h>

#include "shell/GreetingScroll.h"
#include "shell/SplashFade.h"

using namespace tiravel;

TEST(SplashFade, ScheduleStepByStep) {
  FadeState state;
  for (int n = 1; n <= 50; ++n) {
    ASSERT_FALSE(state.done) << n;
    state = NextFadeStep(state);
    EXPECT_EQ(state.launcherAlpha, 5 * n);
    EXPECT_EQ(state.barPosition, 5 * n);
    EXPECT_EQ(state.splashAlpha, n <= 30 ? 255 : 255 - 3 * (n - 30)) << n;
    EXPECT_EQ(state.done, n == 50);
  }
  EXPECT_EQ(state.launcherAlpha, 250);
  EXPECT_EQ(state.splashAlpha, 195);
}
TEST(GreetingScroll, FirstPassFrom268LaterPassesFrom281) {
  const int height = 13 * 4;
  int top = 268;
  int steps = 0;
  while (top != 281) {
    top = NextGreetingTop(top, height, 281);
    ++steps;
  }
  EXPECT_EQ(steps, 268 + height);
  steps = 0;
  do {
    top = NextGreetingTop(top, height, 281);
    ++steps;
  } while (top != 281);
  EXPECT_EQ(steps, 281 + height);
}
