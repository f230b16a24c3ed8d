// The workspace's pages driven through their controls: twins, day count, chart, name page.
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextFragment>
#include <gtest/gtest.h>

#include "biorhythm/BiorhythmChart.h"
#include "names/NameValueList.h"
#include "platform/Handler.h"
#include "support/Typing.h"
#include "support/WindowSet.h"
#include "workspace/ClockStrip.h"
#include "workspace/ClockText.h"
#include "workspace/Unit3.h"

using namespace tiravel;
using namespace tiravel::testing;

namespace {

// The meaning the dictionary gives a name, as the two labels show it.
QString ShownMeaning() { return (Form3->Label14->Caption() + Form3->Label15->Caption()).trimmed(); }

QString DictionaryMeaning(const char16_t* name) {
  return QString::fromStdU16String(Form3->ValueListEditor1().LookUpValue(name));
}

}  // namespace

// The fields are built at the workspace's first show, in the state its creation left them.
TEST(Workspace, CreationFillsPageOne) {
  WindowSet set;
  EXPECT_TRUE(Form3->findChildren<QLineEdit*>().isEmpty()) << "built before the workspace was shown";
  Form3->show();
  EXPECT_EQ(Form3->findChildren<QLineEdit*>().size(), 12 + 5 + 1);  // edits, and those of the date and span fields
  EXPECT_EQ(Form3->DateTimePicker2->date(), QDate::currentDate());
  EXPECT_EQ(Form3->DateTimePicker1->date(), QDate(2007, 11, 29));
  EXPECT_EQ(Form3->DateTimePicker3->date(), QDate::currentDate());
  EXPECT_EQ(Form3->DateTimePicker4->date(), QDate(2007, 12, 9));
  EXPECT_EQ(DayCount, QDate(2007, 11, 29).daysTo(QDate::currentDate()));
  EXPECT_TRUE(Form3->Label2->Caption().startsWith(QStringLiteral("Прошло ")));
  EXPECT_EQ(Form3->Chart1->PointCount(0), 25 + 2);
  for (int series = 1; series < 5; ++series) EXPECT_EQ(Form3->Chart1->PointCount(series), 25);
  const QColor skin = Form3->Panel1->palette().color(QPalette::Window);
  EXPECT_EQ(Form3->Edit7->palette().color(QPalette::Base), skin);
  EXPECT_EQ(Form3->RichEdit2->palette().color(QPalette::Base), skin);
}

TEST(Workspace, NameTypedOnAnyPageReachesAllThreeWithItsMeaning) {
  WindowSet set;
  const QString anna = DictionaryMeaning(u"Анна");
  ASSERT_FALSE(anna.isEmpty());
  const std::initializer_list<TEdit*> twins = {Form3->Edit8, Form3->Edit1, Form3->Edit5};
  for (TEdit* field : twins) {
    for (TEdit* twin : twins) twin->SetText(QString());
    Type(field, QStringLiteral("анна"));
    for (TEdit* twin : twins) EXPECT_EQ(twin->text(), QStringLiteral("анна"));
    EXPECT_EQ(ShownMeaning(), anna);
  }
  QTest::keyClick(Form3->Edit1, Qt::Key_Space);
  EXPECT_EQ(ShownMeaning(), QString());  // "анна " is no name of the dictionary
  EXPECT_EQ(Form3->Label14->Caption(), QStringLiteral("  "));
}

TEST(Workspace, LeadingBlanksNeverStayInTheFirstName) {
  WindowSet set;
  Type(Form3->Edit1, QStringLiteral("   Анна"));
  EXPECT_EQ(Form3->Edit1->text(), QStringLiteral("Анна"));
  EXPECT_EQ(Form3->Edit8->text(), QStringLiteral("Анна"));
  Form3->Edit5->SetText(QStringLiteral("  Иван"));
  EXPECT_EQ(Form3->Edit1->text(), QStringLiteral("Иван"));
  EXPECT_EQ(Form3->Edit5->text(), QStringLiteral("Иван"));
}

