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

// Takes the launcher off the screen while a window opened from the menu is shown; that window's
// close picture brings it back.
void HideLauncher();

// Set when the session ends: the launcher then closes without the exit question.
void SetSessionEnding();
bool SessionEnding();

}  // namespace tiravel
