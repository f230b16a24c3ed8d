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
#include "shell/AboutWindow.h"
#include "shell/LauncherWindow.h"
#include "shell/MainMenuWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/SplashWindow.h"
#include "shell/TaskBarEntry.h"
#include "shell/WorkspaceWindow.h"
#include "support/WindowSet.h"

using namespace tiravel;
using namespace tiravel::testing;

TEST(WindowSet, StartsWithoutBoxesAndShapesEveryWindow) {
  WindowSet set(QStringLiteral("Мои программы с пробелами"));
  EXPECT_TRUE(set.dialogs.errors.isEmpty()) << set.dialogs.errors.join(QLatin1Char('\n')).toStdString();
  for (QWidget* window : std::initializer_list<QWidget*>{Launcher, MainMenu, Workspace, Splash, About, Settings}) {
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(window->isVisible());
  }
  EXPECT_EQ(Launcher->pos(), QPoint(-380, -50));
  EXPECT_GE(Launcher->width(), 753);
  EXPECT_GE(Launcher->height(), 425);
  EXPECT_TRUE(Launcher->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(Workspace->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(Settings->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(About->Title()->Caption(), QStringLiteral("TIRAVEL  1.01"));
  // Credits and greeting: several lines separated by CR, the greeting starting near the panel's bottom.
  EXPECT_GE(About->Credits()->Caption().count(QLatin1Char('\r')), 2);
  EXPECT_GE(About->Greeting()->Caption().count(QLatin1Char('\r')), 2);
  EXPECT_EQ(About->Greeting()->y(), 268);
  EXPECT_EQ(Settings->ChangeMelodyLabel()->Caption(), QStringLiteral("Изменить\rмузыку"));
  EXPECT_TRUE(Workspace->Melody().IsOpen());
  // Each window takes its shape from its picture by the time it is shown.
  for (QWidget* window : std::initializer_list<QWidget*>{Launcher, MainMenu, Workspace, Splash, About, Settings}) {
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
  EXPECT_FALSE(Workspace->Melody().IsOpen());
  EXPECT_TRUE(Splash->mask().isEmpty());
  EXPECT_EQ(Splash->size(), QSize(289, 281));
  EXPECT_EQ(Launcher->pos(), QPoint(332, 104));
}

// A bitmap header claiming the largest sizes a header can hold is refused like any damaged
// picture: its size must not overflow the check against the readers' ceiling.
TEST(WindowSet, PictureClaimingTheLargestSizesIsRefused) {
  WindowSet set([](AssetFixture& assets) {
    QByteArray header(54, '\0');
    const auto put = [&header](int at, uint32_t value) {
      for (int i = 0; i < 4; ++i) header[at + i] = static_cast<char>(value >> (8 * i));
    };
    header[0] = 'B';
    header[1] = 'M';
    put(2, 54);           // file size
    put(10, 54);          // pixels start
    put(14, 40);          // info header size
    put(18, 0x7FFFFFFF);  // width
    put(22, 0x7FFFFFFF);  // height
    header[26] = 1;       // planes
    header[28] = 24;      // bits a pixel
    assets.Write(QStringLiteral("Заставка.bmp"), header);
  });
  ASSERT_FALSE(set.dialogs.errors.isEmpty());
  EXPECT_EQ(set.dialogs.errors[0], QStringLiteral("Bitmap image is not valid."));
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
  EXPECT_TRUE(Splash->mask().isEmpty());
}

TEST(WindowSet, ExitQuestionCancelKeepsRunningOkClosesTheMainWindow) {
  WindowSet set;
  Launcher->show();
  Splash->show();
  set.dialogs.answers = {false};
  EXPECT_FALSE(Launcher->close());
  EXPECT_EQ(set.dialogs.questions, QStringList{QStringLiteral("Are you sure?")});
  EXPECT_TRUE(Launcher->isVisible());
  EXPECT_TRUE(Splash->isVisible());
  set.dialogs.answers = {true};
  EXPECT_TRUE(Launcher->close());
  EXPECT_FALSE(Splash->isVisible());
}

TEST(WindowSet, MenuOpensBesideTheButtonWhereverTheLauncherWas) {
  WindowSet set;
  Launcher->show();
  Launcher->OpenMenu();
  EXPECT_TRUE(MainMenu->isVisible());
  EXPECT_EQ(MainMenu->pos(), QPoint(-380 + 688, -50 + 336 + 20));
  // A drag of the launcher moves the menu by the same distance, shown or hidden.
  Launcher->DragPress(400, 60);
  Launcher->DragRelease(450, 100);
  EXPECT_EQ(Launcher->pos(), QPoint(-330, -10));
  EXPECT_EQ(MainMenu->pos(), QPoint(358, 346));
  MainMenu->hide();
  Launcher->OpenMenu();
  EXPECT_EQ(MainMenu->pos(), QPoint(-330 + 688, -10 + 336 + 20));
}

TEST(WindowSet, DragStateSequences) {
  WindowSet set;
  const QPoint start = Workspace->pos();
  // A second press while one is pending does not move the stored point; the second release moves nothing.
  Workspace->DragPress(10, 10);
  Workspace->DragPress(50, 50);
  Workspace->DragRelease(20, 30);
  EXPECT_EQ(Workspace->pos(), start + QPoint(10, 20));
  Workspace->DragRelease(100, 100);
  EXPECT_EQ(Workspace->pos(), start + QPoint(10, 20));
  // Each window keeps its own drag: a press left pending on the launcher moves neither the
  // workspace on its next release nor, afterwards, the launcher by the workspace's press.
  const QPoint launcherStart = Launcher->pos();
  Launcher->DragPress(5, 5);
  Workspace->DragRelease(8, 9);
  EXPECT_EQ(Workspace->pos(), start + QPoint(10, 20));
  Workspace->DragPress(0, 0);
  Launcher->DragRelease(25, 35);
  EXPECT_EQ(Launcher->pos(), launcherStart + QPoint(20, 30));
  EXPECT_EQ(Workspace->pos(), start + QPoint(10, 20));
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
      {"workspace", [] { MainMenu->OpenNameMeaning(); }, [] { return static_cast<QWidget*>(Workspace); }},
      {"about", [] { MainMenu->OpenAbout(); }, [] { return static_cast<QWidget*>(About); }},
      {"settings", [] { MainMenu->OpenSettings(); }, [] { return static_cast<QWidget*>(Settings); }},
  };
  for (const Row& row : rows) {
    WindowSet set;
    Launcher->show();
    row.open();
    ASSERT_TRUE(row.window()->isVisible()) << row.name;
    ASSERT_FALSE(Launcher->isVisible()) << row.name;
    row.window()->close();
    EXPECT_FALSE(row.window()->isVisible()) << row.name;
    EXPECT_TRUE(Launcher->isVisible()) << row.name << ": the launcher is back";
    EXPECT_TRUE(set.dialogs.questions.isEmpty()) << row.name;
  }
  {
    WindowSet set;
    Launcher->show();
    Launcher->OpenMenu();
    set.dialogs.answers = {false};
    MainMenu->close();
    EXPECT_EQ(set.dialogs.questions, QStringList{QStringLiteral("Are you sure?")});
    EXPECT_TRUE(Launcher->isVisible());
  }
  for (const bool entry : {false, true}) {
    WindowSet set;
    Splash->show();
    Launcher->show();
    if (entry) {
      TaskBar->close();
    } else {
      Splash->close();
    }
    EXPECT_TRUE(set.dialogs.questions.isEmpty()) << (entry ? "entry" : "splash");
    EXPECT_FALSE(Splash->isVisible()) << "the main window closed, so the program ends";
  }
}

TEST(WindowSet, MenuItemsOpenTheirWindowsAndClosePicturesBringTheLauncherBack) {
  WindowSet set;
  Launcher->show();
  MainMenu->OpenNameMeaning();
  EXPECT_TRUE(Workspace->isVisible());
  EXPECT_EQ(Workspace->pos(), QPoint(150, 100));
  EXPECT_TRUE(Workspace->NameMeaning()->isVisible());
  EXPECT_FALSE(Launcher->isVisible());
  Workspace->CloseWindow();
  EXPECT_FALSE(Workspace->isVisible());
  EXPECT_TRUE(Launcher->isVisible());
  MainMenu->OpenBiorhythms();
  EXPECT_TRUE(Workspace->Biorhythms()->isVisible());  // closing returned it to the biorhythm page
  Workspace->CloseWindow();
  About->move(300, 300);
  MainMenu->OpenAbout();
  EXPECT_EQ(About->pos(), QPoint(10, 100));
  About->CloseWindow();
  Settings->move(333, 222);
  MainMenu->OpenSettings();
  EXPECT_EQ(Settings->pos(), QPoint(333, 222));
  EXPECT_TRUE(Settings->isVisible());
}

TEST(WindowSet, MinimisingTheProgramAndRestoringItBringsBackTheShownWindows) {
  WindowSet set;
  Launcher->show();
  Launcher->OpenMenu();   // the menu is open
  MainMenu->OpenAbout();  // about shown, launcher minimised, menu hidden
  Launcher->show();       // the launcher back beside the about window
  MainMenu->show();
  About->Minimise();
  for (QWidget* window : std::initializer_list<QWidget*>{Launcher, MainMenu, Workspace, About, Settings}) {
    EXPECT_FALSE(window->isVisible());
  }
  EXPECT_TRUE(TaskBar->isMinimized());
  TaskBar->setWindowState(Qt::WindowNoState);  // the user restores the program from its task-bar entry
  QApplication::processEvents();
  EXPECT_TRUE(Launcher->isVisible());
  EXPECT_TRUE(About->isVisible());
  EXPECT_FALSE(MainMenu->isVisible());
  EXPECT_FALSE(Workspace->isVisible());
  EXPECT_FALSE(Splash->isVisible());
}

// A screen reader announces what every clickable picture does and what every field is for.
TEST(WindowSet, ClickablePicturesAndFieldsCarryRussianNames) {
  WindowSet set(QStringLiteral("Мои программы с пробелами"));
  const auto russian = [](const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
  };
  int pictures = 0;
  for (QWidget* window : std::initializer_list<QWidget*>{Launcher, MainMenu, Workspace, Splash, About, Settings}) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
      const auto* image = dynamic_cast<Picture*>(child);  // Picture has no meta-object of its own
      if (image == nullptr || !image->onClick) continue;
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
  Workspace->show();  // the workspace's fields come with its first show
  const QList<QWidget*> fields = Workspace->findChildren<QWidget*>();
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
  AutoSizeLabel* greeting = About->Greeting();
  EXPECT_FALSE(About->GreetingTimer()->isActive());
  About->show();
  EXPECT_TRUE(About->GreetingTimer()->isActive());
  QTRY_VERIFY_WITH_TIMEOUT(greeting->y() <= 265, 5000);
  About->hide();
  EXPECT_FALSE(About->GreetingTimer()->isActive());
  const int hiddenAt = greeting->y();
  QTest::qWait(400);  // eight ticks' worth
  EXPECT_EQ(greeting->y(), hiddenAt);
  About->show();
  EXPECT_LE(greeting->y(), hiddenAt - 6);
  About->hide();
}

// A window's picture leaves memory when the window is closed and is read from its file again when
// it is shown again: what the file holds then is what the window shows.
TEST(WindowSet, ClosedWindowsPictureIsReadAgainWhenShownAgain) {
  WindowSet set;
  About->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(About));
  const int bottom = About->Background()->PictureSize().height() - 1;
  const QColor marked(0x56, 0x34, 0x12);
  ASSERT_NE(About->Background()->Pixels().pixelColor(0, bottom), marked);
  About->hide();
  QFile file(set.assets.Path(QStringLiteral("О программе.bmp")));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  const QByteArray header = file.read(14);
  const auto pixels = qFromLittleEndian<quint32>(header.constData() + 10);
  ASSERT_TRUE(file.seek(pixels));  // the first row stored is the picture's bottom row, blue first
  ASSERT_EQ(file.write("\x12\x34\x56", 3), 3);
  file.close();
  About->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(About));
  EXPECT_EQ(About->Background()->Pixels().pixelColor(0, bottom), marked);
  EXPECT_EQ(About->grab().toImage().pixelColor(0, bottom), marked);
  About->hide();
}
