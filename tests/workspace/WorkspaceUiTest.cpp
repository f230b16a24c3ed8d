// The workspace's pages driven through their controls: twins, day count, chart, name page.
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextFragment>
#include <QTime>
#include <gtest/gtest.h>

#include "biorhythm/BiorhythmChart.h"
#include "names/NameValueList.h"
#include "platform/Handler.h"
#include "shell/WorkspaceWindow.h"
#include "support/Typing.h"
#include "support/WindowSet.h"
#include "workspace/ClockStrip.h"
#include "workspace/ClockText.h"

using namespace tiravel;
using namespace tiravel::testing;

namespace {

// The meaning the dictionary gives a name, as the two labels show it.
QString ShownMeaning() {
  // Joins both labels' captions and trims the result, so blank padding does not count. When the
  // dictionary gives no meaning, the first label holds two blanks, and this returns an empty
  // string.
  return (Workspace->NameMeaning()->MeaningFirstLine()->Caption() +
          Workspace->NameMeaning()->MeaningSecondLine()->Caption())
      .trimmed();
}

// Reads the meaning straight from the workspace's shared dictionary, so tests compare the page
// against the dictionary itself, not a fixed text.
QString DictionaryMeaning(const char16_t* name) {
  return QString::fromStdU16String(Workspace->Dictionary().LookUpValue(name));
}

}  // namespace

// The fields are built at the workspace's first show, in the state its creation left them.
TEST(Workspace, CreationFillsPageOne) {
  // Before the first show, no line edit exists under the workspace; building the fields waits
  // until then.
  WindowSet set;
  EXPECT_TRUE(Workspace->findChildren<QLineEdit*>().isEmpty()) << "built before the workspace was shown";
  Workspace->show();
  // The total counts edits across all pages, so adding or removing any field on any page changes
  // this number.
  EXPECT_EQ(Workspace->findChildren<QLineEdit*>().size(), 12 + 5 + 1);  // edits, and those of the date and span fields
  // At creation the biorhythm and compatibility birth dates are fixed dates, while the name page's
  // birth date is today. The pages' birth dates therefore do not match at creation, unlike after a
  // user change.
  EXPECT_EQ(Workspace->Biorhythms()->ChosenDay()->date(), QDate::currentDate());
  EXPECT_EQ(Workspace->Biorhythms()->BirthDate()->date(), QDate(2007, 11, 29));
  EXPECT_EQ(Workspace->NameMeaning()->BirthDate()->date(), QDate::currentDate());
  EXPECT_EQ(Workspace->Compatibility()->BirthDate()->date(), QDate(2007, 12, 9));
  // The day count runs from the biorhythm birth date to the chosen day, which starts as today.
  EXPECT_EQ(Workspace->Biorhythms()->DayCount(), QDate(2007, 11, 29).daysTo(QDate::currentDate()));
  EXPECT_TRUE(Workspace->Biorhythms()->DaysPassed()->Caption().startsWith(QStringLiteral("Прошло ")));
  // Each cycle series holds 2·span+1 points, and series 0 has two more. Here 25 points means span
  // 12; likewise span 16 gives 33 and span 2 gives 5.
  EXPECT_EQ(Workspace->Biorhythms()->Chart()->PointCount(0), 25 + 2);
  for (int series = 1; series < 5; ++series) EXPECT_EQ(Workspace->Biorhythms()->Chart()->PointCount(series), 25);
  // The edits and the forecast view take the page's window colour as their base, so they sit flush
  // on the skin.
  const QColor skin = Workspace->Biorhythms()->palette().color(QPalette::Window);
  EXPECT_EQ(Workspace->Biorhythms()->Surname()->palette().color(QPalette::Base), skin);
  EXPECT_EQ(Workspace->Compatibility()->Forecast()->palette().color(QPalette::Base), skin);
}

