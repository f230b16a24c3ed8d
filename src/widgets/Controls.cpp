#include "widgets/Controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "platform/Handler.h"

namespace tiravel {
namespace {

bool IsEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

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

QColor ColourFromRef(uint32_t bbggrr) { return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF); }

uint32_t ColourRefOf(const QColor& colour) {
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

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::SetBitmap(const QImage& bitmap) {
  // Three bytes a pixel, the bitmap file's own layout: a quarter less memory than 32-bit pixels
  // for pictures that stay in memory for the whole run, most of them in hidden windows.
  picture_ = bitmap.convertToFormat(QImage::Format_BGR888);
  deferred_.reset();
  update();
}

void Picture::SetDeferredBitmap(std::unique_ptr<DeferredBitmap> bitmap) {
  picture_ = QImage();
  deferred_ = std::move(bitmap);
  update();
}

void Picture::SetIcon(const QImage& icon) {
  picture_ = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  deferred_.reset();
  update();
}

QSize Picture::PictureSize() const { return deferred_ ? deferred_->Size() : picture_.size(); }

const QImage& Picture::Pixels() {
  if (deferred_ && picture_.isNull()) picture_ = deferred_->Decode();
  return picture_;
}

void Picture::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A picture read from its file is read again when it is next shown: the pictures of the windows
  // the user has closed do not stay in memory.
  if (deferred_) picture_ = QImage();
}

uint32_t Picture::PixelColourRef(int x, int y) const {
  if (deferred_ && picture_.isNull()) return deferred_->PixelColourRef(x, y);
  if (!picture_.valid(x, y)) return 0x00FFFFFF;
  return ColourRefOf(QColor(picture_.pixel(x, y)));
}

bool Picture::VisitRows(int from, int to, const std::function<void(const QImage& strip, int top)>& visit) const {
  if (!picture_.isNull() || !deferred_) {
    if (picture_.isNull()) return false;
    visit(picture_, 0);
    return true;
  }
  // A strip of 64 rows of the largest background is about 190 KB.
  constexpr int kStripRows = 64;
  const int rows = deferred_->Size().height();
  from = std::max(from, 0);
  to = std::min(to, rows);
  if (!deferred_->Whole()) return false;
  for (int top = from; top < to; top += kStripRows) {
    const QImage strip = deferred_->DecodeRows(top, std::min(kStripRows, to - top));
    if (strip.isNull()) return false;
    visit(strip, top);
  }
  return true;
}

// A bitmap waiting in its file is drawn from it a strip at a time, only the rows that need it:
// a shown window's picture is then not kept in memory beside the window system's copy.
void Picture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  VisitRows(dirty.top(), dirty.bottom() + 1, [&](const QImage& strip, int top) { painter.drawImage(0, top, strip); });
}

void Picture::mousePressEvent(QMouseEvent* event) { Pressed(event->button(), event->position().toPoint()); }

void Picture::mouseReleaseEvent(QMouseEvent* event) { Released(event->button(), event->position().toPoint()); }

void Picture::ClickAtCentre() {
  const QPoint centre = rect().center();
  Pressed(Qt::LeftButton, centre);
  Released(Qt::LeftButton, centre);
}

void Picture::Pressed(Qt::MouseButton button, QPoint at) {
  if (onMouseDown) RunHandler([&] { onMouseDown(button, at.x(), at.y()); });
}

void Picture::Released(Qt::MouseButton button, QPoint at) {
  const bool over = rect().contains(at) && isVisible();
  // Only the left button holds the mouse capture: other buttons' releases count only over the picture.
  if (button != Qt::LeftButton && !over) return;
  if (button == Qt::LeftButton && over && onClick) RunHandler(onClick);
  if (onMouseUp) RunHandler([&] { onMouseUp(button, at.x(), at.y()); });
}

void SetPlace(QWidget* control, const layout::Rect& place) {
  control->setGeometry(place.left, place.top, place.width, place.height);
}

void LoadPicture(Picture* image, std::u16string_view literal) {
  LoadedPicture picture = ReadPicture(literal);
  if (picture.pixels) {
    image->SetDeferredBitmap(std::move(picture.pixels));
  } else if (picture.icon) {
    image->SetIcon(picture.image);
  } else {
    image->SetBitmap(picture.image);
  }
}

Picture* PictureButton(QWidget* parent, const layout::Rect& place, const QString& name) {
  auto* image = new Picture(parent);
  SetPlace(image, place);
  image->setCursor(Qt::PointingHandCursor);
  image->setAccessibleName(name);
  return image;
}

AutoSizeLabel::AutoSizeLabel(QWidget* parent, const QString& caption) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  SetCaption(caption);
}

void AutoSizeLabel::SetCaption(const QString& caption) {
  caption_ = caption;
  QString shown = caption;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setText(shown);
  SizeToCaption();
}

