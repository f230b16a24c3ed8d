// Form6: the settings window.
#include "shell/Unit6.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "music/MelodyPlayer.h"
#include "platform/AssetLoad.h"
#include "platform/AssetPath.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Handler.h"
#include "platform/ProgramActions.h"
#include "shell/Forms.h"
#include "workspace/Unit3.h"

namespace tiravel {

TForm6::TForm6() {
  setWindowTitle(QStringLiteral("Form6"));
  setAccessibleName(QStringLiteral("Тиравель — настройки"));  // for screen readers; the title stays the layout's
  setFont(LayoutFont(kSansFamily, 11));
  move(222, 189);
  resize(layout::settings::size.width, layout::settings::size.height);
  Image1 = new TImage(this);
  Image1->setGeometry(0, 0, layout::settings::size.width, layout::settings::size.height);
  Image2 = PictureButton(this, layout::settings::closeIcon, QStringLiteral("Закрыть"));
  Image3 = PictureButton(this, layout::settings::minimiseIcon, QStringLiteral("Свернуть"));
  Image4 = new TImage(this);
  SetPlace(Image4, layout::settings::melody);
  Image4->setAccessibleName(QStringLiteral("Изменить музыку"));
  Label1 = new TLabel(this, QString());
  Label1->setFont(LayoutFont(kSansFamily, 19));
  Label1->move(layout::settings::changeLabel.left, layout::settings::changeLabel.top);
  Label1->SetCaption(QStringLiteral("Label1"));
  Label1->installEventFilter(this);
  RadioButton1 = new TRadioButton(this, QStringLiteral("Включить музыку"));
  SetPlace(RadioButton1, layout::settings::musicOn);
  RadioButton2 = new TRadioButton(this, QStringLiteral("Выключить музыку"));
  SetPlace(RadioButton2, layout::settings::musicOff);
  for (TRadioButton* radio : {RadioButton1, RadioButton2}) {
    radio->setFont(LayoutFont(kSansFamily, 19));
    radio->setCursor(Qt::PointingHandCursor);
  }
  RadioButton1->setChecked(true);
  setTabOrder(RadioButton2, RadioButton1);
  RadioButton1->OnClick = [this] { RadioButton1Click(); };
  RadioButton2->OnClick = [this] { RadioButton2Click(); };
  Image1->OnMouseDown = [this](Qt::MouseButton, int x, int y) { Image1MouseDown(x, y); };
  Image1->OnMouseUp = [this](Qt::MouseButton, int x, int y) { Image1MouseUp(x, y); };
  Image2->OnClick = [this] { Image2Click(); };
  Image3->OnClick = [this] { Image3Click(); };
  Image4->OnClick = [this] { Image4Click(); };
}

void TForm6::FormCreate() {
  LoadPicture(Image3, u"\\bin\\siAlo3.ico");
  LoadPicture(Image2, u"\\bin\\siAlo2.ico");
  LoadPicture(Image1, u"\\bin\\Настр.bmp");
  LoadPicture(Image4, u"\\bin\\мелодия.bmp");
  OpenDialog1InitialDir = QString::fromStdString(AssetFolderForDialog());
  ApplySkin(this, Image1);
  Drag.Reset();
  Label1->SetCaption(QStringLiteral("Изменить\rмузыку"));
  const QColor skin = SkinColour(Image1, layout::settings::skinPixel.x, layout::settings::skinPixel.y);
  for (QWidget* control :
       {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2), static_cast<QWidget*>(Label1)}) {
    SetBackgroundColour(control, skin);
  }
}

void TForm6::RadioButton1Click() { Form3->MediaPlayer1().Play(); }

void TForm6::RadioButton2Click() {
  MelodyPlayer& player = Form3->MediaPlayer1();
  player.Pause();
  player.GoToStart();
}

void TForm6::Image4Click() {
  AppDialogs().OpenFile(this, OpenDialog1InitialDir, QStringLiteral("*.mp3 (*.mp3)"),
                        [this](const QString& fileName) { OpenDialog1CanClose(fileName); });
}

void TForm6::Label1Click() { Image4Click(); }

void TForm6::OpenDialog1CanClose(const QString& fileName) {
  MelodyPlayer& player = Form3->MediaPlayer1();
  player.Close();
  player.SetFileName(fileName.toStdString());
  player.Open();
  player.Play();
  RadioButton1->setChecked(true);
}

void TForm6::Image2Click() {
  RestoreLauncher();
  hide();
}

void TForm6::Image3Click() { MinimizeApplication(); }

void TForm6::Image1MouseDown(int x, int y) { Drag.Press(x, y); }

void TForm6::Image1MouseUp(int x, int y) { MoveByDrag(this, Drag, x, y); }

bool TForm6::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label1 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      Label1->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
    RunHandler([this] { Label1Click(); });
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// A close from the window system (Alt+F4, a task bar or pager) does what its close picture does.
void TForm6::closeEvent(QCloseEvent* event) {
  event->ignore();
  RunHandler([this] { Image2Click(); });
}

}  // namespace tiravel
