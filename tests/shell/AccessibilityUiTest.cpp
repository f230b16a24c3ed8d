// What assistive tools are told through Qt's accessibility interfaces (AT-SPI passes them on):
// pictures that press as a left click does, named windows, the chart in words, text views, and
// fields written by a tool.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "biorhythm/BiorhythmChart.h"
#include "names/NameValueList.h"
#include "platform/Cp1251.h"
#include "shell/AboutWindow.h"
#include "shell/LauncherWindow.h"
#include "shell/MainMenuWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/SplashWindow.h"
#include "shell/WorkspaceWindow.h"
#include "support/WindowSet.h"

using namespace tiravel;
using namespace tiravel::testing;

namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QStringList ActionsOf(QObject* object) {
  QAccessibleActionInterface* actions = Accessible(object)->actionInterface();
  return actions ? actions->actionNames() : QStringList();
}

// Presses a picture as an assistive tool does; the click it asks for comes from the event loop.
void Press(Picture* picture) {
  QAccessibleActionInterface* actions = Accessible(picture)->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
}

std::vector<Picture*> PicturesOf(QWidget* window) {
  std::vector<Picture*> pictures;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (auto* image = dynamic_cast<Picture*>(child)) pictures.push_back(image);  // no meta-object of its own
  }
  return pictures;
}

const QList<QWidget*> AllWindows() { return {Launcher, MainMenu, Workspace, Splash, About, Settings}; }

QString WindowName(QWidget* window) { return Accessible(window)->text(QAccessible::Name); }

bool Selected(Picture* tab) { return Accessible(tab)->state().selected; }

}  // namespace

TEST(Accessibility, ClickablePicturesArePushButtonsOrPageTabsWithAPressAction) {
  WindowSet set;
  const QList<Picture*> tabs = {Workspace->BiorhythmTab(), Workspace->NameMeaningTab(), Workspace->CompatibilityTab()};
  int buttons = 0;
  for (QWidget* window : AllWindows()) {
    for (Picture* picture : PicturesOf(window)) {
      QAccessibleInterface* iface = Accessible(picture);
      const QString where = WindowName(window) + QStringLiteral(" / ") + picture->accessibleName();
      if (!picture->onClick) {  // the backgrounds, which only drag their windows
        EXPECT_NE(iface->role(), QAccessible::Button) << where.toStdString();
        EXPECT_FALSE(ActionsOf(picture).contains(QAccessibleActionInterface::pressAction())) << where.toStdString();
        continue;
      }
      ++buttons;
      EXPECT_EQ(iface->role(), tabs.contains(picture) ? QAccessible::PageTab : QAccessible::Button)
          << where.toStdString();
      EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << where.toStdString();
      EXPECT_EQ(iface->text(QAccessible::Name), picture->accessibleName());
      EXPECT_EQ(ActionsOf(picture), QStringList{QAccessibleActionInterface::pressAction()}) << where.toStdString();
      // The keyboard's way through the fields stays as it was: no picture takes the focus.
      EXPECT_FALSE(iface->state().focusable) << where.toStdString();
    }
  }
  EXPECT_GE(buttons, 21);  // see the names test: 20 with hand pointers and the settings' melody picture
  for (Picture* tab : tabs) EXPECT_TRUE(Accessible(tab)->state().selectable);
}

