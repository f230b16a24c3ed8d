// Dates typed whole into a date field, and the fields that only their arrows may change.
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include "support/Typing.h"
#include "widgets/Controls.h"

using namespace tiravel;
using namespace tiravel::testing;

namespace {

struct Picker {
  Picker() : window(), picker(&window, DateField::Style::UpDown) {
    picker.onChange = [this] {
      ++changes;
      seen.push_back(picker.date());
    };
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    picker.setFocus();
  }
  void StartAt(const QDate& date) {
    picker.SetDate(date);
    picker.setCurrentSection(QDateTimeEdit::DaySection);
  }
  QWidget window;
  DateField picker;
  int changes = 0;
  std::vector<QDate> seen;
};

class TypedInput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
  static void TearDownTestSuite() { QLocale::setDefault(QLocale::system()); }
};

}  // namespace

// A whole date typed from the day section gives exactly that date, whatever the field showed,
// with one change; a date that does not exist, or lies outside the range, changes nothing.
TEST_F(TypedInput, AWholeTypedDateIsTakenAsTyped) {
  struct Row {
    QDate start;
    const char* typed;
    QDate expected;  // null: the date stays
  };
  const Row rows[] = {
      {QDate(2009, 2, 28), "31122026", QDate(2026, 12, 31)},
      {QDate(2026, 11, 16), "31122026", QDate(2026, 12, 31)},
      {QDate(2026, 11, 16), "31011990", QDate(1990, 1, 31)},
      {QDate(2023, 3, 1), "29022024", QDate(2024, 2, 29)},
      {QDate(2024, 3, 1), "29022023", QDate()},
      {QDate(2024, 4, 30), "31042024", QDate()},
      {QDate(2000, 6, 15), "01011753", QDate(1753, 1, 1)},
      {QDate(2000, 6, 15), "31121752", QDate()},
      {QDate(2000, 6, 15), "31129999", QDate(9999, 12, 31)},
      {QDate(2000, 6, 15), "5.3.2020", QDate(2020, 3, 5)},
      {QDate(2000, 6, 15), "4122020", QDate(2020, 12, 4)},
      {QDate(2000, 6, 15), "15062000", QDate()},  // the date it already shows: no change
  };
  for (const Row& row : rows) {
    Picker p;
    p.StartAt(row.start);
    Type(&p.picker, QString::fromLatin1(row.typed));
    const QDate expected = row.expected.isValid() ? row.expected : row.start;
    EXPECT_EQ(p.picker.date(), expected) << row.typed << " over " << row.start.toString().toStdString();
    EXPECT_EQ(p.changes, row.expected.isValid() ? 1 : 0) << row.typed;
    EXPECT_EQ(p.picker.text(), QLocale().toString(expected, QStringLiteral("dd.MM.yyyy"))) << row.typed;
  }
}

// While a date is half typed the field shows it as unfinished and nothing is computed from it;
// leaving the field takes the typed sections with the rest of the date it showed.
TEST_F(TypedInput, AHalfTypedDateIsShownUnfinishedAndTakenWhenTheFieldIsLeft) {
  Picker p;
  p.StartAt(QDate(2009, 2, 28));
  Type(&p.picker, QStringLiteral("3112"));
  EXPECT_EQ(p.picker.date(), QDate(2009, 2, 28));
  EXPECT_EQ(p.changes, 0);
  EXPECT_EQ(p.picker.findChild<QLineEdit*>()->text(), QStringLiteral("31.12.____"));
  Type(&p.picker, QStringLiteral("20"));
  EXPECT_EQ(p.picker.findChild<QLineEdit*>()->text(), QStringLiteral("31.12.20__"));
  EXPECT_EQ(p.changes, 0);
  QLineEdit other(&p.window);
  other.show();
  other.setFocus();
  QApplication::processEvents();
  ASSERT_FALSE(p.picker.hasFocus());
  // The half-typed year is no year: the field shows its date again.
  EXPECT_EQ(p.picker.date(), QDate(2009, 2, 28));
  EXPECT_EQ(p.changes, 0);
  EXPECT_EQ(p.picker.text(), QStringLiteral("28.02.2009"));

  Picker q;
  q.StartAt(QDate(2009, 2, 28));
  Type(&q.picker, QStringLiteral("3112"));
  QTest::keyClick(&q.picker, Qt::Key_Return);
  EXPECT_EQ(q.picker.date(), QDate(2009, 12, 31));
  EXPECT_EQ(q.changes, 1);
  EXPECT_EQ(q.seen, std::vector<QDate>{QDate(2009, 12, 31)});
}

