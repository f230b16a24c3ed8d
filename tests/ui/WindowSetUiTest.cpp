// Start-up on good and bad asset folders, the exit question, the launcher and the menu.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <typeinfo>

#include "music/MelodyPlayer.h"
#include "shell/AppWindow.h"
#include "shell/Unit1.h"
#include "shell/Unit2.h"
#include "shell/Unit4.h"
#include "shell/Unit5.h"
#include "shell/Unit6.h"
#include "support/WindowSet.h"
#include "workspace/Unit3.h"

using namespace tiravel;
using namespace tiravel::testing;

TEST(WindowSet, StartsWithoutBoxesAndShapesEveryWindow) {
  WindowSet set(QStringLiteral("Мои программы с пробелами"));
  EXPECT_TRUE(set.dialogs.errors.isEmpty()) << set.dialogs.errors.join(QLatin1Char('\n')).toStdString();
  for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5, Form6}) {
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(window->isVisible());
  }
  EXPECT_EQ(Form1->pos(), QPoint(-380, -50));
  EXPECT_GE(Form1->width(), 753);
  EXPECT_GE(Form1->height(), 425);
  EXPECT_TRUE(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(Form3->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(Form6->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(Form5->Label1->Caption(), QStringLiteral("TIRAVEL  1.01"));
  // Credits and greeting: several lines separated by CR, the greeting starting near the panel's bottom.
  EXPECT_GE(Form5->Label2->Caption().count(QLatin1Char('\r')), 2);
  EXPECT_GE(Form5->Label3->Caption().count(QLatin1Char('\r')), 2);
  EXPECT_EQ(Form5->Label3->y(), 268);
  EXPECT_EQ(Form6->Label1->Caption(), QStringLiteral("Изменить\rмузыку"));
  EXPECT_TRUE(Form3->MediaPlayer1().IsOpen());
  // Each window takes its shape from its picture by the time it is shown.
  for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5, Form6}) {
    window->show();
    EXPECT_FALSE(window->mask().isEmpty()) << window->windowTitle().toStdString();
    EXPECT_FALSE(window->mask().contains(QPoint(0, 0))) << window->windowTitle().toStdString();
    window->hide();
  }
}

TEST(WindowSet, MissingAssetFolderGivesOneBoxPerWindowInOrder) {
  WindowSet set([](AssetFixture& assets) { assets.RemoveAll(); });
  const QStringList& errors = set.dialogs.errors;
  ASSERT_EQ(errors.size(), 6) << errors.join(QLatin1Char('\n')).toStdString();
  const char* files[] = {"Заставка.bmp", "1b3_1.bmp", "1b3_3.bmp", nullptr, "О программе.bmp", "siAlo3.ico"};
  for (int i = 0; i < 6; ++i) {
    if (!files[i]) continue;
    EXPECT_TRUE(errors[i].startsWith(QStringLiteral("Cannot open file \"") + set.assets.AssetFolder()))
        << errors[i].toStdString();
    EXPECT_TRUE(errors[i].contains(QString::fromUtf8(files[i]) + QStringLiteral("\". "))) << errors[i].toStdString();
    EXPECT_TRUE(errors[i].endsWith(QLatin1Char('.')));
  }
  EXPECT_FALSE(errors[3].startsWith(QStringLiteral("Cannot open file")));  // the melody's own text
  EXPECT_FALSE(Form3->MediaPlayer1().IsOpen());
  EXPECT_TRUE(Form4->mask().isEmpty());
  EXPECT_EQ(Form4->size(), QSize(289, 281));
  EXPECT_EQ(Form1->pos(), QPoint(332, 104));
}

TEST(WindowSet, DamagedPicturesGiveTheirMessages) {
  WindowSet set([](AssetFixture& assets) {
    assets.Write(QStringLiteral("Заставка.bmp"), QByteArray("BM not really a bitmap"));
    assets.Write(QStringLiteral("siAlo3.ico"), QByteArray(300, '\x07'));
  });
  const QStringList& errors = set.dialogs.errors;
  ASSERT_FALSE(errors.isEmpty());
  EXPECT_EQ(errors[0], QStringLiteral("Bitmap image is not valid."));
  // The menu loads the minimise icon first among its icons; later windows stop at it too.
  EXPECT_TRUE(errors.contains(QStringLiteral("Icon image is not valid.")));
  EXPECT_TRUE(Form4->mask().isEmpty());
}