TEST(Workspace, SurnameAndPatronymicTwins) {
  WindowSet set;
  Type(Form3->Edit7, QStringLiteral("Петров"));
  EXPECT_EQ(Form3->Edit2->text(), QStringLiteral("Петров"));
  EXPECT_EQ(Form3->Edit4->text(), QStringLiteral("Петров"));
  Type(Form3->Edit6, QStringLiteral("Ильич"));
  EXPECT_EQ(Form3->Edit3->text(), QStringLiteral("Ильич"));
  EXPECT_EQ(Form3->Edit9->text(), QStringLiteral("Ильич"));
}

TEST(Workspace, BirthDateChangeOnPageOneMovesTwinsWithoutTheirHandlers) {
  WindowSet set;
  Form3->DateTimePicker2->SetDate(QDate(2008, 11, 29));
  Form3->DateTimePicker1->setDate(QDate(2007, 11, 28));  // as the user would change it
  EXPECT_EQ(DayCount, 367);
  EXPECT_EQ(Form3->Label2->Caption(), QStringLiteral("Прошло 367 дней с момента рождения"));
  EXPECT_EQ(Form3->DateTimePicker3->date(), QDate(2007, 11, 28));
  EXPECT_EQ(Form3->DateTimePicker4->date(), QDate(2007, 11, 28));
  EXPECT_EQ(Form3->Label19->Caption(), QStringLiteral("Возраст "));
  // The name page's picker gives the age from the same count.
  Form3->DateTimePicker2->SetDate(QDate(2007, 12, 20));
  Form3->DateTimePicker3->setDate(QDate(2007, 11, 29));
  EXPECT_EQ(Form3->Label19->Caption(), QStringLiteral("Возраст 21 день"));
  EXPECT_EQ(Form3->DateTimePicker1->date(), QDate(2007, 11, 29));
  // A date changed on the compatibility page reaches the others but not the age caption.
  Form3->DateTimePicker4->setDate(QDate(2000, 1, 1));
  EXPECT_EQ(Form3->DateTimePicker3->date(), QDate(2000, 1, 1));
  EXPECT_EQ(Form3->Label19->Caption(), QStringLiteral("Возраст 21 день"));
}

TEST(Workspace, SpanAndCheckBoxesRedrawTheChart) {
  WindowSet set;
  Form3->SpinEdit1->setValue(16);
  EXPECT_EQ(Form3->Chart1->PointCount(1), 33);
  Form3->Chart1->ClearSeries(1);
  Form3->SpinEdit1->stepUp();  // at the end: no change, nothing redrawn
  EXPECT_EQ(Form3->Chart1->PointCount(1), 0);
  Form3->SpinEdit1->setValue(2);
  EXPECT_EQ(Form3->Chart1->PointCount(1), 5);
  for (TCheckBox* box : {Form3->CheckBox1, Form3->CheckBox2, Form3->CheckBox3, Form3->CheckBox4}) {
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
  }
  for (int series = 1; series < 5; ++series) EXPECT_EQ(Form3->Chart1->PointCount(series), 0);
  EXPECT_EQ(Form3->Chart1->PointCount(0), 5 + 2);
}