// The press goes through the picture's own mouse-down, click and mouse-up handlers, so a missing
// picture file gives the boxes a real click gives, in the same order.
TEST(Accessibility, PressRunsTheHandlersOfALeftClickInItsOrder) {
  const struct Case {
    const char* name;
    QStringList missingFiles;
    std::function<void()> prepare;  // also run again before the press, to start from the same state
    std::function<Picture*()> picture;
    QStringList expectedBoxes;    // "kind: " and a part of the text
    std::function<void()> check;  // after the click and after the press
  } cases[] = {
      {"full text with neither picture nor name",
       {QStringLiteral("word.ico")},
       [] { Workspace->ShowNameMeaning(); },
       [] { return Workspace->NameMeaning()->FullTextButton(); },
       {QStringLiteral("error: word.ico"), QStringLiteral("message: Вы забыли ввести имя"),
        QStringLiteral("error: word.ico")},
       [] { EXPECT_EQ(Workspace->NameMeaning()->FullText()->Height(), 0); }},
      {"today button without its pictures",
       {QStringLiteral("batton_1.bmp"), QStringLiteral("batton_2.bmp")},
       [] { Workspace->Biorhythms()->ChosenDay()->SetDate(QDate(2001, 1, 1)); },
       [] { return Workspace->Biorhythms()->TodayButton(); },
       {QStringLiteral("error: batton_2.bmp"), QStringLiteral("error: batton_1.bmp")},
       [] { EXPECT_EQ(Workspace->Biorhythms()->ChosenDay()->date(), QDate::currentDate()); }},
      {"tab of page 3 without its picture",
       {QStringLiteral("закладка_3_1.bmp")},
       [] { Workspace->ShowBiorhythms(); },
       [] { return Workspace->CompatibilityTab(); },
       {QStringLiteral("error: закладка_3_1.bmp")},
       [] { EXPECT_TRUE(Workspace->Compatibility()->isHidden()) << "the tab loads its picture before it switches"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowSet set;
    for (const QString& file : c.missingFiles) set.assets.Remove(file);
    Workspace->show();
    c.prepare();
    set.dialogs.Clear();
    QTest::mouseClick(c.picture(), Qt::LeftButton);
    const QStringList clicked = set.dialogs.boxes;
    ASSERT_EQ(clicked.size(), c.expectedBoxes.size()) << clicked.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < clicked.size(); ++i) {
      const QString kind = c.expectedBoxes[i].section(QStringLiteral(": "), 0, 0) + QStringLiteral(": ");
      EXPECT_TRUE(clicked[i].startsWith(kind)) << clicked[i].toStdString();
      EXPECT_TRUE(clicked[i].contains(c.expectedBoxes[i].mid(kind.size()))) << clicked[i].toStdString();
    }
    c.check();

    c.prepare();
    set.dialogs.Clear();
    Press(c.picture());
    EXPECT_EQ(set.dialogs.boxes, clicked);
    c.check();
  }
}

// Where a mouse click could not land, a press does nothing either.
TEST(Accessibility, PressIsRefusedWhereNoClickCouldLand) {
  WindowSet set;
  const QStringList forgot = {QStringLiteral("message: Вы забыли ввести имя")};
  Press(Workspace->NameMeaning()->FullTextButton());
  EXPECT_TRUE(set.dialogs.boxes.isEmpty()) << "the workspace is hidden";

  Workspace->show();
  Press(Workspace->NameMeaning()->FullTextButton());
  EXPECT_TRUE(set.dialogs.boxes.isEmpty()) << "the name page is hidden";

  Workspace->ShowNameMeaning();
  Workspace->setEnabled(false);
  Press(Workspace->NameMeaning()->FullTextButton());
  EXPECT_TRUE(set.dialogs.boxes.isEmpty()) << "the window is disabled";
  Workspace->setEnabled(true);

  {
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    Press(Workspace->NameMeaning()->FullTextButton());
    EXPECT_TRUE(set.dialogs.boxes.isEmpty()) << "a modal box is open";
  }
  Press(Workspace->NameMeaning()->FullTextButton());
  EXPECT_EQ(set.dialogs.boxes, forgot) << "reachable again";
}

TEST(Accessibility, WindowsAreNamedWindowsAndKeepTheirTitles) {
  WindowSet set;
  const struct {
    QWidget* window;
    const char* name;
    const char* title;
  } windows[] = {
      {Splash, "Тиравель — заставка", "Тиравель"}, {Launcher, "Тиравель — запуск", "Тиравель"},
      {MainMenu, "Тиравель — меню", "Тиравель"},   {Workspace, "Тиравель — биоритмы", "Тиравель"},
      {About, "Тиравель — о программе", "Form5"},  {Settings, "Тиравель — настройки", "Form6"},
  };
  for (const auto& w : windows) {
    EXPECT_EQ(Accessible(w.window)->role(), QAccessible::Window) << w.name;
    EXPECT_EQ(WindowName(w.window), QString::fromUtf8(w.name));
    EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(w.title)) << "the window manager's title";
  }
}

