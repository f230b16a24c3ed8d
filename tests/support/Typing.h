// Typing into a control as the user does, any letters (QTest's own key clicks take ASCII only).
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace tiravel::testing {

inline void Type(QWidget* control, const QString& text) {
  for (const QChar c : text) {
    const Qt::Key key = c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, control, key, QString(c), Qt::NoModifier);
  }
}

}  // namespace tiravel::testing