namespace {

// A click into the field over the character at `index` of its text, as the mouse gives it.
void ClickAt(DateField& picker, int index) {
  QLineEdit* edit = picker.findChild<QLineEdit*>();
  const QString text = edit->text();
  const QFontMetrics metrics(edit->font());
  const int x = edit->contentsRect().left() + edit->textMargins().left() + 2 +
                metrics.horizontalAdvance(text.left(index)) + metrics.horizontalAdvance(text.at(index)) / 2;
  QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, edit->height() / 2));
}

}  // namespace

// Typing in any section, with clicks between: a click always puts the caret in the section
// clicked, digits fill that section and go on to the next, Backspace takes back one digit, and
// no date is taken but one that was typed whole and exists. '<' is Backspace, '>' Enter, 'd', 'm'
// and 'y' a click on the day, month or year.
TEST_F(TypedInput, EveryOrderOfClicksAndDigitsTakesOnlyTypedDates) {
  struct Row {
    const char* name;
    QDate start;
    const char* keys;
    std::vector<QDate> taken;
  };
  const Row rows[] = {
      {"eight digits from the month: 03.1031 is out of range, 09.85__ unfinished",
       QDate(2007, 11, 29),
       "m31031985>",
       {}},
      {"the year again and again, then whole dates from the day",
       QDate(2007, 11, 29),
       "d29022008y31031985d3103198530042001",
       {QDate(2008, 2, 29), QDate(1985, 3, 31), QDate(2001, 4, 30)}},
      {"four digits in the year set the year", QDate(2000, 6, 15), "y1999", {QDate(1999, 6, 15)}},
      {"four digits in the month set the month and go on to the year", QDate(2000, 6, 15), "m0719", {}},
      {"the month and the year, then Enter", QDate(2000, 6, 15), "m072019>", {QDate(2019, 7, 15)}},
      {"a click takes what was typed, as leaving the field does",
       QDate(2000, 6, 15),
       "d3112y2001",
       {QDate(2000, 12, 31), QDate(2001, 12, 31)}},
      {"Backspace takes back the last digit", QDate(2000, 6, 15), "d3113<22020", {QDate(2020, 12, 31)}},
      {"Backspace over every digit ends the typing", QDate(2000, 6, 15), "d31<<01012001", {QDate(2001, 1, 1)}},
      {"31 February is refused, and the next date typed is taken",
       QDate(2000, 6, 15),
       "d3102200701032007",
       {QDate(2007, 3, 1)}},
      {"31 April and 29 February of a common year are refused", QDate(2000, 6, 15), "d3104200729022007", {}},
  };
  for (const Row& row : rows) {
    Picker p;
    p.StartAt(row.start);
    for (const char* k = row.keys; *k != '\0'; ++k) {
      switch (*k) {
        case 'd':
          ClickAt(p.picker, 0);
          break;
        case 'm':
          ClickAt(p.picker, 3);
          break;
        case 'y':
          ClickAt(p.picker, 7);
          break;
        case '<':
          QTest::keyClick(&p.picker, Qt::Key_Backspace);
          break;
        case '>':
          QTest::keyClick(&p.picker, Qt::Key_Return);
          break;
        default:
          Type(&p.picker, QString(QLatin1Char(*k)));
      }
    }
    EXPECT_EQ(p.seen, row.taken) << row.name;
    const QDate now = row.taken.empty() ? row.start : row.taken.back();
    EXPECT_EQ(p.picker.date(), now) << row.name;
    if (std::string(row.keys).back() == '>') {
      EXPECT_EQ(p.picker.findChild<QLineEdit*>()->text(), QLocale().toString(now, QStringLiteral("dd.MM.yyyy")))
          << row.name << ": Enter leaves nothing half typed";
    }
  }
}

