#include "platform/ProgramActions.h"

#include <utility>

namespace tiravel {

namespace {

ProgramActions& Installed() {
  static ProgramActions actions;
  return actions;
}

}  // namespace

void InstallProgramActions(ProgramActions actions) { Installed() = std::move(actions); }

void MinimiseApplication() {
  if (Installed().minimiseProgram) Installed().minimiseProgram();
}

void RestoreLauncher() {
  if (Installed().restoreLauncher) Installed().restoreLauncher();
}

}  // namespace tiravel
