#include "workspace/ClockText.h"

namespace tiravel {

namespace {

bool IsBlank(QChar c) { return c.isSpace(); }

// Blanks, and a comma among them, that stood between the time and the zone.
void DropTrailingJoint(QString& text) {
  while (!text.isEmpty() && IsBlank(text.back())) text.chop(1);
  if (!text.isEmpty() && text.back() == u',') text.chop(1);
  while (!text.isEmpty() && IsBlank(text.back())) text.chop(1);
}

bool ClosesBracket(QChar open, QChar close) {
  return (open == u'(' && close == u')') || (open == u'[' && close == u']');
}

}  // namespace

QString RemoveZoneFromTimeFormat(const QString& format) {
  QString result;
  bool quoted = false;
  qsizetype i = 0;
  while (i < format.size()) {
    const QChar c = format[i];
    if (c == u'\'') quoted = !quoted;
    if (quoted || c != u't') {
      result += c;
      ++i;
      continue;
    }
    while (i < format.size() && format[i] == u't') ++i;
    if (!result.isEmpty() && i < format.size() && ClosesBracket(result.back(), format[i])) {
      result.chop(1);
      ++i;
    }
    const qsizetype lengthBefore = result.size();
    DropTrailingJoint(result);
    // With nothing joining it to what came before, the zone led: the joint follows it.
    if (result.size() == lengthBefore || result.isEmpty()) {
      while (i < format.size() && (IsBlank(format[i]) || format[i] == u',')) ++i;
    }
  }
  DropTrailingJoint(result);
  return result;
}

// Russian regional settings write the hour without a leading zero ("9:05:03"); Qt's Russian long
// format has one.
QString LongTimeFormatWithoutZone(const QLocale& locale) {
  QString format = RemoveZoneFromTimeFormat(locale.timeFormat(QLocale::LongFormat));
  if (locale.language() == QLocale::Russian && format.startsWith(QLatin1String("HH")) &&
      !format.startsWith(QLatin1String("HHH"))) {
    format.remove(0, 1);
  }
  return format;
}

QString ClockText(const QTime& time, const QLocale& locale) {
  return locale.toString(time, LongTimeFormatWithoutZone(locale));
}

}  // namespace tiravel
