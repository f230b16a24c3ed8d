#include "platform/Controls.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "platform/Handler.h"

namespace tiravel {
namespace {

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Character key handlers see Enter as character 13, like every other typed character.
void RaiseKeyPress(const KeyHandler& handler, const QKeyEvent* event) {
  if (!handler) return;
  char16_t key = 0;
  if (IsEnter(event)) {
    key = 13;
  } else if (!event->text().isEmpty()) {
    key = event->text().at(0).unicode();
  } else {
    return;
  }
  RunHandler([&] { handler(key); });
}

// The short date format, widened to four-digit years so birth dates stay unambiguous.
QString ShortDateFormat() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return format;
}

}  // namespace

QColor ColorFromRef(uint32_t bbggrr) {
  return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

uint32_t ColorRefOf(const QColor& colour) {
  return static_cast<uint32_t>(colour.red()) | (static_cast<uint32_t>(colour.green()) << 8) |
         (static_cast<uint32_t>(colour.blue()) << 16);
}

void SetBackgroundColour(QWidget* control, const QColor& colour) {
  QPalette palette = control->palette();
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
  }
  control->setPalette(palette);
  control->setAutoFillBackground(true);
}

void SetTextColour(QWidget* control, const QColor& colour) {
  QPalette palette = control->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::WindowText, colour);
    palette.setColor(group, QPalette::Text, colour);
    palette.setColor(group, QPalette::ButtonText, colour);
  }
  control->setPalette(palette);
}

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetBitmap(const QImage& bitmap) {
  // Three bytes a pixel, the bitmap file's own layout: a quarter less memory than 32-bit pixels
  // for pictures that stay in memory for the whole run, most of them in hidden windows.
  picture_ = bitmap.convertToFormat(QImage::Format_BGR888);
  isBitmap_ = true;
  update();
}

void TImage::SetIcon(const QImage& icon) {
  picture_ = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  isBitmap_ = false;
  update();
}

uint32_t TImage::PixelColorRef(int x, int y) const {
  if (!picture_.valid(x, y)) return 0x00FFFFFF;
  return ColorRefOf(QColor(picture_.pixel(x, y)));
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void TImage::mousePressEvent(QMouseEvent* event) { Pressed(event->button(), event->position().toPoint()); }

void TImage::mouseReleaseEvent(QMouseEvent* event) { Released(event->button(), event->position().toPoint()); }

void TImage::ClickAtCentre() {
  const QPoint centre = rect().center();
  Pressed(Qt::LeftButton, centre);
  Released(Qt::LeftButton, centre);
}

void TImage::Pressed(Qt::MouseButton button, QPoint at) {
  if (OnMouseDown) RunHandler([&] { OnMouseDown(button, at.x(), at.y()); });
}

void TImage::Released(Qt::MouseButton button, QPoint at) {
  const bool over = rect().contains(at) && isVisible();
  // Only the left button holds the mouse capture: other buttons' releases count only over the picture.
  if (button != Qt::LeftButton && !over) return;
  if (button == Qt::LeftButton && over && OnClick) RunHandler(OnClick);
  if (OnMouseUp) RunHandler([&] { OnMouseUp(button, at.x(), at.y()); });
}

TImage* PictureButton(QWidget* parent, int left, int top, int width, int height, const QString& name) {
  auto* image = new TImage(parent);
  image->setGeometry(left, top, width, height);
  image->setCursor(Qt::PointingHandCursor);
  image->setAccessibleName(name);
  return image;
}

TLabel::TLabel(QWidget* parent, const QString& caption) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  SetCaption(caption);
}

void TLabel::SetCaption(const QString& caption) {
  caption_ = caption;
  QString shown = caption;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setText(shown);
  adjustSize();
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  // Every change not made by SetText: typed, or written by an assistive tool, which Qt passes on
  // as setText and so raises no textEdited.
  connect(this, &QLineEdit::textChanged, this, [this] { RunHandler(OnChange); });
}

void TEdit::SetText(const QString& text) {
  if (text == this->text()) return;
  {
    QSignalBlocker quiet(this);
    setText(text);
  }
  if (OnChange) OnChange();
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  RaiseKeyPress(OnKeyPress, event);
  QLineEdit::keyPressEvent(event);
}

TDateTimePicker::TDateTimePicker(QWidget* parent, Style style) : QDateEdit(parent) {
  setCalendarPopup(style == Style::DropDown);
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setDisplayFormat(ShortDateFormat());
  setDateRange(QDate(1753, 1, 1), QDate(9999, 12, 31));
  connect(this, &QDateEdit::dateChanged, this, [this] { RunHandler(OnChange); });
}

void TDateTimePicker::SetDate(const QDate& date) {
  QSignalBlocker quiet(this);
  setDate(date);
}

void TDateTimePicker::keyPressEvent(QKeyEvent* event) {
  RaiseKeyPress(OnKeyPress, event);
  QDateEdit::keyPressEvent(event);
}

TSpinEdit::TSpinEdit(QWidget* parent, int minimum, int maximum, int value) : QSpinBox(parent) {
  setRange(minimum, maximum);
  setValue(value);
  lineEdit()->setReadOnly(true);
  connect(this, &QSpinBox::valueChanged, this, [this] { RunHandler(OnChange); });
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  RaiseKeyPress(OnKeyPress, event);
  QSpinBox::keyPressEvent(event);
}

TCheckBox::TCheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent) {
  // Every change of the tick: a click, the space bar, or an assistive tool's toggle action, which
  // Qt carries out without a click signal.
  connect(this, &QCheckBox::toggled, this, [this] { RunHandler(OnClick); });
}

TRadioButton::TRadioButton(QWidget* parent, const QString& caption) : QRadioButton(caption, parent) {
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RunHandler(OnClick);
  });
}

TPanel::TPanel(QWidget* parent, Bevel bevel) : QFrame(parent) {
  switch (bevel) {
    case Bevel::RaisedAndLowered:
      setFrameStyle(QFrame::Panel | QFrame::Raised);
      setLineWidth(2);
      break;
    case Bevel::Raised:
      setFrameStyle(QFrame::Panel | QFrame::Raised);
      setLineWidth(1);
      break;
    case Bevel::None:
      setFrameStyle(QFrame::NoFrame);
      break;
  }
}

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TRichEdit::SetHeight(int height) { resize(width(), height); }

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TPaintBox::paintEvent(QPaintEvent*) {
  if (!OnPaint) return;
  QPainter painter(this);
  RunHandler([&] { OnPaint(painter); });
}

}  // namespace tiravel
