// The clock's time text in the user's long time format.
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace tiravel {

// The locale's long time format without its time-zone part: Qt's long format ends in a zone
// name ("t"), which the clock does not show. Quoted literals are kept as they are.
QString LongTimeFormatWithoutZone(const QLocale& locale);

QString ClockText(const QTime& time, const QLocale& locale);

}  // namespace tiravel
