#include "platform/ProgramActions.h"

#include <utility>

#include "platform/Skin.h"

namespace tiravel {

namespace {

ProgramActions& Installed() {
  static ProgramActions actions;
  return actions;
}

}  // namespace

void InstallProgramActions(ProgramActions actions) { Installed() = std::move(actions); }

void MinimizeApplication() {
  if (Installed().minimizeProgram) Installed().minimizeProgram();
}

void RestoreLauncher() {
  if (Installed().restoreLauncher) Installed().restoreLauncher();
}

DragState& LauncherDragState() {
  static DragState state;
  return state;
}

}  // namespace tiravel