TEST(Workspace, FullTextOfAName) {
  WindowSet set;
  Form3->Image9Click();
  EXPECT_EQ(set.dialogs.messages, QStringList{QStringLiteral("Вы забыли ввести имя")});
  set.dialogs.Clear();
  Type(Form3->Edit1, QStringLiteral("Xyz"));
  Form3->Image9Click();
  EXPECT_EQ(set.dialogs.messages, QStringList{QStringLiteral("нет данных о имени \"Xyz\"")});
  EXPECT_EQ(Form3->RichEdit1->Height(), 0);
  set.dialogs.Clear();
  Form3->Edit1->SetText(QStringLiteral("Анна"));
  Form3->Image9Click();
  EXPECT_TRUE(set.dialogs.messages.isEmpty());
  EXPECT_EQ(Form3->RichEdit1->Height(), 321);
  EXPECT_EQ(Form3->RichEdit1->document()->firstBlock().text(), QStringLiteral("Анна"));  // the heading
  EXPECT_TRUE(Form3->RichEdit1->document()->firstBlock().charFormat().fontWeight() >= QFont::Bold ||
              Form3->RichEdit1->document()->firstBlock().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
  EXPECT_EQ(Form3->RichEdit1->verticalScrollBar()->value(), 0);
  Type(Form3->Edit8, QStringLiteral("х"));
  EXPECT_EQ(Form3->RichEdit1->Height(), 0);
  EXPECT_TRUE(Form3->RichEdit1->toPlainText().isEmpty());
}

TEST(Workspace, FullTextNeverLeavesItsFolder) {
  WindowSet set([](AssetFixture& assets) { assets.Write(QStringLiteral("секрет.txt"), QByteArray("secret")); });
  Form3->Edit1->SetText(QStringLiteral("../секрет"));
  Form3->Image9Click();
  EXPECT_EQ(set.dialogs.messages, QStringList{QStringLiteral("нет данных о имени \"../секрет\"")});
  EXPECT_EQ(Form3->RichEdit1->Height(), 0);
}

TEST(Workspace, FullTextOfEmptyPlainAndBinaryFiles) {
  WindowSet set([](AssetFixture& assets) {
    assets.Write(QStringLiteral("имя/Пусто.txt"), QByteArray());
    assets.Write(QStringLiteral("имя/Двоичный.txt"), QByteArray("\x01\x00\x02\x00", 4));
    assets.Write(QStringLiteral("имя/Огромный.txt"), QByteArray(5 << 20, 'a'));
  });
  Form3->Edit1->SetText(QStringLiteral("Пусто"));
  Form3->Image9Click();
  EXPECT_EQ(Form3->RichEdit1->Height(), 321);
  Form3->Edit1->SetText(QStringLiteral("Двоичный"));
  RunHandler([] { Form3->Image9Click(); });
  EXPECT_EQ(set.dialogs.errors, QStringList{QStringLiteral("Failed to Load Stream.")});
  EXPECT_EQ(Form3->RichEdit1->Height(), 0);
  Form3->Edit1->SetText(QStringLiteral("Огромный"));
  RunHandler([] { Form3->Image9Click(); });
  EXPECT_EQ(set.dialogs.errors.size(), 2);
  EXPECT_EQ(Form3->RichEdit1->Height(), 0);
}

TEST(Workspace, TabsSwitchPagesAndCloseReturnsToPageOne) {
  WindowSet set;
  Form3->Image10Click();
  EXPECT_TRUE(Form3->Panel3->isVisibleTo(Form3));
  EXPECT_FALSE(Form3->Panel1->isVisibleTo(Form3));
  Form3->Image6Click();
  EXPECT_TRUE(Form3->Panel2->isVisibleTo(Form3));
  Form3->Image2Click();
  EXPECT_TRUE(Form3->Panel1->isVisibleTo(Form3));
  EXPECT_FALSE(Form3->Panel2->isVisibleTo(Form3));
}

TEST(Workspace, MissingTabPictureKeepsThePageOnPageThree) {
  WindowSet set;
  set.assets.Remove(QStringLiteral("закладка_3_1.bmp"));
  RunHandler([] { Form3->Image10Click(); });
  ASSERT_EQ(set.dialogs.errors.size(), 1);
  EXPECT_TRUE(set.dialogs.errors[0].contains(QStringLiteral("закладка_3_1.bmp")));
  EXPECT_TRUE(Form3->Panel1->isVisibleTo(Form3));
  EXPECT_FALSE(Form3->Panel3->isVisibleTo(Form3));
  // Tab 2 switches panels first, so the page changes even when a picture is missing.
  set.assets.Remove(QStringLiteral("закладка_2_1.bmp"));
  RunHandler([] { Form3->Image6Click(); });
  EXPECT_TRUE(Form3->Panel2->isVisibleTo(Form3));
}

TEST(Workspace, EnterWalksTheFields) {
  WindowSet set;
  Form3->show();
  Form3->activateWindow();
  QApplication::setActiveWindow(Form3);
  Form3->Image6Click();
  Form3->Edit2->setFocus();
  const QList<QWidget*> walk = {Form3->Edit1, Form3->Edit3, Form3->DateTimePicker3, Form3->Edit2};
  for (QWidget* next : walk) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
  }
  Form3->Image5Click();
  for (QWidget* field :
       std::initializer_list<QWidget*>{Form3->DateTimePicker1, Form3->DateTimePicker2, Form3->SpinEdit1}) {
    field->setFocus();
    const int span = Form3->SpinEdit1->value();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Form3->Chart1);
    EXPECT_EQ(Form3->SpinEdit1->value(), span);
  }
}

