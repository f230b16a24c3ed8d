// Form1: the launcher and the exit question.
#include "shell/Unit1.h"

#include <QCloseEvent>

#include "platform/AssetLoad.h"
#include "platform/Dialogs.h"
#include "platform/Handler.h"
#include "platform/ProgramActions.h"
#include "platform/Skin.h"
#include "shell/Forms.h"
#include "shell/Unit2.h"
#include "shell/Unit4.h"

namespace tiravel {

TForm1::TForm1() {
  setWindowTitle(QStringLiteral("Тиравель"));
  setAccessibleName(QStringLiteral("Тиравель — запуск"));  // for screen readers; the title stays the layout's
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setWindowFlag(Qt::FramelessWindowHint, true);
  move(332, 104);
  resize(230, 203);
  setWindowOpacity(0.0);
  Image1 = new TImage(this);
  Image1->setGeometry(0, 0, 230, 203);
  Image2 = PictureButton(this, layout::launcher::button, QStringLiteral("Открыть меню"));
  Image1->OnMouseDown = [this](Qt::MouseButton, int x, int y) { Image1MouseDown(x, y); };
  Image1->OnMouseUp = [this](Qt::MouseButton, int x, int y) { Image1MouseUp(x, y); };
  Image2->OnClick = [this] { Image2Click(); };
}

void TForm1::FormCreate() {
  LoadPicture(Image1, u"\\bin\\1b3_1.bmp");
  LoadPicture(Image2, u"\\bin\\1b3_2.bmp");
  move(-380, -50);
  ApplySkin(this, Image1);
  ReassertTopMost(this);
  LauncherDragState().Reset();
}

void TForm1::Image2Click() {
  Form2->MoveTo({x() + Image2->x(), y() + Image2->y() + 20});
  Form2->ShowMenu();
  ReassertTopMost(this);
}

void TForm1::Image1MouseDown(int x, int y) { LauncherDragState().Press(x, y); }

void TForm1::Image1MouseUp(int x, int y) {
  const QPoint moved = MoveByDrag(this, LauncherDragState(), x, y);
  Form2->MoveTo(Form2->Place() + moved);
}

void TForm1::FormDeactivate() { ReassertTopMost(this); }

bool TForm1::FormCloseQuery() {
  const bool ok = AppDialogs().ConfirmOkCancel(QStringLiteral("Warning"), QStringLiteral("Are you sure?"));
  if (ok) Form4->close();
  ReassertTopMost(this);
  return ok;
}

void TForm1::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  if (!SessionEnding()) RunHandler([&] { canClose = FormCloseQuery(); });
  if (canClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) RunHandler([this] { FormDeactivate(); });
}

}  // namespace tiravel
