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

QString LongTimeFormatWithoutZone(const QLocale& locale) {
  return RemoveZoneFromTimeFormat(locale.timeFormat(QLocale::LongFormat));
}

QString ClockText(const QTime& time, const QLocale& locale) {
  return locale.toString(time, LongTimeFormatWithoutZone(locale));
}

}  // namespace tiravel