TEST(WindowSet, ExitQuestionCancelKeepsRunningOkClosesTheMainWindow) {
  WindowSet set;
  Form1->show();
  Form4->show();
  set.dialogs.answers = {false};
  EXPECT_FALSE(Form1->close());
  EXPECT_EQ(set.dialogs.questions, QStringList{QStringLiteral("Are you sure?")});
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_TRUE(Form4->isVisible());
  set.dialogs.answers = {true};
  EXPECT_TRUE(Form1->close());
  EXPECT_FALSE(Form4->isVisible());
}

TEST(WindowSet, MenuOpensBesideTheButtonWhereverTheLauncherWas) {
  WindowSet set;
  Form1->show();
  Form1->Image2Click();
  EXPECT_TRUE(Form2->isVisible());
  EXPECT_EQ(Form2->pos(), QPoint(-380 + 688, -50 + 336 + 20));
  // A drag of the launcher moves the menu by the same distance, shown or hidden.
  Form1->Image1MouseDown(400, 60);
  Form1->Image1MouseUp(450, 100);
  EXPECT_EQ(Form1->pos(), QPoint(-330, -10));
  EXPECT_EQ(Form2->pos(), QPoint(358, 346));
  Form2->hide();
  Form1->Image2Click();
  EXPECT_EQ(Form2->pos(), QPoint(-330 + 688, -10 + 336 + 20));
}

TEST(WindowSet, DragStateSequences) {
  WindowSet set;
  const QPoint start = Form3->pos();
  // A second press while one is pending does not move the stored point; the second release moves nothing.
  Form3->Image1MouseDown(10, 10);
  Form3->Image1MouseDown(50, 50);
  Form3->Image1MouseUp(20, 30);
  EXPECT_EQ(Form3->pos(), start + QPoint(10, 20));
  Form3->Image1MouseUp(100, 100);
  EXPECT_EQ(Form3->pos(), start + QPoint(10, 20));
  // The launcher and the workspace share one state: a press left pending on one completes on the other.
  Form1->Image1MouseDown(5, 5);
  Form3->Image1MouseUp(8, 9);
  EXPECT_EQ(Form3->pos(), start + QPoint(13, 24));
}
// Closes the window system sends (Alt+F4, a task bar or pager): the workspace, about and settings
// windows do what their close pictures do, the menu asks the exit question, the splash and the
// task-bar entry end the program without it. No close leaves the program without a way back.
TEST(WindowSet, WindowSystemClosesDoWhatTheProgramsOwnPicturesDo) {
  struct Row {
    const char* name;
    std::function<void()> open;
    std::function<QWidget*()> window;
  };
  const Row rows[] = {
      {"workspace", [] { Form2->Image5Click(); }, [] { return static_cast<QWidget*>(Form3); }},
      {"about", [] { Form2->Image7Click(); }, [] { return static_cast<QWidget*>(Form5); }},
      {"settings", [] { Form2->Image9Click(); }, [] { return static_cast<QWidget*>(Form6); }},
  };
  for (const Row& row : rows) {
    WindowSet set;
    Form1->show();
    row.open();
    ASSERT_TRUE(row.window()->isVisible()) << row.name;
    ASSERT_FALSE(Form1->isVisible()) << row.name;
    row.window()->close();
    EXPECT_FALSE(row.window()->isVisible()) << row.name;
    EXPECT_TRUE(Form1->isVisible()) << row.name << ": the launcher is back";
    EXPECT_TRUE(set.dialogs.questions.isEmpty()) << row.name;
  }
  {
    WindowSet set;
    Form1->show();
    Form1->Image2Click();
    set.dialogs.answers = {false};
    Form2->close();
    EXPECT_EQ(set.dialogs.questions, QStringList{QStringLiteral("Are you sure?")});
    EXPECT_TRUE(Form1->isVisible());
  }
  for (const bool entry : {false, true}) {
    WindowSet set;
    Form4->show();
    Form1->show();
    if (entry) {
      AppWindow->close();
    } else {
      Form4->close();
    }
    EXPECT_TRUE(set.dialogs.questions.isEmpty()) << (entry ? "entry" : "splash");
    EXPECT_FALSE(Form4->isVisible()) << "the main window closed, so the program ends";
  }
}

TEST(WindowSet, MenuItemsOpenTheirWindowsAndClosePicturesBringTheLauncherBack) {
  WindowSet set;
  Form1->show();
  Form2->Image5Click();
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_EQ(Form3->pos(), QPoint(150, 100));
  EXPECT_TRUE(Form3->Panel2->isVisible());
  EXPECT_FALSE(Form1->isVisible());
  Form3->Image2Click();
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  Form2->Image4Click();
  EXPECT_TRUE(Form3->Panel1->isVisible());  // closing returned it to the biorhythm page
  Form3->Image2Click();
  Form5->move(300, 300);
  Form2->Image7Click();
  EXPECT_EQ(Form5->pos(), QPoint(10, 100));
  Form5->Image2Click();
  Form6->move(333, 222);
  Form2->Image9Click();
  EXPECT_EQ(Form6->pos(), QPoint(333, 222));
  EXPECT_TRUE(Form6->isVisible());
}