// Each check box above the chart shows whole: its left edge is not under its neighbour.
TEST(Workspace, CheckBoxesShowTheirLeftEdges) {
  WindowSet set;
  for (TCheckBox* box : {Form3->CheckBox1, Form3->CheckBox2, Form3->CheckBox3, Form3->CheckBox4}) {
    const QPoint leftEdge = box->geometry().topLeft() + QPoint(0, box->height() / 2);
    EXPECT_EQ(box->parentWidget()->childAt(leftEdge), box) << box->text().toStdString();
  }
}

// A plain text looks the same whatever was shown before it (an RTF text's heading included), and
// every view opens at its first line, however often it is opened.
TEST(Workspace, PlainTextsLookAlikeAndViewsOpenAtTheirStart) {
  WindowSet set;
  const auto open = [](const QString& name) {
    Form3->Edit1->SetText(name);
    Form3->Image9Click();
    return Form3->RichEdit1->document()->firstBlock().begin().fragment().charFormat();
  };
  const QTextCharFormat fresh = open(QStringLiteral("Агата"));
  ASSERT_FALSE(Form3->RichEdit1->toPlainText().isEmpty());
  open(QStringLiteral("Анна"));
  const QTextCharFormat afterRtf = open(QStringLiteral("Агата"));
  EXPECT_EQ(afterRtf.fontWeight(), fresh.fontWeight());
  EXPECT_EQ(afterRtf.foreground(), fresh.foreground());
  EXPECT_EQ(afterRtf.fontPointSize(), fresh.fontPointSize());
  EXPECT_EQ(Form3->RichEdit1->currentFont().italic(), true);
  EXPECT_NE(afterRtf.fontWeight(), QFont::Bold);
  for (int i = 0; i < 4; ++i) {
    open(i % 2 ? QStringLiteral("Анна") : QStringLiteral("Агата"));
    QApplication::processEvents();
    EXPECT_EQ(Form3->RichEdit1->verticalScrollBar()->value(), 0) << i;
  }
}

// The fields are met in the same order whenever they come into being: Tab walks each page's
// fields in the order the pages lay them out, and a screen reader lists them in that order too.
TEST(Workspace, FieldsKeepTheirTabAndReadingOrder) {
  WindowSet set;
  Form3->show();
  const auto focusable = [](QWidget* page) {
    QList<QWidget*> order;
    for (QWidget* w = Form3->nextInFocusChain(); w != Form3; w = w->nextInFocusChain()) {
      if (w->parentWidget() == page && w->focusPolicy() != Qt::NoFocus) order.append(w);
    }
    return order;
  };
  const auto children = [](QWidget* page) {
    QList<QWidget*> order;
    for (QObject* child : page->children()) {
      if (auto* widget = qobject_cast<QWidget*>(child)) order.append(widget);
    }
    return order;
  };
  TForm3& f = *Form3;
  EXPECT_EQ(focusable(f.Panel1),
            (QList<QWidget*>{f.DateTimePicker2, f.DateTimePicker1, f.CheckBox4, f.CheckBox3, f.CheckBox2, f.CheckBox1,
                             f.Chart1, f.SpinEdit1, f.Edit7, f.Edit8, f.Edit9}));
  EXPECT_EQ(focusable(f.Panel2), (QList<QWidget*>{f.Edit2, f.Edit1, f.Edit3, f.DateTimePicker3, f.RichEdit1}));
  EXPECT_EQ(focusable(f.Panel3), (QList<QWidget*>{f.Edit4, f.Edit5, f.Edit6, f.DateTimePicker4, f.Edit10, f.Edit11,
                                                  f.Edit12, f.DateTimePicker5, f.RichEdit2}));
  EXPECT_EQ(children(f.Panel1),
            (QList<QWidget*>{
                f.Label9,       f.Label7,    f.Label6,    f.Label5,    f.Label4, f.Label3,          f.Label2,
                f.Label11,      f.Label1,    f.Image4,    f.Image3,    f.Image2, f.DateTimePicker2, f.DateTimePicker1,
                f.CheckBox1,    f.CheckBox2, f.CheckBox3, f.CheckBox4, f.Chart1, f.ProgressBar1,    f.ProgressBar2,
                f.ProgressBar3, f.SpinEdit1, f.Edit7,     f.Edit8,     f.Edit9}));
  EXPECT_EQ(children(f.Panel2).mid(children(f.Panel2).indexOf(f.Image9)),
            (QList<QWidget*>{f.Image9, f.Edit1, f.Edit2, f.Edit3, f.DateTimePicker3, f.RichEdit1}));
  EXPECT_EQ(children(f.Panel3).mid(children(f.Panel3).indexOf(f.Image14)),
            (QList<QWidget*>{f.Image14, f.Edit4, f.Edit5, f.Edit6, f.DateTimePicker4, f.Edit10, f.Edit11, f.Edit12,
                             f.DateTimePicker5, f.RichEdit2}));
}

