// Form2: the main menu and its opening animation.
#include "shell/Unit2.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QRegion>
#include <QTimer>

#include "platform/AssetLoad.h"
#include "platform/Handler.h"
#include "platform/ProgramActions.h"
#include "platform/Skin.h"
#include "shell/Forms.h"
#include "shell/Unit1.h"
#include "shell/Unit5.h"
#include "shell/Unit6.h"
#include "workspace/Unit3.h"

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

TForm2::TForm2() {
  setWindowTitle(QStringLiteral("Тиравель"));
  setAccessibleName(QStringLiteral("Тиравель — меню"));  // for screen readers; the title stays the layout's
  // The menu belongs to the launcher: no task-bar entry of its own.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  MoveTo({539, 76});
  resize(layout::menu::size.width, layout::menu::size.height);
  Image1 = new TImage(this);
  Image1->setGeometry(0, 0, layout::menu::size.width, layout::menu::size.height);
  Image3 = PictureButton(this, layout::menu::closeIcon, QStringLiteral("Закрыть программу"));
  Image2 = PictureButton(this, layout::menu::minimiseIcon, QStringLiteral("Свернуть"));
  Image4 = PictureButton(this, layout::menu::items[layout::menu::Biorhythms].rect, QStringLiteral("Биоритмы"));
  Image5 = PictureButton(this, layout::menu::items[layout::menu::NameMeaning].rect, QStringLiteral("Значение имени"));
  Image6 = PictureButton(this, layout::menu::items[layout::menu::Compatibility].rect, QStringLiteral("Совместимость"));
  Image7 = PictureButton(this, layout::menu::items[layout::menu::About].rect, QStringLiteral("О программе"));
  Image8 = PictureButton(this, layout::menu::items[layout::menu::Exit].rect, QStringLiteral("Выход"));
  Image9 = PictureButton(this, layout::menu::items[layout::menu::Settings].rect, QStringLiteral("Настройки"));
  Image3->OnClick = [this] { Image3Click(); };
  Image8->OnClick = [this] { Image8Click(); };
  Image2->OnClick = [this] { Image2Click(); };
  Image4->OnClick = [this] { Image4Click(); };
  Image5->OnClick = [this] { Image5Click(); };
  Image6->OnClick = [this] { Image6Click(); };
  Image7->OnClick = [this] { Image7Click(); };
  Image9->OnClick = [this] { Image9Click(); };
}

void TForm2::FormCreate() {
  LoadPicture(Image1, u"\\bin\\1b3_3.bmp");
  LoadPicture(Image2, u"\\bin\\siAlo3.ico");
  LoadPicture(Image3, u"\\bin\\siAlo2.ico");
  LoadPicture(Image4, u"\\bin\\Биоритмы.bmp");
  LoadPicture(Image5, u"\\bin\\т_и.bmp");
  LoadPicture(Image6, u"\\bin\\совм.bmp");
  LoadPicture(Image7, u"\\bin\\О_пр.bmp");
  LoadPicture(Image9, u"\\bin\\Настройки.bmp");
  LoadPicture(Image8, u"\\bin\\Выход.bmp");
  ApplySkin(this, Image1);
  ReassertTopMost(Form1);
}

void TForm2::ShowMenu() {
  if (isVisible()) {
    raise();
    return;
  }
  GrowFromCentre(this, ShapeOfBitmap(Image1));
  // The window manager may report the menu's frame, not its place, as it takes a Tool window in.
  if (pos() != place_) move(place_);
}

void TForm2::MoveTo(QPoint place) {
  place_ = place;
  move(place);
}

void TForm2::FormDeactivate() { ReassertTopMost(Form1); }

void TForm2::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // Re-asserting raises the launcher; doing it from inside a paint would repaint endlessly.
  QTimer::singleShot(0, Form1, [] { ReassertTopMost(Form1); });
}

void TForm2::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) RunHandler([this] { FormDeactivate(); });
}

void TForm2::Image3Click() { Form1->close(); }

void TForm2::Image8Click() { Image3Click(); }

void TForm2::Image2Click() {
  MinimizeApplication();
  hide();
}

void TForm2::Image4Click() {
  Form3->move(150, 100);
  HideLauncher();
  hide();
  Form3->show();
}

void TForm2::Image5Click() {
  Image4Click();
  Form3->Image6Click();
}

void TForm2::Image6Click() {
  Image4Click();
  Form3->Image10Click();
}

void TForm2::Image7Click() {
  Form5->move(10, 100);
  HideLauncher();
  hide();
  Form5->show();
}

void TForm2::Image9Click() {
  HideLauncher();
  hide();
  Form6->show();
}

// A close from the window system (Alt+F4, a task bar or pager) does what its close picture does.
void TForm2::closeEvent(QCloseEvent* event) {
  event->ignore();
  RunHandler([this] { Image3Click(); });
}

}  // namespace tiravel
