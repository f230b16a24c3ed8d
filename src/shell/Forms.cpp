// The window set, the shared launcher drag state, and minimising the whole program.
#include "shell/Forms.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/Handler.h"
#include "shell/AppWindow.h"
#include "shell/Skin.h"
#include "shell/Unit1.h"
#include "shell/Unit2.h"
#include "shell/Unit4.h"
#include "shell/Unit5.h"
#include "music/Unit6.h"
#include "workspace/Unit3.h"

namespace tiravel {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;

namespace {

template <class Form>
Form* CreateForm() {
  Form* form = new Form;
  RunHandler([form] { form->FormCreate(); });
  return form;
}

}  // namespace

void CreateWindowSet() {
  LauncherDragState().Reset();
  CreateAppWindow();
  Form4 = CreateForm<TForm4>();
  Form1 = CreateForm<TForm1>();
  Form2 = CreateForm<TForm2>();
  Form3 = CreateForm<TForm3>();
  Form5 = CreateForm<TForm5>();
  Form6 = CreateForm<TForm6>();
}

void DestroyWindowSet() {
  delete Form6;
  delete Form5;
  delete Form3;
  delete Form2;
  delete Form1;
  delete Form4;
  DestroyAppWindow();
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
  Form4 = nullptr;
  Form5 = nullptr;
  Form6 = nullptr;
}

DragState& LauncherDragState() {
  static DragState state;
  return state;
}

void MinimizeApplication() { AppWindow->MinimizeProgram(); }

void RestoreLauncher() {
  Form1->setWindowState(Form1->windowState() & ~Qt::WindowMinimized);
  Form1->show();
  Form1->raise();
  Form1->activateWindow();
}

void MinimizeLauncher() { Form1->hide(); }

}  // namespace tiravel

namespace tiravel {
namespace {
bool g_sessionEnding = false;
}
void SetSessionEnding() { g_sessionEnding = true; }
bool SessionEnding() { return g_sessionEnding; }
}  // namespace tiravel