// The workspace is named by the page it shows, whichever way the page came, and the tab of that
// page is the selected one; also when a tab's handler stops at a missing picture after switching.
TEST(Accessibility, WorkspaceNamedByItsPageWithItsTabSelected) {
  WindowSet set;
  Workspace->show();
  const struct {
    std::function<void()> step;
    const char* name;
    Picture* (WorkspaceWindow::*tab)() const;
  } steps[] = {
      {[] { Press(Workspace->NameMeaningTab()); }, "Тиравель — значение имени", &WorkspaceWindow::NameMeaningTab},
      {[] { Press(Workspace->CompatibilityTab()); }, "Тиравель — совместимость", &WorkspaceWindow::CompatibilityTab},
      {[] { Press(Workspace->BiorhythmTab()); }, "Тиравель — биоритмы", &WorkspaceWindow::BiorhythmTab},
      {[] { MainMenu->OpenNameMeaning(); }, "Тиравель — значение имени", &WorkspaceWindow::NameMeaningTab},
      {[] { Workspace->CloseWindow(); }, "Тиравель — биоритмы",
       &WorkspaceWindow::BiorhythmTab},  // closing returns to page 1
      {[] { MainMenu->OpenCompatibility(); }, "Тиравель — совместимость", &WorkspaceWindow::CompatibilityTab},
      {[&set] {
         set.assets.Remove(QStringLiteral("закладка_1_1.bmp"));
         Press(Workspace->BiorhythmTab());
       },
       "Тиравель — биоритмы", &WorkspaceWindow::BiorhythmTab},
  };
  for (const auto& s : steps) {
    s.step();
    EXPECT_EQ(WindowName(Workspace), QString::fromUtf8(s.name));
    for (Picture* tab : {Workspace->BiorhythmTab(), Workspace->NameMeaningTab(), Workspace->CompatibilityTab()}) {
      EXPECT_EQ(Selected(tab), tab == (Workspace->*s.tab)()) << s.name << " / " << tab->accessibleName().toStdString();
    }
  }
  EXPECT_EQ(set.dialogs.errors.size(), 1);  // the missing tab picture
}

// The chart says what it draws: renewed with the curves, not before, and the boxes' ticks count.
TEST(Accessibility, ChartDescriptionFollowsTheRedrawnCurves) {
  WindowSet set;
  const auto description = [] { return Accessible(Workspace->Biorhythms()->Chart())->text(QAccessible::Description); };
  EXPECT_TRUE(
      description().startsWith(QStringLiteral("День %1: Физический: ").arg(Workspace->Biorhythms()->DayCount())))
      << description().toStdString();
  // A screen reader ticks a box through its toggle action, which Qt does without a click.
  Accessible(Workspace->Biorhythms()->CycleBox(1))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(Workspace->Biorhythms()->CycleBox(1)->isChecked());
  EXPECT_EQ(Workspace->Biorhythms()->Chart()->PointCount(2), 0) << "the curve goes with the tick";
  EXPECT_FALSE(description().contains(QStringLiteral("Эмоциональный"))) << description().toStdString();
  Workspace->Biorhythms()->BirthDate()->setDate(QDate::currentDate().addDays(-7));  // as the user changes it
  EXPECT_EQ(description(), QStringLiteral("День 7: Физический: 94\u00A0%, Интеллектуальный: 97\u00A0%, "
                                          "Интуитивный: 92\u00A0%"));
  // The name page's birth date moves the day count without redrawing: the words stay with the curves.
  Workspace->NameMeaning()->BirthDate()->setDate(QDate::currentDate());
  EXPECT_EQ(Workspace->Biorhythms()->DayCount(), 0);
  EXPECT_TRUE(description().startsWith(QStringLiteral("День 7:")));
  Workspace->ShowBiorhythms();
  EXPECT_EQ(description(), QStringLiteral("День 0: Физический: 0\u00A0%, Интеллектуальный: 0\u00A0%, "
                                          "Интуитивный: 0\u00A0%"));
}

