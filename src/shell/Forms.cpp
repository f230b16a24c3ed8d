#include "shell/Forms.h"

#include "shell/Unit1.h"

namespace tiravel {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;

void HideLauncher() { Form1->hide(); }

namespace {
bool g_sessionEnding = false;
}
void SetSessionEnding() { g_sessionEnding = true; }
bool SessionEnding() { return g_sessionEnding; }

}  // namespace tiravel