// A date that does not exist is refused where the user can see it: a tip under the field says so.
TEST_F(TypedInput, AnImpossibleDateIsRefusedVisibly) {
  Picker p;
  p.StartAt(QDate(2000, 6, 15));
  Type(&p.picker, QStringLiteral("31022007"));
  EXPECT_EQ(p.picker.date(), QDate(2000, 6, 15));
  EXPECT_EQ(p.picker.text(), QStringLiteral("15.06.2000"));
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Такой даты нет: 31.02.2007"));
}

// Tab leaves a date field for the next control at once, whichever section the caret is in.
TEST_F(TypedInput, TabLeavesTheDateFieldAtOnce) {
  Picker p;
  QLineEdit next(&p.window);
  next.show();
  QWidget::setTabOrder(&p.picker, &next);
  p.StartAt(QDate(2000, 6, 15));
  QTest::keyClick(&p.picker, Qt::Key_Tab);
  EXPECT_TRUE(next.hasFocus());
  QTest::keyClick(&next, Qt::Key_Backtab);
  EXPECT_TRUE(p.picker.hasFocus());
  p.picker.setCurrentSection(QDateTimeEdit::MonthSection);
  QTest::keyClick(&p.picker, Qt::Key_Backtab);
  EXPECT_FALSE(p.picker.hasFocus());
}

// Arrow keys still step the section under the cursor at once.
TEST_F(TypedInput, ArrowKeysStillStepTheDate) {
  Picker p;
  p.StartAt(QDate(2009, 2, 15));
  QTest::keyClick(&p.picker, Qt::Key_Up);
  EXPECT_EQ(p.picker.date(), QDate(2009, 2, 16));
  EXPECT_EQ(p.changes, 1);
}

namespace {

// A turn of the wheel as the window system delivers it (spontaneous: Qt gives the focus to a
// widget whose policy takes it from the wheel before the widget sees the event).
void Wheel(QWidget* widget, int steps) {
  QWheelEvent wheel(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::sendEvent(widget, &wheel);
}

}  // namespace

// The span field: only its arrows and Up/Down; a date field: the wheel only while it has the focus.
TEST_F(TypedInput, WheelAndPageKeysChangeOnlyWhatTheyMay) {
  QWidget window;
  ArrowSpinBox span(&window, 2, 16, 8);
  int spanChanges = 0;
  span.onChange = [&] { ++spanChanges; };
  DateField date(&window, DateField::Style::UpDown);
  date.SetDate(QDate(2009, 2, 28));
  int dateChanges = 0;
  date.onChange = [&] { ++dateChanges; };
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  span.setFocus();
  Wheel(&span, 1);
  QTest::keyClick(&span, Qt::Key_PageUp);
  QTest::keyClick(&span, Qt::Key_PageDown);
  EXPECT_EQ(span.value(), 8);
  EXPECT_EQ(spanChanges, 0);
  QTest::keyClick(&span, Qt::Key_Up);
  EXPECT_EQ(span.value(), 9);

  Wheel(&date, 1);  // the span field has the focus
  EXPECT_EQ(date.date(), QDate(2009, 2, 28));
  EXPECT_EQ(dateChanges, 0);
  EXPECT_TRUE(span.hasFocus()) << "the wheel over the date field took the focus";
  // Over the field's text, where the pointer usually is, the same.
  Wheel(date.findChild<QLineEdit*>(), 1);
  EXPECT_EQ(date.date(), QDate(2009, 2, 28));
  EXPECT_TRUE(span.hasFocus());

  date.setFocus();
  Wheel(&date, -1);  // the day down: the 28th is the last of February
  EXPECT_EQ(date.date(), QDate(2009, 2, 27)) << "the wheel changes the field that has the focus";
  EXPECT_EQ(dateChanges, 1);
}
