// The six windows, one program-wide instance each, created at start-up in this order:
// Form4 (splash, the main window), Form1 (launcher), Form2 (menu), Form3 (workspace),
// Form5 (about), Form6 (settings). They live until the program ends.
#pragma once

namespace tiravel {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;

// Creates the task-bar entry's window, then the six windows in their order, each running its creation handler (a failure is shown
// and creation goes on with the next window); the reverse destroys them.
void CreateWindowSet();
void DestroyWindowSet();

// Drag state that the launcher and the workspace share.
struct DragState;
DragState& LauncherDragState();

// The whole program goes to its one task-bar entry; restoring it brings back the windows that were shown.
void MinimizeApplication();
// The launcher back in its normal (not minimised) state, shown.
void RestoreLauncher();
// The launcher minimised (opening a window from the menu).
void MinimizeLauncher();

}  // namespace tiravel

namespace tiravel {
// Set when the session ends: the launcher then closes without the exit question.
void SetSessionEnding();
bool SessionEnding();
}  // namespace tiravel