// The dictionary is asked with "Анна", but the field gets "анна". The page must therefore find the
// same meaning even though the first letter's case differs.
TEST(Workspace, NameTypedOnAnyPageReachesAllThreeWithItsMeaning) {
  WindowSet set;
  const QString anna = DictionaryMeaning(u"Анна");
  ASSERT_FALSE(anna.isEmpty());
  const std::initializer_list<TextField*> twins = {Workspace->Biorhythms()->FirstName(),
                                                   Workspace->NameMeaning()->FirstName(),
                                                   Workspace->Compatibility()->FirstName()};
  for (TextField* field : twins) {
    // All three fields are cleared before each round, so the copied text cannot be appended to
    // leftovers from the previous round.
    for (TextField* twin : twins) twin->SetText(QString());
    Type(field, QStringLiteral("анна"));
    for (TextField* twin : twins) EXPECT_EQ(twin->text(), QStringLiteral("анна"));
    EXPECT_EQ(ShownMeaning(), anna);
  }
  // A trailing space makes "анна ", which the dictionary does not hold. The meaning is cleared,
  // and the first label falls back to its two-blank caption.
  QTest::keyClick(Workspace->NameMeaning()->FirstName(), Qt::Key_Space);
  EXPECT_EQ(ShownMeaning(), QString());  // "анна " is no name of the dictionary
  EXPECT_EQ(Workspace->NameMeaning()->MeaningFirstLine()->Caption(), QStringLiteral("  "));
}

// Leading blanks are stripped both while typing and before the text is copied to the twin fields.
TEST(Workspace, LeadingBlanksNeverStayInTheFirstName) {
  WindowSet set;
  Type(Workspace->NameMeaning()->FirstName(), QStringLiteral("   Анна"));
  EXPECT_EQ(Workspace->NameMeaning()->FirstName()->text(), QStringLiteral("Анна"));
  EXPECT_EQ(Workspace->Biorhythms()->FirstName()->text(), QStringLiteral("Анна"));
  // SetText, not just typing, also strips the blanks and reaches the twin fields.
  Workspace->Compatibility()->FirstName()->SetText(QStringLiteral("  Иван"));
  EXPECT_EQ(Workspace->NameMeaning()->FirstName()->text(), QStringLiteral("Иван"));
  EXPECT_EQ(Workspace->Compatibility()->FirstName()->text(), QStringLiteral("Иван"));
}

// Surname and patronymic are twinned across all three pages, just as the first name is.
TEST(Workspace, SurnameAndPatronymicTwins) {
  WindowSet set;
  Type(Workspace->Biorhythms()->Surname(), QStringLiteral("Петров"));
  EXPECT_EQ(Workspace->NameMeaning()->Surname()->text(), QStringLiteral("Петров"));
  EXPECT_EQ(Workspace->Compatibility()->Surname()->text(), QStringLiteral("Петров"));
  Type(Workspace->Compatibility()->Patronymic(), QStringLiteral("Ильич"));
  EXPECT_EQ(Workspace->NameMeaning()->Patronymic()->text(), QStringLiteral("Ильич"));
  EXPECT_EQ(Workspace->Biorhythms()->Patronymic()->text(), QStringLiteral("Ильич"));
}

