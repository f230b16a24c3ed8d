#include <QDateTime>
#include <gtest/gtest.h>

#include "workspace/ClockStrip.h"
#include "workspace/ClockText.h"

using namespace tiravel;

namespace {

// True when the format still has a zone token outside its quoted literals.
bool HasZoneToken(const QString& format) {
  bool quoted = false;
  for (QChar c : format) {
    if (c == u'\'')
      quoted = !quoted;
    else if (!quoted && c == u't')
      return true;
  }
  return false;
}

}  // namespace

TEST(RemoveZoneFromTimeFormat, ZoneAndItsJointGoLiteralsStay) {
  const std::pair<const char16_t*, const char16_t*> rows[] = {
      {u"HH:mm:ss t", u"HH:mm:ss"},
      {u"h:mm:ss AP t", u"h:mm:ss AP"},
      {u"h:mm:ss\u202FAP\u202Ft", u"h:mm:ss\u202FAP"},
      {u"h:mm:ss AP, t", u"h:mm:ss AP"},
      {u"HH:mm:ss (t)", u"HH:mm:ss"},
      {u"APh:mm:ss [t]", u"APh:mm:ss"},
      {u"t HH:mm:ss", u"HH:mm:ss"},
      {u"t APh:mm:ss", u"APh:mm:ss"},
      {u"HH:mm:ss tttt", u"HH:mm:ss"},
      {u"H:mm:ss 'ч'. t", u"H:mm:ss 'ч'."},
      {u"HH 'h' mm 'min' ss 's' t", u"HH 'h' mm 'min' ss 's'"},
      {u"'Klock' H.mm:ss (t)", u"'Klock' H.mm:ss"},
      {u"H 'o''clock' t", u"H 'o''clock'"},
      {u"'at' HH:mm 'tt'", u"'at' HH:mm 'tt'"},
      {u"HH:mm:ss", u"HH:mm:ss"},
      {u"t", u""},
  };
  for (auto [format, expected] : rows) {
    EXPECT_EQ(RemoveZoneFromTimeFormat(QString::fromUtf16(format)), QString::fromUtf16(expected))
        << QString::fromUtf16(format).toStdString();
  }
}

TEST(ClockText, CommonLocalesShowTheTimeWithoutAZone) {
  const QTime morning(9, 5, 3);
  const QTime evening(21, 5, 3);
  struct Row {
    const char* locale;
    ClockBars morningBars, eveningBars;
  };
  const Row rows[] = {
      {"ru_RU", {9, 5, 3}, {21, 5, 3}},
      {"de_DE", {9, 5, 3}, {21, 5, 3}},
      {"en_US", {9, 5, 3}, {9, 5, 3}},  // 12-hour clock
  };
  for (const Row& row : rows) {
    const QLocale locale{QString::fromLatin1(row.locale)};
    const QString format = LongTimeFormatWithoutZone(locale);
    EXPECT_FALSE(HasZoneToken(format)) << row.locale << ": " << format.toStdString();
    EXPECT_TRUE(HasZoneToken(locale.timeFormat(QLocale::LongFormat))) << row.locale;
    for (const auto& [time, bars] : {std::pair{morning, row.morningBars}, {evening, row.eveningBars}}) {
      const QString text = ClockText(time, locale);
      EXPECT_EQ(text.trimmed(), text) << row.locale;
      if (locale.language() != QLocale::Russian) {
        EXPECT_TRUE(locale.toString(time, QLocale::LongFormat).startsWith(text))
            << row.locale << ": " << text.toStdString();
      }
      EXPECT_EQ(ReadClockBars(text.toStdU16String(), -1, -1, -1), bars) << row.locale << ": " << text.toStdString();
    }
  }
}

// Russian regional settings: the hour without a leading zero.
TEST(ClockText, RussianHourHasNoLeadingZero) {
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  EXPECT_EQ(ClockText(QTime(9, 5, 3), russian), QStringLiteral("9:05:03"));
  EXPECT_EQ(ClockText(QTime(0, 0, 0), russian), QStringLiteral("0:00:00"));
  EXPECT_EQ(ClockText(QTime(18, 31, 33), russian), QStringLiteral("18:31:33"));
  EXPECT_EQ(ClockText(QTime(9, 5, 3), QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("09:05:03"));
}

// Every locale Qt knows: the long format loses its zone and nothing else that shows.
TEST(ClockText, EveryLocaleLosesOnlyTheZone) {
  const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
  const QTime time(21, 5, 3);
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    const QString format = LongTimeFormatWithoutZone(locale);
    const QString name = locale.name();
    EXPECT_FALSE(HasZoneToken(format)) << name.toStdString() << ": " << format.toStdString();
    EXPECT_EQ(format.trimmed(), format) << name.toStdString();
    const QString text = ClockText(time, locale);
    EXPECT_FALSE(text.isEmpty()) << name.toStdString();
    EXPECT_FALSE(!zone.isEmpty() && text.contains(zone)) << name.toStdString();
    EXPECT_FALSE(text.contains(u"()") || text.contains(u"[]")) << name.toStdString();
  }
}