TEST(WindowSet, MinimisingTheProgramAndRestoringItBringsBackTheShownWindows) {
  WindowSet set;
  Form1->show();
  Form1->Image2Click();  // the menu is open
  Form2->Image7Click();  // about shown, launcher minimised, menu hidden
  Form1->show();         // the launcher back beside the about window
  Form2->show();
  Form5->Image3Click();
  for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form5, Form6}) {
    EXPECT_FALSE(window->isVisible());
  }
  EXPECT_TRUE(AppWindow->isMinimized());
  AppWindow->setWindowState(Qt::WindowNoState);  // the user restores the program from its task-bar entry
  QApplication::processEvents();
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_TRUE(Form5->isVisible());
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_FALSE(Form4->isVisible());
}

// A screen reader announces what every clickable picture does and what every field is for.
TEST(WindowSet, ClickablePicturesAndFieldsCarryRussianNames) {
  WindowSet set(QStringLiteral("Мои программы с пробелами"));
  const auto russian = [](const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
  };
  int pictures = 0;
  for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5, Form6}) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
      const auto* image = dynamic_cast<TImage*>(child);  // TImage has no meta-object of its own
      if (image == nullptr || !image->OnClick) continue;
      ++pictures;
      EXPECT_TRUE(russian(image->accessibleName()))
          << typeid(*window).name() << " " << image->geometry().x() << "," << image->geometry().y() << ": \""
          << image->accessibleName().toStdString() << "\"";
    }
  }
  // Menu items (6) and its close and minimise, the launcher's button, the tabs (3), the pages'
  // close and minimise pictures, the today button, full text, both compatibility buttons, the
  // melody picture, about's and settings' close and minimise.
  EXPECT_GE(pictures, 20);
  Form3->show();  // the workspace's fields come with its first show
  const QList<QWidget*> fields = Form3->findChildren<QWidget*>();
  int named = 0;
  for (QWidget* field : fields) {
    if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QAbstractSpinBox*>(field)) continue;
    if (qobject_cast<QLineEdit*>(field) && qobject_cast<QAbstractSpinBox*>(field->parentWidget())) continue;
    ++named;
    EXPECT_TRUE(russian(field->accessibleName()))
        << field->metaObject()->className() << " at " << field->x() << "," << field->y();
  }
  EXPECT_GE(named, 12);
}

// The greeting scrolls while the about window is shown; while it is hidden its timer sleeps (and
// its text is not measured), and the steps it missed are made up when the window is shown again.
TEST(WindowSet, GreetingScrollsWhileShownAndCatchesUpAfterBeingHidden) {
  WindowSet set;
  TLabel* greeting = Form5->Label3;
  EXPECT_FALSE(Form5->Timer1->isActive());
  Form5->show();
  EXPECT_TRUE(Form5->Timer1->isActive());
  QTRY_VERIFY_WITH_TIMEOUT(greeting->y() <= 265, 5000);
  Form5->hide();
  EXPECT_FALSE(Form5->Timer1->isActive());
  const int hiddenAt = greeting->y();
  QTest::qWait(400);  // eight ticks' worth
  EXPECT_EQ(greeting->y(), hiddenAt);
  Form5->show();
  EXPECT_LE(greeting->y(), hiddenAt - 6);
  Form5->hide();
}

// A window's picture leaves memory when the window is closed and is read from its file again when
// it is shown again: what the file holds then is what the window shows.
TEST(WindowSet, ClosedWindowsPictureIsReadAgainWhenShownAgain) {
  WindowSet set;
  Form5->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form5));
  const int bottom = Form5->Image1->PictureSize().height() - 1;
  const QColor marked(0x56, 0x34, 0x12);
  ASSERT_NE(Form5->Image1->Pixels().pixelColor(0, bottom), marked);
  Form5->hide();
  QFile file(set.assets.Path(QStringLiteral("О программе.bmp")));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  const QByteArray header = file.read(14);
  const auto pixels = qFromLittleEndian<quint32>(header.constData() + 10);
  ASSERT_TRUE(file.seek(pixels));  // the first row stored is the picture's bottom row, blue first
  ASSERT_EQ(file.write("\x12\x34\x56", 3), 3);
  file.close();
  Form5->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form5));
  EXPECT_EQ(Form5->Image1->Pixels().pixelColor(0, bottom), marked);
  EXPECT_EQ(Form5->grab().toImage().pixelColor(0, bottom), marked);
  Form5->hide();
}
