// MainMenu: the main menu and its opening animation.
#include "shell/MainMenuWindow.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QRegion>
#include <QTimer>

#include "platform/Handler.h"
#include "platform/ProgramActions.h"
#include "shell/AboutWindow.h"
#include "shell/LauncherWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/Skin.h"
#include "shell/Windows.h"
#include "shell/WorkspaceWindow.h"
#include "widgets/Controls.h"

namespace tiravel {
namespace {

constexpr int kOpeningMs = 500;

// The opening animation: the visible part grows from the centre to the full shape.
void GrowFromCentre(QWidget* window, const QRegion& shape) {
  const QRect full = window->rect();
  const QRegion target = shape.isEmpty() ? QRegion(full) : shape;
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer frame;
  frame.setInterval(15);
  QObject::connect(&frame, &QTimer::timeout, &loop, [&] {
    const double t = std::min(1.0, clock.elapsed() / double(kOpeningMs));
    QRect r(0, 0, std::max(1, int(full.width() * t)), std::max(1, int(full.height() * t)));
    r.moveCenter(full.center());
    window->setMask(target.intersected(r));
    // The event loop's own flush of the X connection does not come while it runs nested: without
    // this the shapes of the steps reach the server only when the animation is over.
    QGuiApplication::sync();
    if (t >= 1.0) loop.quit();
  });
  QRect first(0, 0, 1, 1);
  first.moveCenter(full.center());
  window->setMask(target.intersected(first).isEmpty() ? QRegion(first) : target.intersected(first));
  window->show();
  frame.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (shape.isEmpty()) {
    window->clearMask();
  } else {
    window->setMask(shape);
  }
}

}  // namespace

MainMenuWindow::MainMenuWindow()
    : SkinnedWindow(QStringLiteral("Тиравель"), QStringLiteral("Тиравель — меню"), layout::menu::size) {
  // The menu belongs to the launcher: no task-bar entry of its own.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  MoveTo({layout::menu::createdAt.x, layout::menu::createdAt.y});
  closeButton_ = PictureButton(this, layout::menu::closeIcon, QStringLiteral("Закрыть программу"));
  minimiseButton_ = PictureButton(this, layout::menu::minimiseIcon, QStringLiteral("Свернуть"));
  const auto item = [this](layout::menu::Item which, const char* name) {
    return PictureButton(this, layout::menu::items[which].rect, QString::fromUtf8(name));
  };
  biorhythmsItem_ = item(layout::menu::Biorhythms, "Биоритмы");
  nameMeaningItem_ = item(layout::menu::NameMeaning, "Значение имени");
  compatibilityItem_ = item(layout::menu::Compatibility, "Совместимость");
  aboutItem_ = item(layout::menu::About, "О программе");
  exitItem_ = item(layout::menu::Exit, "Выход");
  settingsItem_ = item(layout::menu::Settings, "Настройки");
  closeButton_->onClick = [this] { CloseWindow(); };
  exitItem_->onClick = [this] { ExitProgram(); };
  minimiseButton_->onClick = [this] { Minimise(); };
  biorhythmsItem_->onClick = [this] { OpenBiorhythms(); };
  nameMeaningItem_->onClick = [this] { OpenNameMeaning(); };
  compatibilityItem_->onClick = [this] { OpenCompatibility(); };
  aboutItem_->onClick = [this] { OpenAbout(); };
  settingsItem_->onClick = [this] { OpenSettings(); };
}

void MainMenuWindow::Create() {
  LoadPicture(Background(), u"\\bin\\1b3_3.bmp");
  LoadPicture(minimiseButton_, u"\\bin\\siAlo3.ico");
  LoadPicture(closeButton_, u"\\bin\\siAlo2.ico");
  const auto loadItem = [](Picture* item, layout::menu::Item which) {
    LoadPicture(item, u"\\bin\\" + QString::fromUtf8(layout::menu::items[which].file).toStdU16String());
  };
  loadItem(biorhythmsItem_, layout::menu::Biorhythms);
  loadItem(nameMeaningItem_, layout::menu::NameMeaning);
  loadItem(compatibilityItem_, layout::menu::Compatibility);
  loadItem(aboutItem_, layout::menu::About);
  loadItem(settingsItem_, layout::menu::Settings);
  loadItem(exitItem_, layout::menu::Exit);
  ApplySkin();
  ReassertTopMost(Launcher);
}

void MainMenuWindow::ShowMenu() {
  if (isVisible()) {
    raise();
    return;
  }
  GrowFromCentre(this, ShapeOfBitmap(Background()));
  // The window manager may report the menu's frame, not its place, as it takes a Tool window in.
  if (pos() != place_) move(place_);
}

void MainMenuWindow::MoveTo(QPoint place) {
  place_ = place;
  move(place);
}

void MainMenuWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // Re-asserting raises the launcher; doing it from inside a paint would repaint endlessly.
  QTimer::singleShot(0, Launcher, [] { ReassertTopMost(Launcher); });
}

void MainMenuWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) RunHandler([] { ReassertTopMost(Launcher); });
}

void MainMenuWindow::CloseWindow() { Launcher->close(); }

void MainMenuWindow::ExitProgram() { CloseWindow(); }

void MainMenuWindow::Minimise() {
  MinimiseApplication();
  hide();
}

void MainMenuWindow::OpenBiorhythms() {
  Workspace->move(layout::workspace::openedAt.x, layout::workspace::openedAt.y);
  HideLauncher();
  hide();
  Workspace->show();
}

void MainMenuWindow::OpenNameMeaning() {
  OpenBiorhythms();
  Workspace->ShowNameMeaning();
}

void MainMenuWindow::OpenCompatibility() {
  OpenBiorhythms();
  Workspace->ShowCompatibility();
}

void MainMenuWindow::OpenAbout() {
  About->move(layout::about::openedAt.x, layout::about::openedAt.y);
  HideLauncher();
  hide();
  About->show();
}

void MainMenuWindow::OpenSettings() {
  HideLauncher();
  hide();
  Settings->show();
}

}  // namespace tiravel
