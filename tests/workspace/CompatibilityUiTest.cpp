// The compatibility page: messages, forecasts, and the name dictionary afterwards.
#include <QTest>
#include <gtest/gtest.h>

#include "names/NameValueList.h"
#include "platform/Handler.h"
#include "shell/WorkspaceWindow.h"
#include "support/Typing.h"
#include "support/WindowSet.h"

using namespace tiravel;
using namespace tiravel::testing;

namespace {

void FillPair() {
  Workspace->Compatibility()->Surname()->SetText(QStringLiteral("Иванов"));
  Workspace->Compatibility()->FirstName()->SetText(QStringLiteral("Иван"));
  Workspace->Compatibility()->Patronymic()->SetText(QStringLiteral("Иванович"));
  Workspace->Compatibility()->PartnerSurname()->SetText(QStringLiteral("Петрова"));
  Workspace->Compatibility()->PartnerFirstName()->SetText(QStringLiteral("Мария"));
  Workspace->Compatibility()->PartnerPatronymic()->SetText(QStringLiteral("Ивановна"));
}

// The name page still looks names up: the list holds the dictionary.
bool DictionaryIsBack() {
  // The two lookups tell the name dictionary apart from the forecast list. "Анна" must resolve and
  // the forecast key "3_5" must not. If the forecast file were left loaded in the workspace's
  // shared list, the second lookup would find its key and this check would fail.
  return !Workspace->Dictionary().LookUpValue(u"Анна").empty() && Workspace->Dictionary().LookUpValue(u"3_5").empty();
}

// Loads the forecast file into a fresh NameValueList of its own, apart from the workspace's list.
// The expected forecast text therefore comes straight from the file the fixture holds, whatever
// the workspace did with its own list.
QString ForecastFileValue(AssetFixture& assets, const char16_t* key) {
  NameValueList list;
  list.LoadList(assets.Path(QStringLiteral("прогноз.txt")).toStdString());
  return QString::fromStdU16String(list.LookUpValue(key));
}

}  // namespace

// With every field empty, each missing name gets its own message, in the fixed order of the page's
// fields. The check goes on after the first gap, so all six messages are shown.
TEST(Compatibility, MissingNamesAreReportedInOrder) {
  WindowSet set;
  RunHandler([] { Workspace->Compatibility()->ShowNumerology(); });
  EXPECT_EQ(
      set.dialogs.messages,
      (QStringList{QStringLiteral("Вы забыли ввести свою фамилию"), QStringLiteral("Вы забыли ввести свое имя"),
                   QStringLiteral("Вы забыли ввести свое отчество"),
                   QStringLiteral("Вы забыли ввести фамилию партнера"), QStringLiteral("Вы забыли ввести имя партнера"),
                   QStringLiteral("Вы забыли ввести отчество партнера")}));
  // Any missing name stops the forecast: the view stays collapsed at height zero, and the
  // dictionary is still in place.
  EXPECT_EQ(Workspace->Compatibility()->Forecast()->Height(), 0);
  EXPECT_TRUE(DictionaryIsBack());
  set.dialogs.Clear();
  FillPair();
  // Emptying only the partner's patronymic leaves exactly one message, so the other five filled
  // fields raise nothing.
  Workspace->Compatibility()->PartnerPatronymic()->SetText(QString());
  RunHandler([] { Workspace->Compatibility()->ShowNumerology(); });
  EXPECT_EQ(set.dialogs.messages, QStringList{QStringLiteral("Вы забыли ввести отчество партнера")});
  // A field of blanks is not empty.
  set.dialogs.Clear();
  Workspace->Compatibility()->PartnerPatronymic()->SetText(QStringLiteral("   "));
  RunHandler([] { Workspace->Compatibility()->ShowNumerology(); });
  EXPECT_TRUE(set.dialogs.messages.isEmpty());
}

// With all six names filled, no error is raised and the view opens at its full height. Its text is
// the forecast file's value under the key this pair gives.
TEST(Compatibility, NumerologicalForecastOpensTheViewAndTheDictionaryComesBack) {
  WindowSet set;
  FillPair();
  RunHandler([] { Workspace->Compatibility()->ShowNumerology(); });
  EXPECT_TRUE(set.dialogs.errors.isEmpty());
  EXPECT_EQ(Workspace->Compatibility()->Forecast()->Height(), 265);
  EXPECT_EQ(Workspace->Compatibility()->Forecast()->toPlainText(), ForecastFileValue(set.assets, u"3_5"));
  EXPECT_FALSE(Workspace->Compatibility()->Forecast()->toPlainText().isEmpty());
  EXPECT_TRUE(DictionaryIsBack());
  // Any change of an input collapses the view; a date copied in from another page does not.
  Workspace->Biorhythms()->BirthDate()->setDate(QDate(1990, 5, 5));
  EXPECT_EQ(Workspace->Compatibility()->Forecast()->Height(), 265);
  // Typing into any name field of the page collapses the open view back to height zero.
  Type(Workspace->Compatibility()->PartnerFirstName(), QStringLiteral("я"));
  EXPECT_EQ(Workspace->Compatibility()->Forecast()->Height(), 0);
}