// Setting the chosen day to 2008-11-29 and the birth date to 2007-11-28 gives 367 days. That span
// covers 366 days to 2008-11-28, since 2008 has 29 February, plus one more day.
TEST(Workspace, BirthDateChangeOnPageOneMovesTwinsWithoutTheirHandlers) {
  WindowSet set;
  Workspace->Biorhythms()->ChosenDay()->SetDate(QDate(2008, 11, 29));
  // QDateEdit's setDate fires the page's change handler, as a user edit would.
  Workspace->Biorhythms()->BirthDate()->setDate(QDate(2007, 11, 28));  // as the user would change it
  EXPECT_EQ(Workspace->Biorhythms()->DayCount(), 367);
  EXPECT_EQ(Workspace->Biorhythms()->DaysPassed()->Caption(), QStringLiteral("Прошло 367 дней с момента рождения"));
  EXPECT_EQ(Workspace->NameMeaning()->BirthDate()->date(), QDate(2007, 11, 28));
  EXPECT_EQ(Workspace->Compatibility()->BirthDate()->date(), QDate(2007, 11, 28));
  // The age caption stays bare, so the copy reached the name page without running that page's own
  // date handler.
  EXPECT_EQ(Workspace->NameMeaning()->Age()->Caption(), QStringLiteral("Возраст "));
  // The name page's picker gives the age from the same count.
  Workspace->Biorhythms()->ChosenDay()->SetDate(QDate(2007, 12, 20));
  Workspace->NameMeaning()->BirthDate()->setDate(QDate(2007, 11, 29));
  EXPECT_EQ(Workspace->NameMeaning()->Age()->Caption(), QStringLiteral("Возраст 21 день"));
  EXPECT_EQ(Workspace->Biorhythms()->BirthDate()->date(), QDate(2007, 11, 29));
  // A date changed on the compatibility page reaches the others but not the age caption.
  Workspace->Compatibility()->BirthDate()->setDate(QDate(2000, 1, 1));
  EXPECT_EQ(Workspace->NameMeaning()->BirthDate()->date(), QDate(2000, 1, 1));
  EXPECT_EQ(Workspace->NameMeaning()->Age()->Caption(), QStringLiteral("Возраст 21 день"));
}

TEST(Workspace, SpanAndCheckBoxesRedrawTheChart) {
  WindowSet set;
  // A span of 16 gives 2·16+1 = 33 points per cycle series.
  Workspace->Biorhythms()->Span()->setValue(16);
  EXPECT_EQ(Workspace->Biorhythms()->Chart()->PointCount(1), 33);
  // The series is emptied by hand. A stepUp that leaves the span unchanged at its top then must
  // not redraw, so the series stays empty.
  Workspace->Biorhythms()->Chart()->ClearSeries(1);
  Workspace->Biorhythms()->Span()->stepUp();  // at the end: no change, nothing redrawn
  EXPECT_EQ(Workspace->Biorhythms()->Chart()->PointCount(1), 0);
  // A span of 2 gives 2·2+1 = 5 points.
  Workspace->Biorhythms()->Span()->setValue(2);
  EXPECT_EQ(Workspace->Biorhythms()->Chart()->PointCount(1), 5);
  // All four boxes start checked. Clicking each one unchecks it and empties its series, while
  // series 0 keeps its 5+2 points because no box governs it.
  for (CheckBox* box : {Workspace->Biorhythms()->CycleBox(0), Workspace->Biorhythms()->CycleBox(1),
                        Workspace->Biorhythms()->CycleBox(2), Workspace->Biorhythms()->CycleBox(3)}) {
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
  }
  for (int series = 1; series < 5; ++series) EXPECT_EQ(Workspace->Biorhythms()->Chart()->PointCount(series), 0);
  EXPECT_EQ(Workspace->Biorhythms()->Chart()->PointCount(0), 5 + 2);
}

