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
#include "shell/Unit1.h"
#include "shell/Unit2.h"
#include "shell/Unit4.h"
#include "shell/Unit5.h"
#include "shell/Unit6.h"
#include "support/WindowSet.h"
#include "workspace/Unit3.h"

using namespace tiravel;
using namespace tiravel::testing;

namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QStringList ActionsOf(QObject* object) {
  QAccessibleActionInterface* actions = Accessible(object)->actionInterface();
  return actions ? actions->actionNames() : QStringList();
}

// Presses a picture as an assistive tool does; the click it asks for comes from the event loop.
void Press(TImage* picture) {
  QAccessibleActionInterface* actions = Accessible(picture)->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
}

std::vector<TImage*> PicturesOf(QWidget* window) {
  std::vector<TImage*> pictures;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (auto* image = dynamic_cast<TImage*>(child)) pictures.push_back(image);  // no meta-object of its own
  }
  return pictures;
}

const QList<QWidget*> AllWindows() { return {Form1, Form2, Form3, Form4, Form5, Form6}; }

QString WindowName(QWidget* window) { return Accessible(window)->text(QAccessible::Name); }

bool Selected(TImage* tab) { return Accessible(tab)->state().selected; }

}  // namespace

TEST(Accessibility, ClickablePicturesArePushButtonsOrPageTabsWithAPressAction) {
  WindowSet set;
  const QList<TImage*> tabs = {Form3->Image5, Form3->Image6, Form3->Image10};
  int buttons = 0;
  for (QWidget* window : AllWindows()) {
    for (TImage* picture : PicturesOf(window)) {
      QAccessibleInterface* iface = Accessible(picture);
      const QString where = WindowName(window) + QStringLiteral(" / ") + picture->accessibleName();
      if (!picture->OnClick) {  // the backgrounds, which only drag their windows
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
  for (TImage* tab : tabs) EXPECT_TRUE(Accessible(tab)->state().selectable);
}

// The press goes through the picture's own mouse-down, click and mouse-up handlers, so a missing
// picture file gives the boxes a real click gives, in the same order.
TEST(Accessibility, PressRunsTheHandlersOfALeftClickInItsOrder) {
  const struct Case {
    const char* name;
    QStringList missingFiles;
    std::function<void()> prepare;  // also run again before the press, to start from the same state
    std::function<TImage*()> picture;
    QStringList expectedBoxes;    // "kind: " and a part of the text
    std::function<void()> check;  // after the click and after the press
  } cases[] = {
      {"full text with neither picture nor name",
       {QStringLiteral("word.ico")},
       [] { Form3->Image6Click(); },
       [] { return Form3->Image9; },
       {QStringLiteral("error: word.ico"), QStringLiteral("message: Вы забыли ввести имя"),
        QStringLiteral("error: word.ico")},
       [] { EXPECT_EQ(Form3->RichEdit1->Height(), 0); }},
      {"today button without its pictures",
       {QStringLiteral("batton_1.bmp"), QStringLiteral("batton_2.bmp")},
       [] { Form3->DateTimePicker2->SetDate(QDate(2001, 1, 1)); },
       [] { return Form3->Image4; },
       {QStringLiteral("error: batton_2.bmp"), QStringLiteral("error: batton_1.bmp")},
       [] { EXPECT_EQ(Form3->DateTimePicker2->date(), QDate::currentDate()); }},
      {"tab of page 3 without its picture",
       {QStringLiteral("закладка_3_1.bmp")},
       [] { Form3->Image5Click(); },
       [] { return Form3->Image10; },
       {QStringLiteral("error: закладка_3_1.bmp")},
       [] { EXPECT_TRUE(Form3->Panel3->isHidden()) << "the tab loads its picture before it switches"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowSet set;
    for (const QString& file : c.missingFiles) set.assets.Remove(file);
    Form3->show();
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
  Press(Form3->Image9);
  EXPECT_TRUE(set.dialogs.boxes.isEmpty()) << "the workspace is hidden";

  Form3->show();
  Press(Form3->Image9);
  EXPECT_TRUE(set.dialogs.boxes.isEmpty()) << "the name page is hidden";

  Form3->Image6Click();
  Form3->setEnabled(false);
  Press(Form3->Image9);
  EXPECT_TRUE(set.dialogs.boxes.isEmpty()) << "the window is disabled";
  Form3->setEnabled(true);

  {
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    Press(Form3->Image9);
    EXPECT_TRUE(set.dialogs.boxes.isEmpty()) << "a modal box is open";
  }
  Press(Form3->Image9);
  EXPECT_EQ(set.dialogs.boxes, forgot) << "reachable again";
}

TEST(Accessibility, WindowsAreNamedWindowsAndKeepTheirTitles) {
  WindowSet set;
  const struct {
    QWidget* window;
    const char* name;
    const char* title;
  } windows[] = {
      {Form4, "Тиравель — заставка", "Тиравель"}, {Form1, "Тиравель — запуск", "Тиравель"},
      {Form2, "Тиравель — меню", "Тиравель"},     {Form3, "Тиравель — биоритмы", "Тиравель"},
      {Form5, "Тиравель — о программе", "Form5"}, {Form6, "Тиравель — настройки", "Form6"},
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
  Form3->show();
  const struct {
    std::function<void()> step;
    const char* name;
    TImage* TForm3::*tab;
  } steps[] = {
      {[] { Press(Form3->Image6); }, "Тиравель — значение имени", &TForm3::Image6},
      {[] { Press(Form3->Image10); }, "Тиравель — совместимость", &TForm3::Image10},
      {[] { Press(Form3->Image5); }, "Тиравель — биоритмы", &TForm3::Image5},
      {[] { Form2->Image5Click(); }, "Тиравель — значение имени", &TForm3::Image6},
      {[] { Form3->Image2Click(); }, "Тиравель — биоритмы", &TForm3::Image5},  // closing returns to page 1
      {[] { Form2->Image6Click(); }, "Тиравель — совместимость", &TForm3::Image10},
      {[&set] {
         set.assets.Remove(QStringLiteral("закладка_1_1.bmp"));
         Press(Form3->Image5);
       },
       "Тиравель — биоритмы", &TForm3::Image5},
  };
  for (const auto& s : steps) {
    s.step();
    EXPECT_EQ(WindowName(Form3), QString::fromUtf8(s.name));
    for (TImage* tab : {Form3->Image5, Form3->Image6, Form3->Image10}) {
      EXPECT_EQ(Selected(tab), tab == Form3->*s.tab) << s.name << " / " << tab->accessibleName().toStdString();
    }
  }
  EXPECT_EQ(set.dialogs.errors.size(), 1);  // the missing tab picture
}

// The chart says what it draws: renewed with the curves, not before, and the boxes' ticks count.
TEST(Accessibility, ChartDescriptionFollowsTheRedrawnCurves) {
  WindowSet set;
  const auto description = [] { return Accessible(Form3->Chart1)->text(QAccessible::Description); };
  EXPECT_TRUE(description().startsWith(QStringLiteral("День %1: Физический: ").arg(DayCount)))
      << description().toStdString();
  // A screen reader ticks a box through its toggle action, which Qt does without a click.
  Accessible(Form3->CheckBox2)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(Form3->CheckBox2->isChecked());
  EXPECT_EQ(Form3->Chart1->PointCount(2), 0) << "the curve goes with the tick";
  EXPECT_FALSE(description().contains(QStringLiteral("Эмоциональный"))) << description().toStdString();
  Form3->DateTimePicker1->setDate(QDate::currentDate().addDays(-7));  // as the user changes it
  EXPECT_EQ(description(), QStringLiteral("День 7: Физический: 94\u00A0%, Интеллектуальный: 97\u00A0%, "
                                          "Интуитивный: 92\u00A0%"));
  // The name page's birth date moves the day count without redrawing: the words stay with the curves.
  Form3->DateTimePicker3->setDate(QDate::currentDate());
  EXPECT_EQ(DayCount, 0);
  EXPECT_TRUE(description().startsWith(QStringLiteral("День 7:")));
  Form3->Image5Click();
  EXPECT_EQ(description(), QStringLiteral("День 0: Физический: 0\u00A0%, Интеллектуальный: 0\u00A0%, "
                                          "Интуитивный: 0\u00A0%"));
}

// A screen reader's user, an on-screen keyboard or dictation write a field through its editable
// text; Qt sets the text then, which a field must take as the user's change.
TEST(Accessibility, FieldsWrittenByAnAssistiveToolRunTheirChangeHandlers) {
  WindowSet set;
  QAccessibleEditableTextInterface* firstName = Accessible(Form3->Edit1)->editableTextInterface();
  ASSERT_NE(firstName, nullptr);
  firstName->insertText(0, QStringLiteral("Адам"));
  const QString meaning = QString::fromStdU16String(Form3->ValueListEditor1().LookUpValue(u"Адам"));
  ASSERT_FALSE(meaning.isEmpty());
  EXPECT_EQ((Form3->Label14->Caption() + Form3->Label15->Caption()).trimmed(), meaning);
  EXPECT_EQ(Form3->Edit8->text(), QStringLiteral("Адам"));
  EXPECT_EQ(Form3->Edit5->text(), QStringLiteral("Адам"));
  firstName->deleteText(0, 4);
  EXPECT_EQ(Form3->Edit8->text(), QString());

  QAccessibleEditableTextInterface* birth = Accessible(Form3->DateTimePicker1)->editableTextInterface();
  ASSERT_NE(birth, nullptr);
  const QString date = QDate::currentDate().addDays(-22).toString(Form3->DateTimePicker1->displayFormat());
  birth->replaceText(0, Accessible(Form3->DateTimePicker1)->textInterface()->characterCount(), date);
  EXPECT_EQ(DayCount, 22);
  EXPECT_EQ(Form3->Label2->Caption(), QStringLiteral("Прошло 22 дня с момента рождения"));
  EXPECT_EQ(Form3->DateTimePicker3->date(), QDate::currentDate().addDays(-22));
}

TEST(Accessibility, TextViewsExposeTheirText) {
  WindowSet set;
  Form3->Edit1->SetText(QStringLiteral("Адам"));
  Form3->Image9Click();
  QFile file(set.assets.Path(QStringLiteral("имя/Адам.txt")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString firstLine = QString::fromStdU16String(DecodeCp1251(file.readLine().toStdString())).trimmed();
  ASSERT_FALSE(firstLine.isEmpty());
  QAccessibleTextInterface* fullText = Accessible(Form3->RichEdit1)->textInterface();
  ASSERT_NE(fullText, nullptr);
  const QString shown = fullText->text(0, fullText->characterCount());
  EXPECT_EQ(shown.section(QLatin1Char('\n'), 0, 0), firstLine);
  EXPECT_GT(shown.size(), 200);

  Form3->Image14Click();  // the Feng-Shui forecast needs no names
  QAccessibleTextInterface* forecast = Accessible(Form3->RichEdit2)->textInterface();
  ASSERT_NE(forecast, nullptr);
  const QString told = forecast->text(0, forecast->characterCount());
  EXPECT_GT(told.size(), 20);
  EXPECT_EQ(told, Form3->RichEdit2->toPlainText());
}
