// Dates typed whole into a date field, and the fields that only their arrows may change.
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "support/Typing.h"

using namespace tiravel;
using namespace tiravel::testing;

namespace {

struct Picker {
  Picker() : window(), picker(&window, TDateTimePicker::Style::UpDown) {
    picker.OnChange = [this] {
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
  TDateTimePicker picker;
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

// Arrow keys still step the section under the cursor at once.
TEST_F(TypedInput, ArrowKeysStillStepTheDate) {
  Picker p;
  p.StartAt(QDate(2009, 2, 15));
  QTest::keyClick(&p.picker, Qt::Key_Up);
  EXPECT_EQ(p.picker.date(), QDate(2009, 2, 16));
  EXPECT_EQ(p.changes, 1);
}

namespace {

void Wheel(QWidget* widget, int steps) {
  QWheelEvent wheel(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

}  // namespace

// The span field: only its arrows and Up/Down; a date field: the wheel only while it has the focus.
TEST_F(TypedInput, WheelAndPageKeysChangeOnlyWhatTheyMay) {
  QWidget window;
  TSpinEdit span(&window, 2, 16, 8);
  int spanChanges = 0;
  span.OnChange = [&] { ++spanChanges; };
  TDateTimePicker date(&window, TDateTimePicker::Style::UpDown);
  date.SetDate(QDate(2009, 2, 28));
  int dateChanges = 0;
  date.OnChange = [&] { ++dateChanges; };
  window.show();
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
}