void AutoSizeLabel::SizeToCaption() {
  sizePending_ = true;
  if (isVisible()) EnsureSized();
}

void AutoSizeLabel::EnsureSized() {
  if (!sizePending_) return;
  sizePending_ = false;
  adjustSize();
}

bool AutoSizeLabel::event(QEvent* event) {
  const bool handled = QLabel::event(event);
  if (event->type() == QEvent::Show) EnsureSized();
  return handled;
}

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
  // Every change not made by SetText: typed, or written by an assistive tool, which Qt passes on
  // as setText and so raises no textEdited.
  connect(this, &QLineEdit::textChanged, this, [this] { RunHandler(onChange); });
}

void TextField::SetText(const QString& text) {
  if (text == this->text()) return;
  {
    QSignalBlocker quiet(this);
    setText(text);
  }
  if (onChange) onChange();
}

void TextField::keyPressEvent(QKeyEvent* event) {
  RaiseKeyPress(onKeyPress, event);
  QLineEdit::keyPressEvent(event);
}

DateField::DateField(QWidget* parent, Style style) : QDateEdit(parent), typing_(ShortDateFormat()) {
  setCalendarPopup(style == Style::DropDown);
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setDisplayFormat(ShortDateFormat());
  // The date is read when typing is done, not after every key.
  setKeyboardTracking(false);
  setDateRange(QDate(1753, 1, 1), QDate(9999, 12, 31));
  // The wheel must not hand the field the focus (Qt's spin boxes take it from the wheel).
  setFocusPolicy(Qt::StrongFocus);
  lineEdit()->installEventFilter(this);
  // Qt reports a date again when Enter confirms a date that was already taken: once is enough.
  reported_ = date();
  connect(this, &QDateEdit::dateChanged, this, [this](QDate changed) {
    if (changed == reported_) return;
    reported_ = changed;
    RunHandler(onChange);
  });
}

void DateField::SetDate(const QDate& date) {
  QSignalBlocker quiet(this);
  setDate(date);
  reported_ = this->date();
}

void DateField::keyPressEvent(QKeyEvent* event) {
  RaiseKeyPress(onKeyPress, event);
  if (TypeKey(event)) return;
  if (typing_.Active() && event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
    if (typing_.Backspace()) {
      const QString shown = typing_.Text();
      ShowText(shown, static_cast<int>(shown.indexOf(QLatin1Char('_'))));
    } else {
      ShowText(textFromDateTime(dateTime()), 0);
    }
    return;
  }
  if (typing_.Active()) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    FinishTyping(event->key() != Qt::Key_Escape);
    if (enter || event->key() == Qt::Key_Escape) return;  // the typed date is taken (or dropped) once
  }
  QDateEdit::keyPressEvent(event);
}

bool DateField::TypeKey(QKeyEvent* event) {
  if (!typing_.Usable() || (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != 0) return false;
  const QString text = event->text();
  if (text.size() != 1) return false;
  const QChar c = text[0];
  const bool separator = c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('/') ||
                         c == QLatin1Char('-') || c == QLatin1Char(' ');
  if (!c.isDigit() && !(separator && typing_.Active())) return false;
  if (!typing_.Active()) {
    const Section section = currentSection();
    typing_.Start(date(), section == MonthSection  ? DateTyping::Part::Month
                          : section == YearSection ? DateTyping::Part::Year
                                                   : DateTyping::Part::Day);
  }
  if (c.isDigit()) {
    typing_.Digit(c.digitValue());
  } else {
    typing_.EndSection();
  }
  if (typing_.Complete()) {
    FinishTyping(false);
  } else {
    const QString shown = typing_.Text();
    ShowText(shown, static_cast<int>(shown.indexOf(QLatin1Char('_'))));
  }
  return true;
}

void DateField::FinishTyping(bool fill) {
  const DateTyping::Part part = typing_.FirstPart();
  const QString typedText = typing_.Text();
  const std::optional<QDate> typed = typing_.Date(fill, minimumDate(), maximumDate());
  typing_.Reset();
  if (typed && *typed != date()) {
    setDate(*typed);  // the user's change: the change handler runs
  } else {
    ShowText(textFromDateTime(dateTime()), 0);
    if (!typed) Refuse(typedText);
  }
  // The caret goes back to the section typing began in, and the field knows it is there: the next
  // digits type that section again, and the arrows step it.
  setCurrentSection(part == DateTyping::Part::Day     ? DaySection
                    : part == DateTyping::Part::Month ? MonthSection
                                                      : YearSection);
}

void DateField::Refuse(const QString& typed) {
  QApplication::beep();
  if (!isVisible()) return;
  QString why;
  if (typed.contains(QLatin1Char('_'))) {
    why = QStringLiteral("Дата введена не полностью: %1").arg(typed);
  } else if (QLocale().toDate(typed, displayFormat()).isValid()) {
    why = QStringLiteral("Дата должна лежать между %1 и %2")
              .arg(textFromDateTime(minimumDateTime()), textFromDateTime(maximumDateTime()));
  } else {
    why = QStringLiteral("Такой даты нет: %1").arg(typed);
  }
  QToolTip::showText(mapToGlobal(QPoint(0, height())), why, this);
}

bool DateField::focusNextPrevChild(bool next) {
  // QDateEdit steps through its sections first; Tab here means the next control.
  if (typing_.Active()) FinishTyping(true);
  return QWidget::focusNextPrevChild(next);
}

bool DateField::eventFilter(QObject* watched, QEvent* event) {
  // A click in the field takes what was typed (as leaving the field does) and then puts the caret
  // where it was clicked.
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress && typing_.Active()) FinishTyping(true);
  return QDateEdit::eventFilter(watched, event);
}

