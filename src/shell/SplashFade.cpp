#include "shell/SplashFade.h"

namespace tiravel {

FadeState NextFadeStep(FadeState state) {
  state.barPosition += 5;
  state.launcherAlpha = static_cast<uint8_t>(state.launcherAlpha + 5);
  if (state.launcherAlpha > 150) state.splashAlpha = static_cast<uint8_t>(state.splashAlpha - 3);
  if (state.launcherAlpha >= 250) state.done = true;
  return state;
}

}  // namespace tiravel
