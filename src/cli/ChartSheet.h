// The chart sheet of the command line: a heading (birth date, chosen day, the page's day-count
// sentence), the biorhythm page's chart with its weekday strip, drawn by the page's own painting,
// and a legend; written as PDF, PNG or SVG. Qt Gui only: needs a QGuiApplication, no widgets.
#pragma once

#include <QPoint>
#include <QSize>
#include <QTransform>
#include <string>

#include "biorhythm/ChartPainter.h"
#include "cli/BioTable.h"
#include "cli/CliText.h"
#include "cli/Run.h"

class QPainter;

namespace tiravel::cli {

// The sheet in its own pixels, and where the chart (the page's 645 x 250, border included) lies.
inline constexpr QSize kSheetSize{693, 392};
inline constexpr QPoint kChartOrigin{24, 88};
inline constexpr QSize kChartSize{645, 250};

// The chart's five series for the table, every cycle shown, as the page fills them.
ChartSeries SeriesOfTable(const BioTable& table);

void PaintChartSheet(QPainter& painter, const BioTable& table, Language language);

// Sheet pixels to points of the PDF's one page (A4 landscape): the sheet centred across the page,
// half an inch from its top.
QTransform PdfPlacement();

// The file's bytes; empty when it could not be made.
std::string RenderChartFile(const BioTable& table, ChartFormat format, int scale, Language language);

}  // namespace tiravel::cli
