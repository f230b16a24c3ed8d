// The settings window.
#include "shell/SettingsWindow.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "music/MelodyPlayer.h"
#include "platform/AssetPath.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Handler.h"
#include "platform/ProgramActions.h"
#include "shell/Windows.h"
#include "shell/WorkspaceWindow.h"
#include "widgets/Controls.h"

namespace tiravel {

SettingsWindow::SettingsWindow()
    : SkinnedWindow(QStringLiteral("Form6"), QStringLiteral("Тиравель — настройки"), layout::settings::size) {
  setFont(LayoutFont(kSansFamily, 11));
  move(layout::settings::createdAt.x, layout::settings::createdAt.y);
  closeButton_ = AddCloseButton(this, layout::settings::closeIcon);
  minimiseButton_ = AddMinimiseButton(this, layout::settings::minimiseIcon);
  melodyButton_ = new Picture(this);
  SetPlace(melodyButton_, layout::settings::melody);
  melodyButton_->setAccessibleName(QStringLiteral("Изменить музыку"));
  changeMelodyLabel_ = new AutoSizeLabel(this, QString());
  changeMelodyLabel_->setFont(LayoutFont(kSansFamily, 19));
  changeMelodyLabel_->move(layout::settings::changeLabel.left, layout::settings::changeLabel.top);
  changeMelodyLabel_->SetCaption(QStringLiteral("Label1"));
  changeMelodyLabel_->installEventFilter(this);
  musicOn_ = new RadioButton(this, QStringLiteral("Включить музыку"));
  SetPlace(musicOn_, layout::settings::musicOn);
  musicOff_ = new RadioButton(this, QStringLiteral("Выключить музыку"));
  SetPlace(musicOff_, layout::settings::musicOff);
  for (RadioButton* radio : {musicOn_, musicOff_}) {
    radio->setFont(LayoutFont(kSansFamily, 19));
    radio->setCursor(Qt::PointingHandCursor);
  }
  musicOn_->setChecked(true);
  setTabOrder(musicOff_, musicOn_);
  musicOn_->onClick = [this] { TurnMusicOn(); };
  musicOff_->onClick = [this] { TurnMusicOff(); };
  DragByBackground();
  melodyButton_->onClick = [this] { ChooseMelody(); };
}

void SettingsWindow::Create() {
  LoadPicture(minimiseButton_, u"\\bin\\siAlo3.ico");
  LoadPicture(closeButton_, u"\\bin\\siAlo2.ico");
  LoadPicture(Background(), u"\\bin\\Настр.bmp");
  LoadPicture(melodyButton_, u"\\bin\\мелодия.bmp");
  dialogFolder_ = QString::fromStdString(AssetFolderForDialog());
  ApplySkin();
  changeMelodyLabel_->SetCaption(QStringLiteral("Изменить\rмузыку"));
  const QColor skin = SkinColourAt(layout::settings::skinPixel);
  for (QWidget* control : std::initializer_list<QWidget*>{musicOn_, musicOff_, changeMelodyLabel_}) {
    SetBackgroundColour(control, skin);
  }
}

void SettingsWindow::TurnMusicOn() { Workspace->Melody().Play(); }

void SettingsWindow::TurnMusicOff() {
  MelodyPlayer& player = Workspace->Melody();
  player.Pause();
  player.GoToStart();
}

void SettingsWindow::ChooseMelody() {
  AppDialogs().OpenFile(this, dialogFolder_, QStringLiteral("*.mp3 (*.mp3)"),
                        [this](const QString& fileName) { PlayMelodyFile(fileName); });
}

void SettingsWindow::PlayMelodyFile(const QString& fileName) {
  MelodyPlayer& player = Workspace->Melody();
  player.Close();
  player.SetFileName(fileName.toStdString());
  player.Open();
  player.Play();
  musicOn_->setChecked(true);
}

// A click on the label «Изменить музыку» does what the picture beside it does.
bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == changeMelodyLabel_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      changeMelodyLabel_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
    RunHandler([this] { ChooseMelody(); });
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tiravel
