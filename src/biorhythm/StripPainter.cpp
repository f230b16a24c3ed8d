#include "biorhythm/StripPainter.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>

namespace tiravel {

void PaintWeekdayStrip(QPainter& painter, const StripLayout& layout, const QColor& brushColour, const QFont& font) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRect bar(QPoint(layout.barLeft, layout.barTop), QPoint(layout.barRight - 1, layout.barBottom - 1));
  if (bar.isValid()) painter.fillRect(bar, Qt::black);

  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetrics metrics(font);
  for (const StripText& item : layout.texts) {
    const QString text = QString::fromStdU16String(item.text);
    const QRect cell(item.left, item.top, metrics.horizontalAdvance(text), metrics.height());
    painter.fillRect(cell, brushColour);
    painter.drawText(QPoint(item.left, item.top + metrics.ascent()), text);
  }
  painter.restore();
}

}  // namespace tiravel
