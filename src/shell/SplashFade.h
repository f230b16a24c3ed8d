// The splash's fade schedule: every 10 ms step raises the launcher's alpha by 5 and, once it is
// past 150, lowers the splash's by 3; the fade ends when the launcher reaches 250.
#pragma once

#include <cstdint>

namespace tiravel {

struct FadeState {
  uint8_t launcherAlpha = 0;
  uint8_t splashAlpha = 255;
  int barPosition = 0;
  bool done = false;
};

// One timer step (8-bit arithmetic on the alphas, as the window system stores them).
FadeState NextFadeStep(FadeState state);

}  // namespace tiravel