// No names are filled here, yet no message appears, so the Feng Shui forecast does not check the
// name fields. It opens the value under its key for the dates the workspace starts with.
TEST(Compatibility, FengShuiForecastForTheStartingDates) {
  WindowSet set;
  RunHandler([] { Workspace->Compatibility()->ShowFengShui(); });
  EXPECT_TRUE(set.dialogs.messages.isEmpty());
  EXPECT_EQ(Workspace->Compatibility()->Forecast()->Height(), 265);
  EXPECT_EQ(Workspace->Compatibility()->Forecast()->toPlainText(), ForecastFileValue(set.assets, u"40_04"));
  EXPECT_TRUE(DictionaryIsBack());
}

// Without the forecast file, exactly one error is shown and its text names the file. The view
// stays collapsed, and the name dictionary is still loaded afterwards.
TEST(Compatibility, MissingForecastFileLeavesListAndView) {
  WindowSet set;
  set.assets.Remove(QStringLiteral("прогноз.txt"));
  FillPair();
  RunHandler([] { Workspace->Compatibility()->ShowFengShui(); });
  ASSERT_EQ(set.dialogs.errors.size(), 1);
  EXPECT_TRUE(set.dialogs.errors[0].startsWith(QStringLiteral("Cannot open file \"")));
  EXPECT_EQ(Workspace->Compatibility()->Forecast()->Height(), 0);
  EXPECT_TRUE(DictionaryIsBack());
}

// A file that repeats one key makes loading fail with the duplicate-key error. The dictionary must
// still come back, and the name page's lookup must still work afterwards.
TEST(Compatibility, RepeatedForecastKeyStillLeavesTheDictionary) {
  WindowSet set;
  set.assets.Write(QStringLiteral("прогноз.txt"), QByteArray("3_5=one\r\n3_5=two\r\n"));
  FillPair();
  RunHandler([] { Workspace->Compatibility()->ShowNumerology(); });
  ASSERT_EQ(set.dialogs.errors.size(), 1);
  EXPECT_EQ(set.dialogs.errors[0], QStringLiteral("A key with the name of \"3_5\" already exists."));
  EXPECT_TRUE(DictionaryIsBack());
  // The field is cleared first so that the typed text is exactly "Анна" and the lookup uses that
  // name alone.
  Workspace->NameMeaning()->FirstName()->SetText(QString());
  Type(Workspace->NameMeaning()->FirstName(), QStringLiteral("Анна"));
  EXPECT_FALSE(Workspace->NameMeaning()->MeaningFirstLine()->Caption().trimmed().isEmpty());
}

// When the name file is gone, reloading the dictionary raises one error naming that file. The
// forecast view has already opened by then, and the earlier dictionary entries stay usable.
TEST(Compatibility, DictionaryFailingToComeBackKeepsTheOldOne) {
  WindowSet set;
  set.assets.Remove(QStringLiteral("имя.txt"));
  FillPair();
  RunHandler([] { Workspace->Compatibility()->ShowNumerology(); });
  ASSERT_EQ(set.dialogs.errors.size(), 1);
  EXPECT_TRUE(set.dialogs.errors[0].contains(QStringLiteral("имя.txt")));
  EXPECT_EQ(Workspace->Compatibility()->Forecast()->Height(), 265);
  EXPECT_TRUE(DictionaryIsBack());
}

// A file that lacks the key still opens the view at full height, with empty text, rather than
// raising an error.
TEST(Compatibility, KeyMissingFromTheFileOpensAnEmptyView) {
  WindowSet set;
  set.assets.Write(QStringLiteral("прогноз.txt"), QByteArray("1_1=x\r\n"));
  RunHandler([] { Workspace->Compatibility()->ShowFengShui(); });
  EXPECT_EQ(Workspace->Compatibility()->Forecast()->Height(), 265);
  EXPECT_TRUE(Workspace->Compatibility()->Forecast()->toPlainText().isEmpty());
}
