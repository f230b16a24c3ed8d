#include "biorhythm/ChartPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace tiravel {

namespace {

// Rows of the client area above and below the plot frame. The frame's middle, where the zero
// line runs, then falls between the strip's number row and weekday row, and the frame's
// bottom edge meets the lower end of the strip's chosen-day bar.
constexpr int kPlotTop = 8;
constexpr int kPlotBottomMargin = 30;
// The first and the last day stand this far in from the client area's sides.
constexpr double kSideMargin = 17;
constexpr int kTickLength = 3;
constexpr double kZeroLinePen = 1.0;
constexpr double kCurvePen = 1.5;

// A white outline with no fill (the background shows through), the left axis and the bottom
// axis with a tick at every labelled point.
void PaintFrame(QPainter& painter, const ChartGeometry& geometry) {
  const QRectF plot = geometry.PlotRect();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(plot);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
  painter.drawLine(QPointF(plot.left(), plot.bottom()), plot.bottomRight());
}

// The bottom axis shows the labels of the first series that has points, each under its day.
void PaintLabels(QPainter& painter, const ChartGeometry& geometry, const ChartSeries& series, const QFont& font) {
  const auto labelled = std::find_if(series.begin(), series.end(), [](const auto& points) { return !points.empty(); });
  if (labelled == series.end()) return;
  const double axisY = geometry.PlotRect().bottom();
  const QFontMetricsF metrics(font);
  painter.setPen(QPen(Qt::black, 1));
  double lastRight = -1e9;
  for (const ChartSeriesPoint& point : *labelled) {
    const double x = geometry.Map(point.x, point.y).x();
    const double textWidth = metrics.horizontalAdvance(point.label);
    const QRectF cell(x - textWidth / 2, axisY + kTickLength + 1, textWidth, metrics.height());
    if (cell.left() <= lastRight) continue;  // points on the same day share one label
    lastRight = cell.right();
    painter.drawLine(QPointF(x, axisY), QPointF(x, axisY + kTickLength));
    painter.drawText(cell, Qt::AlignCenter, point.label);
  }
}

// Every segment takes the colour of the point it ends at.
void PaintSeries(QPainter& painter, const ChartGeometry& geometry, const ChartSeries& series) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (std::size_t s = 0; s < series.size(); ++s) {
    const auto& points = series[s];
    const double penWidth = s == 0 ? kZeroLinePen : kCurvePen;
    for (std::size_t i = 1; i < points.size(); ++i) {
      QPen pen(points[i].colour, penWidth);
      pen.setCapStyle(Qt::RoundCap);
      painter.setPen(pen);
      painter.drawLine(geometry.Map(points[i - 1].x, points[i - 1].y), geometry.Map(points[i].x, points[i].y));
    }
  }
}

}  // namespace

ChartGeometry::ChartGeometry(QSize size, const ChartSeries& series) : size_(size) {
  for (const auto& points : series) {
    for (const ChartSeriesPoint& point : points) {
      if (empty_) {
        empty_ = false;
        xMin_ = xMax_ = point.x;
        yMin_ = yMax_ = point.y;
        continue;
      }
      xMin_ = std::min(xMin_, point.x);
      xMax_ = std::max(xMax_, point.x);
      yMin_ = std::min(yMin_, point.y);
      yMax_ = std::max(yMax_, point.y);
    }
  }
}

// Whole pixels between neighbouring days, as the weekday strip spaces its texts; only when the
// days would crowd into less than a pixel each does the step keep its fraction.
double ChartGeometry::HorizontalStep() const {
  const double halfSpan = (xMax_ - xMin_) / 2;
  if (!(halfSpan > 0)) return 0;
  const double clientWidth = size_.width() - 2;
  const double exact = (clientWidth / 2 - kSideMargin) / halfSpan;
  const double whole = std::trunc(exact);
  return whole >= 1 ? whole : std::max(exact, 0.0);
}

// The middle of the x range sits on the client area's middle column; the y range fills the
// rows between the plot margins, largest value at the top.
QPointF ChartGeometry::Map(double x, double y) const {
  const double clientWidth = size_.width() - 2;
  const double clientHeight = size_.height() - 2;
  const double centre = 1 + std::trunc(clientWidth / 2);
  const double middleX = xMin_ + (xMax_ - xMin_) / 2;
  const double px = centre + HorizontalStep() * (x - middleX);

  const double top = 1 + kPlotTop;
  const double bottom = std::max(top, 1 + clientHeight - kPlotBottomMargin);
  const double yExtent = yMax_ - yMin_;
  const double py = yExtent > 0 ? top + (yMax_ - y) / yExtent * (bottom - top) : (top + bottom) / 2;
  return {px, py};
}

QRectF ChartGeometry::PlotRect() const { return QRectF(Map(xMin_, yMax_), Map(xMax_, yMin_)); }

void PaintBiorhythmChart(QPainter& painter, QSize size, const ChartSeries& series, const QFont& font,
                         const QColor& borderColour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setFont(font);
  painter.setPen(QPen(borderColour, 1));
  painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));

  const ChartGeometry geometry(size, series);
  if (!geometry.Empty()) {
    painter.setClipRect(QRect(QPoint(0, 0), size).adjusted(1, 1, -1, -1), Qt::IntersectClip);
    // Coordinates name pixels; their centres are half a pixel further on.
    painter.translate(0.5, 0.5);
    PaintFrame(painter, geometry);
    PaintLabels(painter, geometry, series, font);
    PaintSeries(painter, geometry, series);
  }
  painter.restore();
}

}  // namespace tiravel
