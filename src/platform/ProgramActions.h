// What any window may ask of the program as a whole. The window set installs the actions when it
// is created; until then, and for a window made on its own, they do nothing.
#pragma once

#include <functional>

namespace tiravel {

struct ProgramActions {
  std::function<void()> restoreLauncher;  // the launcher back in its normal state, shown
  std::function<void()> minimiseProgram;  // every shown window into the program's one task-bar entry
};

void InstallProgramActions(ProgramActions actions);

// The whole program goes to its one task-bar entry; restoring it brings back the windows that were shown.
void MinimiseApplication();
// The launcher back in its normal (not minimised) state, shown.
void RestoreLauncher();

}  // namespace tiravel
