#include "workspace/ClockText.h"

namespace tiravel {

namespace {

bool IsBlank(QChar c) { return c.isSpace(); }

void DropTrailingBlanks(QString& text) {
  while (!text.isEmpty() && IsBlank(text.back())) text.chop(1);
}

}  // namespace

// Walks the format once: literals in single quotes are copied untouched; every run of 't'
// outside them goes, together with the blanks that joined it to the rest, and an empty pair of
// brackets left around it goes too.
QString LongTimeFormatWithoutZone(const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  QString result;
  bool quoted = false;
  qsizetype i = 0;
  while (i < format.size()) {
    const QChar c = format[i];
    if (c == u'\'') {
      quoted = !quoted;
      result += c;
      ++i;
      continue;
    }
    if (quoted || c != u't') {
      result += c;
      ++i;
      continue;
    }
    while (i < format.size() && format[i] == u't') ++i;
    const qsizetype lengthBefore = result.size();
    DropTrailingBlanks(result);
    const bool hadBlankBefore = result.size() != lengthBefore;
    const bool bracketed = !result.isEmpty() && i < format.size() &&
                           ((result.back() == u'(' && format[i] == u')') ||
                            (result.back() == u'[' && format[i] == u']'));
    if (bracketed) {
      result.chop(1);
      ++i;
      DropTrailingBlanks(result);
    }
    if (!hadBlankBefore || result.isEmpty()) {
      while (i < format.size() && IsBlank(format[i])) ++i;
    }
  }
  DropTrailingBlanks(result);
  while (!result.isEmpty() && IsBlank(result.front())) result.remove(0, 1);
  return result;
}

QString ClockText(const QTime& time, const QLocale& locale) {
  return locale.toString(time, LongTimeFormatWithoutZone(locale));
}

}  // namespace tiravel
