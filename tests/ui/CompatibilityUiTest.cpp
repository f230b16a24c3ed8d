// The compatibility page: messages, forecasts, and the name dictionary afterwards.
#include <QTest>
#include <gtest/gtest.h>

#include "names/NameValueList.h"
#include "platform/Handler.h"
#include "support/Typing.h"
#include "support/WindowSet.h"
#include "workspace/Unit3.h"

using namespace tiravel;
using namespace tiravel::testing;

namespace {

void FillPair() {
  Form3->Edit4->SetText(QStringLiteral("Иванов"));
  Form3->Edit5->SetText(QStringLiteral("Иван"));
  Form3->Edit6->SetText(QStringLiteral("Иванович"));
  Form3->Edit10->SetText(QStringLiteral("Петрова"));
  Form3->Edit11->SetText(QStringLiteral("Мария"));
  Form3->Edit12->SetText(QStringLiteral("Ивановна"));
}

// The name page still looks names up: the list holds the dictionary.
bool DictionaryIsBack() {
  return !Form3->ValueListEditor1().LookUpValue(u"Анна").empty() &&
         Form3->ValueListEditor1().LookUpValue(u"3_5").empty();
}

QString ForecastFileValue(AssetFixture& assets, const char16_t* key) {
  NameValueList list;
  list.LoadList(assets.Path(QStringLiteral("прогноз.txt")).toStdString());
  return QString::fromStdU16String(list.LookUpValue(key));
}

}  // namespace

TEST(Compatibility, MissingNamesAreReportedInOrder) {
  WindowSet set;
  RunHandler([] { Form3->Image13Click(); });
  EXPECT_EQ(
      set.dialogs.messages,
      (QStringList{QStringLiteral("Вы забыли ввести свою фамилию"), QStringLiteral("Вы забыли ввести свое имя"),
                   QStringLiteral("Вы забыли ввести свое отчество"),
                   QStringLiteral("Вы забыли ввести фамилию партнера"), QStringLiteral("Вы забыли ввести имя партнера"),
                   QStringLiteral("Вы забыли ввести отчество партнера")}));
  EXPECT_EQ(Form3->RichEdit2->Height(), 0);
  EXPECT_TRUE(DictionaryIsBack());
  set.dialogs.Clear();
  FillPair();
  Form3->Edit12->SetText(QString());
  RunHandler([] { Form3->Image13Click(); });
  EXPECT_EQ(set.dialogs.messages, QStringList{QStringLiteral("Вы забыли ввести отчество партнера")});
  // A field of blanks is not empty.
  set.dialogs.Clear();
  Form3->Edit12->SetText(QStringLiteral("   "));
  RunHandler([] { Form3->Image13Click(); });
  EXPECT_TRUE(set.dialogs.messages.isEmpty());
}

TEST(Compatibility, NumerologicalForecastOpensTheViewAndTheDictionaryComesBack) {
  WindowSet set;
  FillPair();
  RunHandler([] { Form3->Image13Click(); });
  EXPECT_TRUE(set.dialogs.errors.isEmpty());
  EXPECT_EQ(Form3->RichEdit2->Height(), 265);
  EXPECT_EQ(Form3->RichEdit2->toPlainText(), ForecastFileValue(set.assets, u"3_5"));
  EXPECT_FALSE(Form3->RichEdit2->toPlainText().isEmpty());
  EXPECT_TRUE(DictionaryIsBack());
  // Any change of an input collapses the view; a date copied in from another page does not.
  Form3->DateTimePicker1->setDate(QDate(1990, 5, 5));
  EXPECT_EQ(Form3->RichEdit2->Height(), 265);
  Type(Form3->Edit11, QStringLiteral("я"));
  EXPECT_EQ(Form3->RichEdit2->Height(), 0);
}

TEST(Compatibility, FengShuiForecastForTheStartingDates) {
  WindowSet set;
  RunHandler([] { Form3->Image14Click(); });
  EXPECT_TRUE(set.dialogs.messages.isEmpty());
  EXPECT_EQ(Form3->RichEdit2->Height(), 265);
  EXPECT_EQ(Form3->RichEdit2->toPlainText(), ForecastFileValue(set.assets, u"40_04"));
  EXPECT_TRUE(DictionaryIsBack());
}

TEST(Compatibility, MissingForecastFileLeavesListAndView) {
  WindowSet set;
  set.assets.Remove(QStringLiteral("прогноз.txt"));
  FillPair();
  RunHandler([] { Form3->Image14Click(); });
  ASSERT_EQ(set.dialogs.errors.size(), 1);
  EXPECT_TRUE(set.dialogs.errors[0].startsWith(QStringLiteral("Cannot open file \"")));
  EXPECT_EQ(Form3->RichEdit2->Height(), 0);
  EXPECT_TRUE(DictionaryIsBack());
}

TEST(Compatibility, RepeatedForecastKeyStillLeavesTheDictionary) {
  WindowSet set;
  set.assets.Write(QStringLiteral("прогноз.txt"), QByteArray("3_5=one\r\n3_5=two\r\n"));
  FillPair();
  RunHandler([] { Form3->Image13Click(); });
  ASSERT_EQ(set.dialogs.errors.size(), 1);
  EXPECT_EQ(set.dialogs.errors[0], QStringLiteral("A key with the name of \"3_5\" already exists."));
  EXPECT_TRUE(DictionaryIsBack());
  Form3->Edit1->SetText(QString());
  Type(Form3->Edit1, QStringLiteral("Анна"));
  EXPECT_FALSE(Form3->Label14->Caption().trimmed().isEmpty());
}

TEST(Compatibility, DictionaryFailingToComeBackKeepsTheOldOne) {
  WindowSet set;
  set.assets.Remove(QStringLiteral("имя.txt"));
  FillPair();
  RunHandler([] { Form3->Image13Click(); });
  ASSERT_EQ(set.dialogs.errors.size(), 1);
  EXPECT_TRUE(set.dialogs.errors[0].contains(QStringLiteral("имя.txt")));
  EXPECT_EQ(Form3->RichEdit2->Height(), 265);
  EXPECT_TRUE(DictionaryIsBack());
}

TEST(Compatibility, KeyMissingFromTheFileOpensAnEmptyView) {
  WindowSet set;
  set.assets.Write(QStringLiteral("прогноз.txt"), QByteArray("1_1=x\r\n"));
  RunHandler([] { Form3->Image14Click(); });
  EXPECT_EQ(Form3->RichEdit2->Height(), 265);
  EXPECT_TRUE(Form3->RichEdit2->toPlainText().isEmpty());
}