void DateField::ShowText(const QString& text, int cursor) {
  QSignalBlocker quiet(lineEdit());
  lineEdit()->setText(text);
  lineEdit()->setCursorPosition(cursor < 0 ? static_cast<int>(text.size()) : cursor);
}

void DateField::focusOutEvent(QFocusEvent* event) {
  if (typing_.Active()) FinishTyping(true);
  QDateEdit::focusOutEvent(event);
}

void DateField::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();  // the page under the pointer scrolls on; the date stays
    return;
  }
  QDateEdit::wheelEvent(event);
}

ArrowSpinBox::ArrowSpinBox(QWidget* parent, int minimum, int maximum, int value) : QSpinBox(parent) {
  setRange(minimum, maximum);
  setValue(value);
  lineEdit()->setReadOnly(true);
  setFocusPolicy(Qt::StrongFocus);  // the wheel changes nothing here, so it gives no focus either
  connect(this, &QSpinBox::valueChanged, this, [this] { RunHandler(onChange); });
}

void ArrowSpinBox::keyPressEvent(QKeyEvent* event) {
  RaiseKeyPress(onKeyPress, event);
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    event->ignore();
    return;
  }
  QSpinBox::keyPressEvent(event);
}

void ArrowSpinBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

CheckBox::CheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent) {
  // Every change of the tick: a click, the space bar, or an assistive tool's toggle action, which
  // Qt carries out without a click signal.
  connect(this, &QCheckBox::toggled, this, [this] { RunHandler(onClick); });
}

RadioButton::RadioButton(QWidget* parent, const QString& caption) : QRadioButton(caption, parent) {
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RunHandler(onClick);
  });
}

Panel::Panel(QWidget* parent, Bevel bevel) : QFrame(parent) {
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

TextView::TextView(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TextView::SetHeight(int height) { resize(width(), height); }

void TextView::ShowFromStart() {
  moveCursor(QTextCursor::Start);
  verticalScrollBar()->setValue(0);
  QTimer::singleShot(0, this, [this] { verticalScrollBar()->setValue(0); });
}

PaintSurface::PaintSurface(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

FlatProgressBar::FlatProgressBar(QWidget* parent) : QProgressBar(parent) { setTextVisible(false); }

void FlatProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect groove = rect();
  if (groove.width() < 3 || groove.height() < 3) return;
  // The groove's outline as the style darkens it from the background, its corners left out.
  const QColor outline = palette().color(QPalette::Window).darker(140);
  painter.fillRect(groove.left() + 1, groove.top(), groove.width() - 2, 1, outline);
  painter.fillRect(groove.left() + 1, groove.bottom(), groove.width() - 2, 1, outline);
  painter.fillRect(groove.left(), groove.top() + 1, 1, groove.height() - 2, outline);
  painter.fillRect(groove.right(), groove.top() + 1, 1, groove.height() - 2, outline);

  const QRect inner = groove.adjusted(1, 1, -1, -1);
  const qint64 steps = qint64(maximum()) - minimum();
  if (steps <= 0) return;
  const bool vertical = orientation() == Qt::Vertical;
  const qint64 span = vertical ? inner.height() : inner.width();
  const auto filled = static_cast<int>((qint64(value()) - minimum()) * span / steps);
  if (filled <= 0) return;
  const QRect bar = vertical ? QRect(inner.left(), inner.bottom() - filled + 1, inner.width(), filled)
                             : QRect(inner.left(), inner.top(), filled, inner.height());
  const QColor fill = palette().color(QPalette::Highlight);
  painter.fillRect(bar, fill.darker(140));
  if (bar.width() > 2 && bar.height() > 2) painter.fillRect(bar.adjusted(1, 1, -1, -1), fill);
}

void PaintSurface::paintEvent(QPaintEvent*) {
  if (!onPaint) return;
  QPainter painter(this);
  RunHandler([&] { onPaint(painter); });
}

}  // namespace tiravel