// A screen reader's user, an on-screen keyboard or dictation write a field through its editable
// text; Qt sets the text then, which a field must take as the user's change.
TEST(Accessibility, FieldsWrittenByAnAssistiveToolRunTheirChangeHandlers) {
  WindowSet set;
  QAccessibleEditableTextInterface* firstName =
      Accessible(Workspace->NameMeaning()->FirstName())->editableTextInterface();
  ASSERT_NE(firstName, nullptr);
  firstName->insertText(0, QStringLiteral("Адам"));
  const QString meaning = QString::fromStdU16String(Workspace->Dictionary().LookUpValue(u"Адам"));
  ASSERT_FALSE(meaning.isEmpty());
  EXPECT_EQ((Workspace->NameMeaning()->MeaningFirstLine()->Caption() +
             Workspace->NameMeaning()->MeaningSecondLine()->Caption())
                .trimmed(),
            meaning);
  EXPECT_EQ(Workspace->Biorhythms()->FirstName()->text(), QStringLiteral("Адам"));
  EXPECT_EQ(Workspace->Compatibility()->FirstName()->text(), QStringLiteral("Адам"));
  firstName->deleteText(0, 4);
  EXPECT_EQ(Workspace->Biorhythms()->FirstName()->text(), QString());

  QAccessibleEditableTextInterface* birth = Accessible(Workspace->Biorhythms()->BirthDate())->editableTextInterface();
  ASSERT_NE(birth, nullptr);
  const QString date =
      QDate::currentDate().addDays(-22).toString(Workspace->Biorhythms()->BirthDate()->displayFormat());
  birth->replaceText(0, Accessible(Workspace->Biorhythms()->BirthDate())->textInterface()->characterCount(), date);
  EXPECT_EQ(Workspace->Biorhythms()->DayCount(), 22);
  EXPECT_EQ(Workspace->Biorhythms()->DaysPassed()->Caption(), QStringLiteral("Прошло 22 дня с момента рождения"));
  EXPECT_EQ(Workspace->NameMeaning()->BirthDate()->date(), QDate::currentDate().addDays(-22));
}

TEST(Accessibility, TextViewsExposeTheirText) {
  WindowSet set;
  Workspace->NameMeaning()->FirstName()->SetText(QStringLiteral("Адам"));
  Workspace->NameMeaning()->ShowFullText();
  QFile file(set.assets.Path(QStringLiteral("имя/Адам.txt")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString firstLine = QString::fromStdU16String(DecodeCp1251(file.readLine().toStdString())).trimmed();
  ASSERT_FALSE(firstLine.isEmpty());
  QAccessibleTextInterface* fullText = Accessible(Workspace->NameMeaning()->FullText())->textInterface();
  ASSERT_NE(fullText, nullptr);
  const QString shown = fullText->text(0, fullText->characterCount());
  EXPECT_EQ(shown.section(QLatin1Char('\n'), 0, 0), firstLine);
  EXPECT_GT(shown.size(), 200);

  Workspace->Compatibility()->ShowFengShui();  // the Feng-Shui forecast needs no names
  QAccessibleTextInterface* forecast = Accessible(Workspace->Compatibility()->Forecast())->textInterface();
  ASSERT_NE(forecast, nullptr);
  const QString told = forecast->text(0, forecast->characterCount());
  EXPECT_GT(told.size(), 20);
  EXPECT_EQ(told, Workspace->Compatibility()->Forecast()->toPlainText());
}
