// Paints the weekday strip over the biorhythm chart.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include "biorhythm/WeekdayStrip.h"

namespace tiravel {

// The black chosen-day bar first, then every text in black on an opaque cell of brushColour,
// so the cells cover the bar and the curves where they overlap.
void PaintWeekdayStrip(QPainter& painter, const StripLayout& layout, const QColor& brushColour, const QFont& font);

}  // namespace tiravel
