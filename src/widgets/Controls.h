// The standard controls of the windows, with the behaviour the handlers rely on:
// - a change made from code runs an edit's change handler at once, only when the text differs;
// - a date set from code runs no change handler;
// - a radio button's click handler runs only when its selection changes;
// - handlers raised by the user run through RunHandler (the event boundary).
#pragma once

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/AssetLoad.h"
#include "platform/Layout.h"
#include "widgets/DateTyping.h"

namespace tiravel {

using Handler = std::function<void()>;
using KeyHandler = std::function<void(char16_t& key)>;
using MouseHandler = std::function<void(Qt::MouseButton button, int x, int y)>;

// Colours as the layouts store them: 0x00BBGGRR.
QColor ColourFromRef(uint32_t bbggrr);
uint32_t ColourRefOf(const QColor& colour);

// Background colour of any control (window, base and button roles).
void SetBackgroundColour(QWidget* control, const QColor& colour);
void SetTextColour(QWidget* control, const QColor& colour);

// A picture: draws its bitmap or icon unscaled from the top-left corner, clipped to the control.
class Picture : public QWidget {
 public:
  explicit Picture(QWidget* parent);
  void SetBitmap(const QImage& bitmap);
  void SetDeferredBitmap(std::unique_ptr<DeferredBitmap> bitmap);
  void SetIcon(const QImage& icon);
  QSize PictureSize() const;
  // The picture's pixels, read from its file first when it has one and they are not in memory.
  const QImage& Pixels();
  // The rows [from, to) of the picture in strips, top down, each with its first row: the picture
  // in memory at once, or a bitmap waiting in its file a few rows at a time, so that drawing or
  // shaping a window never holds all its pixels. False, having shown nothing or only part, when
  // there is no picture or its file no longer holds all of it.
  bool VisitRows(int from, int to, const std::function<void(const QImage& strip, int top)>& visit) const;
  // Colour of a bitmap pixel as 0x00BBGGRR; outside the bitmap the answer is white.
  uint32_t PixelColourRef(int x, int y) const;

  Handler onClick;
  MouseHandler onMouseDown;
  MouseHandler onMouseUp;

  // A picture with a click handler is a button to assistive tools; with this set as well it is
  // a page tab instead, selected while this says its page is the current one.
  std::function<bool()> isCurrentTab;

  // A left click at the picture's middle, through the same handlers as the mouse's: press, then
  // release over the picture (which runs the click handler before the release handler).
  void ClickAtCentre();

 protected:
  void paintEvent(QPaintEvent*) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Pressed(Qt::MouseButton button, QPoint at);
  void Released(Qt::MouseButton button, QPoint at);

  QImage picture_;
  std::unique_ptr<DeferredBitmap> deferred_;
};

// Puts the control at its place in its parent.
void SetPlace(QWidget* control, const layout::Rect& place);

// Loads a picture from the asset folder into the control (see ReadPicture); a failure throws
// AppError with the text the error box shows, and the control keeps what it showed before.
void LoadPicture(Picture* image, std::u16string_view literal);

// A clickable picture: hand cursor, and a name a screen reader announces.
Picture* PictureButton(QWidget* parent, const layout::Rect& place, const QString& name);

class AutoSizeLabel : public QLabel {
 public:
  AutoSizeLabel(QWidget* parent, const QString& caption);
  // Sets the caption (lines separated by CR) and sizes the label to it.
  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }
  // Sizes the label to its caption in its font. Measuring text loads the fonts, which costs time
  // and memory, so a label that is not shown is sized when it is next shown (before its window is
  // drawn), or when EnsureSized asks for its size earlier. Polishing is no such moment: Qt polishes
  // every widget in the first turn of the event loop, hidden windows' included.
  void SizeToCaption();
  void EnsureSized();

 protected:
  bool event(QEvent* event) override;

 private:
  QString caption_;
  bool sizePending_ = false;
};

class TextField : public QLineEdit {
 public:
  explicit TextField(QWidget* parent);
  // From code: runs onChange at once, inside the call, when the text differs.
  void SetText(const QString& text);

  Handler onChange;
  KeyHandler onKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A typed date is taken whole (see DateTyping): the change handler runs once the date is complete
// (its last digit, Enter, a click in the field, or leaving it), never for a date half typed; a date
// that does not exist is refused with a beep and a tip under the field, and the field shows its
// date again. Backspace takes back the last typed digit. Tab and Shift+Tab go to the next and
// previous control, Left and Right between the sections. The mouse wheel changes the date only
// when the field already has the focus, and never gives it the focus.
class DateField : public QDateEdit {
 public:
  enum class Style { UpDown, DropDown };
  DateField(QWidget* parent, Style style);
  // From code: no change handler runs.
  void SetDate(const QDate& date);

  Handler onChange;
  KeyHandler onKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool TypeKey(QKeyEvent* event);  // true when the key was a digit or separator of a typed date
  void FinishTyping(bool fill);    // takes the typed date if valid, else shows the date again
  void ShowText(const QString& text, int cursor);
  void Refuse(const QString& typed);

  DateTyping typing_;
  QDate reported_;  // the date the change handler last ran for, or that code set
};

// Span field: only the arrows (and Up/Down keys) change it; no change is raised at the ends. The
// mouse wheel and Page Up/Down leave it alone.
class ArrowSpinBox : public QSpinBox {
 public:
  ArrowSpinBox(QWidget* parent, int minimum, int maximum, int value);

  Handler onChange;
  KeyHandler onKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

class CheckBox : public QCheckBox {
 public:
  CheckBox(QWidget* parent, const QString& caption);
  // Runs whenever the box is ticked or cleared.
  Handler onClick;
};

class RadioButton : public QRadioButton {
 public:
  RadioButton(QWidget* parent, const QString& caption);
  // Runs when the button becomes selected, by the user or from code.
  Handler onClick;
};

class Panel : public QFrame {
 public:
  enum class Bevel { RaisedAndLowered, Raised, None };
  Panel(QWidget* parent, Bevel bevel);
};

// A smooth progress bar: the background colour (Window role), a one-pixel groove and a flat fill
// in the Highlight colour, rising from the bottom when vertical. It paints with whole-pixel solid
// fills only: the style's rounded, blended drawing hands every tall fill to worker threads, which
// a bar redrawn every second (the clock) would then wake each time.
class FlatProgressBar : public QProgressBar {
 public:
  explicit FlatProgressBar(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// Read-only rich text view with a vertical scroll bar.
class TextView : public QTextEdit {
 public:
  explicit TextView(QWidget* parent);
  void SetHeight(int height);
  int Height() const { return height(); }
  // The text from its first line: the cursor at the start and the view scrolled to the top, now
  // and again once the layout that a change of height brings has been done.
  void ShowFromStart();
};

// A surface painted by a handler, laid over another control; it takes no mouse input of its own.
class PaintSurface : public QWidget {
 public:
  explicit PaintSurface(QWidget* parent);
  std::function<void(QPainter&)> onPaint;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace tiravel