// With no name, the full text asks for one. An unknown name is quoted back in the message, and the
// view stays closed.
TEST(Workspace, FullTextOfAName) {
  WindowSet set;
  Workspace->NameMeaning()->ShowFullText();
  EXPECT_EQ(set.dialogs.messages, QStringList{QStringLiteral("Вы забыли ввести имя")});
  set.dialogs.Clear();
  Type(Workspace->NameMeaning()->FirstName(), QStringLiteral("Xyz"));
  Workspace->NameMeaning()->ShowFullText();
  EXPECT_EQ(set.dialogs.messages, QStringList{QStringLiteral("нет данных о имени \"Xyz\"")});
  EXPECT_EQ(Workspace->NameMeaning()->FullText()->Height(), 0);
  set.dialogs.Clear();
  Workspace->NameMeaning()->FirstName()->SetText(QStringLiteral("Анна"));
  Workspace->NameMeaning()->ShowFullText();
  EXPECT_TRUE(set.dialogs.messages.isEmpty());
  // A known name opens the view at full height. Its first block is the name as a heading in bold,
  // set either on the block or on its first fragment, and the view starts scrolled to the top.
  EXPECT_EQ(Workspace->NameMeaning()->FullText()->Height(), 321);
  EXPECT_EQ(Workspace->NameMeaning()->FullText()->document()->firstBlock().text(),
            QStringLiteral("Анна"));  // the heading
  EXPECT_TRUE(
      Workspace->NameMeaning()->FullText()->document()->firstBlock().charFormat().fontWeight() >= QFont::Bold ||
      Workspace->NameMeaning()->FullText()->document()->firstBlock().begin().fragment().charFormat().fontWeight() >=
          QFont::Bold);
  EXPECT_EQ(Workspace->NameMeaning()->FullText()->verticalScrollBar()->value(), 0);
  // Typing in a twin on another page closes and empties the full-text view.
  Type(Workspace->Biorhythms()->FirstName(), QStringLiteral("х"));
  EXPECT_EQ(Workspace->NameMeaning()->FullText()->Height(), 0);
  EXPECT_TRUE(Workspace->NameMeaning()->FullText()->toPlainText().isEmpty());
}

// The file "секрет.txt" exists one level above the name files. A name with "../" must still be
// treated as unknown, so nothing outside the folder is read and the view stays closed.
TEST(Workspace, FullTextNeverLeavesItsFolder) {
  WindowSet set([](AssetFixture& assets) { assets.Write(QStringLiteral("секрет.txt"), QByteArray("secret")); });
  Workspace->NameMeaning()->FirstName()->SetText(QStringLiteral("../секрет"));
  Workspace->NameMeaning()->ShowFullText();
  EXPECT_EQ(set.dialogs.messages, QStringList{QStringLiteral("нет данных о имени \"../секрет\"")});
  EXPECT_EQ(Workspace->NameMeaning()->FullText()->Height(), 0);
}

// The fixture writes three files under the name folder: an empty one, a short binary one, and a 5
// MiB one (5<<20 = 5,242,880 bytes).
TEST(Workspace, FullTextOfEmptyPlainAndBinaryFiles) {
  WindowSet set([](AssetFixture& assets) {
    assets.Write(QStringLiteral("имя/Пусто.txt"), QByteArray());
    assets.Write(QStringLiteral("имя/Двоичный.txt"), QByteArray("\x01\x00\x02\x00", 4));
    assets.Write(QStringLiteral("имя/Огромный.txt"), QByteArray(5 << 20, 'a'));
  });
  // An empty file still opens the view, without any error.
  Workspace->NameMeaning()->FirstName()->SetText(QStringLiteral("Пусто"));
  Workspace->NameMeaning()->ShowFullText();
  EXPECT_EQ(Workspace->NameMeaning()->FullText()->Height(), 321);
  Workspace->NameMeaning()->FirstName()->SetText(QStringLiteral("Двоичный"));
  // RunHandler lets the binary file's failure reach the error dialog. The view is left closed.
  RunHandler([] { Workspace->NameMeaning()->ShowFullText(); });
  EXPECT_EQ(set.dialogs.errors, QStringList{QStringLiteral("Failed to Load Stream.")});
  EXPECT_EQ(Workspace->NameMeaning()->FullText()->Height(), 0);
  Workspace->NameMeaning()->FirstName()->SetText(QStringLiteral("Огромный"));
  RunHandler([] { Workspace->NameMeaning()->ShowFullText(); });
  // Errors are not cleared between the two loads, so a count of two means the huge file added
  // exactly one error and left the view closed.
  EXPECT_EQ(set.dialogs.errors.size(), 2);
  EXPECT_EQ(Workspace->NameMeaning()->FullText()->Height(), 0);
}

