// The clock's time text in the user's long time format.
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace tiravel {

// A time format without its time-zone part: every run of 't' outside quoted literals goes,
// with the blanks and the comma that joined it to the rest and an empty pair of brackets
// around it. Quoted literals stay as they are.
QString RemoveZoneFromTimeFormat(const QString& format);

// The locale's long time format without the zone name Qt's long format ends in, which the
// clock does not show.
QString LongTimeFormatWithoutZone(const QLocale& locale);

QString ClockText(const QTime& time, const QLocale& locale);

}  // namespace tiravel
