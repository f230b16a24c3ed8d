// The window set: created in the program's order, and the program-wide actions the windows ask for.
#include "app/WindowSet.h"

#include "platform/Handler.h"
#include "platform/ProgramActions.h"
#include "platform/Skin.h"
#include "shell/AppWindow.h"
#include "shell/Forms.h"
#include "shell/Unit1.h"
#include "shell/Unit2.h"
#include "shell/Unit4.h"
#include "shell/Unit5.h"
#include "shell/Unit6.h"
#include "workspace/Unit3.h"

namespace tiravel {

namespace {

template <class Form>
Form* CreateForm() {
  Form* form = new Form;
  RunHandler([form] { form->FormCreate(); });
  return form;
}

void ShowLauncher() {
  Form1->setWindowState(Form1->windowState() & ~Qt::WindowMinimized);
  Form1->show();
  Form1->raise();
  Form1->activateWindow();
}

}  // namespace

void CreateWindowSet() {
  LauncherDragState().Reset();
  InstallProgramActions({.restoreLauncher = ShowLauncher, .minimizeProgram = [] { AppWindow->MinimizeProgram(); }});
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
  InstallProgramActions({});
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
  Form4 = nullptr;
  Form5 = nullptr;
  Form6 = nullptr;
}

}  // namespace tiravel