// CloseWindow does not leave the current page shown. It switches back to the biorhythm page and
// hides the name page.
TEST(Workspace, TabsSwitchPagesAndCloseReturnsToPageOne) {
  WindowSet set;
  Workspace->ShowCompatibility();
  EXPECT_TRUE(Workspace->Compatibility()->isVisibleTo(Workspace));
  EXPECT_FALSE(Workspace->Biorhythms()->isVisibleTo(Workspace));
  Workspace->ShowNameMeaning();
  EXPECT_TRUE(Workspace->NameMeaning()->isVisibleTo(Workspace));
  Workspace->CloseWindow();
  EXPECT_TRUE(Workspace->Biorhythms()->isVisibleTo(Workspace));
  EXPECT_FALSE(Workspace->NameMeaning()->isVisibleTo(Workspace));
}

// For tab 3, the missing tab picture fails before the page switch happens. One error names the
// picture, and the biorhythm page stays visible.
TEST(Workspace, MissingTabPictureKeepsThePageOnPageThree) {
  WindowSet set;
  set.assets.Remove(QStringLiteral("закладка_3_1.bmp"));
  RunHandler([] { Workspace->ShowCompatibility(); });
  ASSERT_EQ(set.dialogs.errors.size(), 1);
  EXPECT_TRUE(set.dialogs.errors[0].contains(QStringLiteral("закладка_3_1.bmp")));
  EXPECT_TRUE(Workspace->Biorhythms()->isVisibleTo(Workspace));
  EXPECT_FALSE(Workspace->Compatibility()->isVisibleTo(Workspace));
  // Tab 2 switches panels first, so the page changes even when a picture is missing.
  set.assets.Remove(QStringLiteral("закладка_2_1.bmp"));
  RunHandler([] { Workspace->ShowNameMeaning(); });
  EXPECT_TRUE(Workspace->NameMeaning()->isVisibleTo(Workspace));
}

TEST(Workspace, EnterWalksTheFields) {
  WindowSet set;
  // The window must be shown and active, or focusWidget would not follow the key presses below.
  Workspace->show();
  Workspace->activateWindow();
  QApplication::setActiveWindow(Workspace);
  Workspace->ShowNameMeaning();
  Workspace->NameMeaning()->Surname()->setFocus();
  const QList<QWidget*> walk = {Workspace->NameMeaning()->FirstName(), Workspace->NameMeaning()->Patronymic(),
                                Workspace->NameMeaning()->BirthDate(), Workspace->NameMeaning()->Surname()};
  // On the name page, Return moves focus from field to field in layout order and wraps from the
  // birth date back to the surname.
  for (QWidget* next : walk) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
  }
  Workspace->ShowBiorhythms();
  // On the biorhythm page, Return in any of the three fields hands focus to the chart. It leaves
  // the span value alone, so Return does not count as a step.
  for (QWidget* field :
       std::initializer_list<QWidget*>{Workspace->Biorhythms()->BirthDate(), Workspace->Biorhythms()->ChosenDay(),
                                       Workspace->Biorhythms()->Span()}) {
    field->setFocus();
    const int span = Workspace->Biorhythms()->Span()->value();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Workspace->Biorhythms()->Chart());
    EXPECT_EQ(Workspace->Biorhythms()->Span()->value(), span);
  }
}

// Each check box above the chart shows whole: its left edge is not under its neighbour.
TEST(Workspace, CheckBoxesShowTheirLeftEdges) {
  WindowSet set;
  for (CheckBox* box : {Workspace->Biorhythms()->CycleBox(0), Workspace->Biorhythms()->CycleBox(1),
                        Workspace->Biorhythms()->CycleBox(2), Workspace->Biorhythms()->CycleBox(3)}) {
    // childAt returns the topmost child at a point. Probing mid-height on each box's left edge
    // fails if a neighbour overlaps that edge.
    const QPoint leftEdge = box->geometry().topLeft() + QPoint(0, box->height() / 2);
    EXPECT_EQ(box->parentWidget()->childAt(leftEdge), box) << box->text().toStdString();
  }
}

