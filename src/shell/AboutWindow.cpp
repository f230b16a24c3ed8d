// The about window.
#include "shell/AboutWindow.h"

#include <QCloseEvent>
#include <QFile>

#include "platform/Fonts.h"
#include "platform/Handler.h"
#include "platform/ProgramActions.h"
#include "shell/GreetingScroll.h"
#include "shell/Windows.h"
#include "widgets/Controls.h"

// The about texts are compiled into the UI library, a static library: register them explicitly.
static void InitAboutResources() { Q_INIT_RESOURCE(about); }

namespace tiravel {
namespace {

// The credits and the greeting are part of the program; lines are separated by CR.
QString AboutText(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  QString text = QString::fromUtf8(file.readAll()).trimmed();
  text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return text;
}

AutoSizeLabel* AboutLabel(QWidget* parent, const QString& caption, int left, int top, int pixels) {
  auto* label = new AutoSizeLabel(parent, QString());
  label->setFont(LayoutFont(kSansFamily, pixels));
  SetTextColour(label, Qt::black);
  label->move(left, top);
  label->SetCaption(caption);
  return label;
}

}  // namespace

AboutWindow::AboutWindow()
    : SkinnedWindow(QStringLiteral("Form5"), QStringLiteral("Тиравель — о программе"), layout::about::size) {
  InitAboutResources();
  setFont(LayoutFont(kSansFamily, 11));
  move(layout::about::createdAt.x, layout::about::createdAt.y);
  closeButton_ = AddCloseButton(this, layout::about::closeIcon);
  minimiseButton_ = AddMinimiseButton(this, layout::about::minimiseIcon);
  title_ = AboutLabel(this, QStringLiteral("TIRAVEL  1.01"), layout::about::title.left, layout::about::title.top, 24);
  credits_ = AboutLabel(this, QStringLiteral("Label2"), layout::about::credits.left, layout::about::credits.top, 11);
  greetingPanel_ = new Panel(this, Panel::Bevel::None);
  SetPlace(greetingPanel_, layout::about::panel);
  greeting_ = AboutLabel(greetingPanel_, QStringLiteral("Label3"), 0, 268, 11);
  SetTextColour(greeting_, QColor(128, 128, 0));
  DragByBackground();
  greetingTimer_ = new QTimer(this);
  greetingTimer_->setInterval(50);
  connect(greetingTimer_, &QTimer::timeout, this, [this] { RunHandler([this] { ScrollGreeting(); }); });
  hiddenSince_.start();  // the timer starts with the window's first show, and catches up then
}

void AboutWindow::Create() {
  LoadPicture(Background(), u"\\bin\\О программе.bmp");
  LoadPicture(closeButton_, u"\\bin\\siAlo2.ico");
  LoadPicture(minimiseButton_, u"\\bin\\siAlo3.ico");
  ApplySkin();
  ReassertTopMost(this);
  const QColor skin = SkinColourAt(layout::about::skinPixel);
  for (QWidget* control : std::initializer_list<QWidget*>{title_, credits_, greetingPanel_, greeting_}) {
    SetBackgroundColour(control, skin);
  }
  credits_->SetCaption(AboutText(QStringLiteral(":/about/credits.txt")));
  greeting_->SetCaption(AboutText(QStringLiteral(":/about/greeting.txt")));
}

void AboutWindow::ScrollGreeting() {
  greeting_->EnsureSized();
  greeting_->move(greeting_->x(), NextGreetingTop(greeting_->y(), greeting_->height(), greetingPanel_->height()));
}

void AboutWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (hiddenSince_.isValid()) {
    const qint64 missed = hiddenSince_.elapsed() / greetingTimer_->interval();
    hiddenSince_.invalidate();
    // The greeting comes round again after the panel's height and its own: only the steps of the
    // last round change where it stands.
    greeting_->EnsureSized();
    const qint64 round = greetingPanel_->height() + greeting_->height();
    if (round > 0) {
      for (qint64 step = missed % round; step > 0; --step) RunHandler([this] { ScrollGreeting(); });
    }
  }
  greetingTimer_->start();
}

void AboutWindow::hideEvent(QHideEvent* event) {
  SkinnedWindow::hideEvent(event);
  greetingTimer_->stop();
  if (!hiddenSince_.isValid()) hiddenSince_.start();
}

}  // namespace tiravel