// The clock and its bars show the time of day from the moment the window shows, and keep it; the
// tick sleeps while the window is hidden.
TEST(Workspace, ClockShowsTheTimeOfDay) {
  WindowSet set;
  const auto showsNow = [] {
    const QTime now = QTime::currentTime();
    const QString text = ClockText(now, QLocale());
    const ClockBars bars = ReadClockBars(text.toStdU16String(), now.hour(), now.minute(), now.second());
    return Form3->Label1->Caption() == text && Form3->ProgressBar1->value() == bars.hours &&
           Form3->ProgressBar2->value() == bars.minutes && Form3->ProgressBar3->value() == bars.seconds;
  };
  EXPECT_FALSE(Form3->Timer1->isActive());
  Form3->show();
  EXPECT_TRUE(Form3->Timer1->isActive());
  // At once (a second may turn over between the show and the check: then the next tick shows it).
  QTRY_VERIFY_WITH_TIMEOUT(showsNow(), 100);
  QTest::qWait(1100);  // and a second later
  QTRY_VERIFY_WITH_TIMEOUT(showsNow(), 3000);
  Form3->hide();
  EXPECT_FALSE(Form3->Timer1->isActive());
}

// Each clock bar fills from the bottom in proportion to its value, in its own colour, over the
// skin colour behind it.
TEST(Workspace, ClockBarsFillFromTheBottomInTheirColours) {
  WindowSet set;
  Form3->show();
  Form3->Timer1->stop();  // the clock would set the values back
  const QColor skin = Form3->Panel1->palette().color(QPalette::Window);
  struct Case {
    TProgressBar* bar;
    QColor colour;
    int value;
  };
  for (const Case& c :
       {Case{Form3->ProgressBar1, QColor(255, 0, 0), 23}, Case{Form3->ProgressBar2, QColor(255, 255, 0), 0},
        Case{Form3->ProgressBar3, QColor(0, 0, 128), 30}, Case{Form3->ProgressBar3, QColor(0, 0, 128), 1}}) {
    c.bar->setValue(c.value);
    const QImage image = c.bar->grab().toImage();
    ASSERT_EQ(image.size(), QSize(20, 535));
    const int inner = 535 - 2;  // within the groove's outline
    const int expected = c.value * inner / c.bar->maximum();
    int filled = 0;
    for (int y = 533; y >= 1 && image.pixel(10, y) != skin.rgb(); --y) ++filled;
    SCOPED_TRACE(c.bar->accessibleName().toStdString() + " at " + std::to_string(c.value));
    EXPECT_EQ(filled, expected);
    EXPECT_EQ(image.pixel(10, 1), (c.value == c.bar->maximum() ? c.colour.darker(140) : skin).rgb());
    if (expected > 2) {
      EXPECT_EQ(image.pixel(10, 533 - expected / 2), c.colour.rgb());
    }
  }
}