// A plain text looks the same whatever was shown before it (an RTF text's heading included), and
// every view opens at its first line, however often it is opened.
TEST(Workspace, PlainTextsLookAlikeAndViewsOpenAtTheirStart) {
  WindowSet set;
  // Opens a name's full text and returns the character format of its first fragment, which is the
  // text's opening style.
  const auto open = [](const QString& name) {
    Workspace->NameMeaning()->FirstName()->SetText(name);
    Workspace->NameMeaning()->ShowFullText();
    return Workspace->NameMeaning()->FullText()->document()->firstBlock().begin().fragment().charFormat();
  };
  // "Агата" is opened before and after "Анна", an RTF text. The two formats must match, so nothing
  // from the RTF heading carries over into the plain text.
  const QTextCharFormat fresh = open(QStringLiteral("Агата"));
  ASSERT_FALSE(Workspace->NameMeaning()->FullText()->toPlainText().isEmpty());
  open(QStringLiteral("Анна"));
  const QTextCharFormat afterRtf = open(QStringLiteral("Агата"));
  EXPECT_EQ(afterRtf.fontWeight(), fresh.fontWeight());
  EXPECT_EQ(afterRtf.foreground(), fresh.foreground());
  EXPECT_EQ(afterRtf.fontPointSize(), fresh.fontPointSize());
  // Plain text is shown in italics and not in bold.
  EXPECT_EQ(Workspace->NameMeaning()->FullText()->currentFont().italic(), true);
  EXPECT_NE(afterRtf.fontWeight(), QFont::Bold);
  // Alternates the two names four times. processEvents lets any deferred layout or scroll settle
  // before each check, so every reopening must still land on the first line.
  for (int i = 0; i < 4; ++i) {
    open(i % 2 ? QStringLiteral("Анна") : QStringLiteral("Агата"));
    QApplication::processEvents();
    EXPECT_EQ(Workspace->NameMeaning()->FullText()->verticalScrollBar()->value(), 0) << i;
  }
}

// The fields are met in the same order whenever they come into being: Tab walks each page's
// fields in the order the pages lay them out, and a screen reader lists them in that order too.
TEST(Workspace, FieldsKeepTheirTabAndReadingOrder) {
  WindowSet set;
  Workspace->show();
  // Follows the focus chain from the window back round to itself. It keeps only direct children of
  // the page that accept focus, in the order Tab visits them.
  const auto focusable = [](QWidget* page) {
    QList<QWidget*> order;
    for (QWidget* w = Workspace->nextInFocusChain(); w != Workspace; w = w->nextInFocusChain()) {
      if (w->parentWidget() == page && w->focusPolicy() != Qt::NoFocus) order.append(w);
    }
    return order;
  };
  // Lists the page's direct widget children in QObject's child order, the order the file's comment
  // ties to the screen reader.
  const auto children = [](QWidget* page) {
    QList<QWidget*> order;
    for (QObject* child : page->children()) {
      if (auto* widget = qobject_cast<QWidget*>(child)) order.append(widget);
    }
    return order;
  };
  // A caption of the page is named by its text.
  const auto caption = [](QWidget* page, const char* text) -> QWidget* {
    for (auto* label : page->findChildren<AutoSizeLabel*>(Qt::FindDirectChildrenOnly)) {
      if (label->Caption() == QString::fromUtf8(text)) return label;
    }
    return nullptr;
  };
  const BiorhythmPage& bio = *Workspace->Biorhythms();
  const NameMeaningPage& name = *Workspace->NameMeaning();
  const CompatibilityPage& compat = *Workspace->Compatibility();
  // On the biorhythm page, Tab visits the cycle boxes from the highest number down, between the
  // birth date and the chart.
  EXPECT_EQ(
      focusable(Workspace->Biorhythms()),
      (QList<QWidget*>{bio.ChosenDay(), bio.BirthDate(), bio.CycleBox(3), bio.CycleBox(2), bio.CycleBox(1),
                       bio.CycleBox(0), bio.Chart(), bio.Span(), bio.Surname(), bio.FirstName(), bio.Patronymic()}));
  EXPECT_EQ(focusable(Workspace->NameMeaning()),
            (QList<QWidget*>{name.Surname(), name.FirstName(), name.Patronymic(), name.BirthDate(), name.FullText()}));
  EXPECT_EQ(focusable(Workspace->Compatibility()),
            (QList<QWidget*>{compat.Surname(), compat.FirstName(), compat.Patronymic(), compat.BirthDate(),
                             compat.PartnerSurname(), compat.PartnerFirstName(), compat.PartnerPatronymic(),
                             compat.PartnerBirthDate(), compat.Forecast()}));
  QWidget* page = Workspace->Biorhythms();
  const QList<QWidget*> bioChildren{caption(page, "          Имя:"),
                                    caption(page, " Фамилия:"),
                                    caption(page, "дней"),
                                    caption(page, "Отображать"),
                                    caption(page, "Cегодня"),
                                    caption(page, "Дата рождения"),
                                    bio.DaysPassed(),
                                    caption(page, "Отчество:"),
                                    bio.Clock(),
                                    bio.TodayButton(),
                                    bio.MinimiseButton(),
                                    bio.CloseButton(),
                                    bio.ChosenDay(),
                                    bio.BirthDate(),
                                    bio.CycleBox(0),
                                    bio.CycleBox(1),
                                    bio.CycleBox(2),
                                    bio.CycleBox(3),
                                    bio.Chart(),
                                    bio.HourBar(),
                                    bio.MinuteBar(),
                                    bio.SecondBar(),
                                    bio.Span(),
                                    bio.Surname(),
                                    bio.FirstName(),
                                    bio.Patronymic()};
  // Guards that every caption was found. A missing one would show up as a null pointer rather than
  // as a puzzling list mismatch.
  EXPECT_FALSE(bioChildren.contains(nullptr));
  EXPECT_EQ(children(page), bioChildren);
  page = Workspace->NameMeaning();
  // On the name and compatibility pages, only the children from the button onward are pinned, so
  // children created before it may be in any order.
  EXPECT_EQ(children(page).mid(children(page).indexOf(name.FullTextButton())),
            (QList<QWidget*>{name.FullTextButton(), name.FirstName(), name.Surname(), name.Patronymic(),
                             name.BirthDate(), name.FullText()}));
  page = Workspace->Compatibility();
  EXPECT_EQ(children(page).mid(children(page).indexOf(compat.FengShuiButton())),
            (QList<QWidget*>{compat.FengShuiButton(), compat.Surname(), compat.FirstName(), compat.Patronymic(),
                             compat.BirthDate(), compat.PartnerSurname(), compat.PartnerFirstName(),
                             compat.PartnerPatronymic(), compat.PartnerBirthDate(), compat.Forecast()}));
}

// The clock and its bars show the time of day from the moment the window shows, and keep it; the
// tick sleeps while the window is hidden.
TEST(Workspace, ClockShowsTheTimeOfDay) {
  WindowSet set;
  // Builds the expected clock text and bar values from the same instant and compares all four at
  // once. A mismatch in any of them counts as not showing the current time.
  const auto showsNow = [] {
    const QTime now = QTime::currentTime();
    const QString text = ClockText(now, QLocale());
    const ClockBars bars = ReadClockBars(text.toStdU16String(), now.hour(), now.minute(), now.second());
    return Workspace->Biorhythms()->Clock()->Caption() == text &&
           Workspace->Biorhythms()->HourBar()->value() == bars.hours &&
           Workspace->Biorhythms()->MinuteBar()->value() == bars.minutes &&
           Workspace->Biorhythms()->SecondBar()->value() == bars.seconds;
  };
  // The tick runs only while the window is shown: it is off before the show and after the hide.
  EXPECT_FALSE(Workspace->TickTimer()->isActive());
  Workspace->show();
  EXPECT_TRUE(Workspace->TickTimer()->isActive());
  // At once (a second may turn over between the show and the check: then the next tick shows it).
  QTRY_VERIFY_WITH_TIMEOUT(showsNow(), 100);
  // And over the next seconds, each as it begins: whenever a quarter of a second or more of the
  // second has gone, the new second is shown (a tick that came too early would leave the clock a
  // whole second behind).
  int checked = 0;
  // Polls every 20 ms for 2.6 s, skipping each second's first 250 ms. That leaves about
  // 2600·0.75/20 ≈ 97 polls, so requiring more than 40 allows for slow polling.
  for (const QDeadlineTimer until(2600); !until.hasExpired(); QTest::qWait(20)) {
    if (QTime::currentTime().msec() < 250) continue;
    const QTime before = QTime::currentTime();
    const bool shown = showsNow();
    if (QTime::currentTime().second() != before.second()) continue;  // a second turned over meanwhile
    EXPECT_TRUE(shown) << before.toString(QStringLiteral("hh:mm:ss.zzz")).toStdString();
    ++checked;
  }
  EXPECT_GT(checked, 40);
  Workspace->hide();
  EXPECT_FALSE(Workspace->TickTimer()->isActive());
}

// Each clock bar fills from the bottom in proportion to its value, in its own colour, over the
// skin colour behind it.
TEST(Workspace, ClockBarsFillFromTheBottomInTheirColours) {
  WindowSet set;
  Workspace->show();
  // Stops the tick so that the clock cannot overwrite the values set below.
  Workspace->TickTimer()->stop();  // the clock would set the values back
  const QColor skin = Workspace->Biorhythms()->palette().color(QPalette::Window);
  struct Case {
    FlatProgressBar* bar;
    QColor colour;
    int value;
  };
  // The values include an empty bar (0), a one-step bar (1), a middle value and a full hour value.
  // Together they cover the ends and rounding of the fill.
  for (const Case& c : {Case{Workspace->Biorhythms()->HourBar(), QColor(255, 0, 0), 23},
                        Case{Workspace->Biorhythms()->MinuteBar(), QColor(255, 255, 0), 0},
                        Case{Workspace->Biorhythms()->SecondBar(), QColor(0, 0, 128), 30},
                        Case{Workspace->Biorhythms()->SecondBar(), QColor(0, 0, 128), 1}}) {
    c.bar->setValue(c.value);
    const QImage image = c.bar->grab().toImage();
    ASSERT_EQ(image.size(), QSize(20, 535));
    // The grab is 535 rows tall, and the outline takes one row at the top and one at the bottom.
    // That leaves 533 rows to fill.
    const int inner = 535 - 2;  // within the groove's outline
    // Integer division gives the filled rows. For example, value 0 gives 0 rows, so the whole
    // inner column shows the skin.
    const int expected = c.value * inner / c.bar->maximum();
    int filled = 0;
    // Counts rows upward from the lowest inner row at x = 10 until the first skin-coloured pixel,
    // which gives the fill's height.
    for (int y = 533; y >= 1 && image.pixel(10, y) != skin.rgb(); --y) ++filled;
    SCOPED_TRACE(c.bar->accessibleName().toStdString() + " at " + std::to_string(c.value));
    EXPECT_EQ(filled, expected);
    // The top inner row shows the darker shade of the colour only when the bar is full; otherwise
    // it is skin.
    EXPECT_EQ(image.pixel(10, 1), (c.value == c.bar->maximum() ? c.colour.darker(140) : skin).rgb());
    // The fill's midpoint is checked for the exact colour only when the fill is more than two rows
    // tall.
    if (expected > 2) {
      EXPECT_EQ(image.pixel(10, 533 - expected / 2), c.colour.rgb());
    }
  }
}
