#include "biorhythm/BiorhythmChart.h"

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

}  // namespace

BiorhythmChart::BiorhythmChart(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void BiorhythmChart::ClearSeries(int series) {
  if (series < 0 || series >= kSeriesCount) return;
  series_[series].clear();
  update();
}

void BiorhythmChart::AddPoint(int series, double x, double y, QColor colour, const QString& label) {
  if (series < 0 || series >= kSeriesCount) return;
  series_[series].push_back({x, y, colour, label});
  update();
}

int BiorhythmChart::PointCount(int series) const {
  if (series < 0 || series >= kSeriesCount) return 0;
  return static_cast<int>(series_[series].size());
}

QPointF BiorhythmChart::PointPosition(int series, int index) const {
  if (index < 0 || index >= PointCount(series)) return {};
  const Point& point = series_[series][index];
  return Map(DataRanges(), point.x, point.y);
}

QRectF BiorhythmChart::PlotRect() const {
  const Ranges ranges = DataRanges();
  const QPointF topLeft = Map(ranges, ranges.xMin, ranges.yMax);
  const QPointF bottomRight = Map(ranges, ranges.xMax, ranges.yMin);
  return QRectF(topLeft, bottomRight);
}

BiorhythmChart::Ranges BiorhythmChart::DataRanges() const {
  Ranges ranges;
  for (const auto& points : series_) {
    for (const Point& point : points) {
      if (ranges.empty) {
        ranges = {false, point.x, point.x, point.y, point.y};
        continue;
      }
      ranges.xMin = std::min(ranges.xMin, point.x);
      ranges.xMax = std::max(ranges.xMax, point.x);
      ranges.yMin = std::min(ranges.yMin, point.y);
      ranges.yMax = std::max(ranges.yMax, point.y);
    }
  }
  return ranges;
}

// Whole pixels between neighbouring days, as the weekday strip spaces its texts; only when the
// days would crowd into less than a pixel each does the step keep its fraction.
double BiorhythmChart::HorizontalStep(const Ranges& ranges) const {
  const double halfSpan = (ranges.xMax - ranges.xMin) / 2;
  if (!(halfSpan > 0)) return 0;
  const double clientWidth = width() - 2;
  const double exact = (clientWidth / 2 - kSideMargin) / halfSpan;
  const double whole = std::trunc(exact);
  return whole >= 1 ? whole : std::max(exact, 0.0);
}

// The middle of the x range sits on the client area's middle column; the y range fills the
// rows between the plot margins, largest value at the top.
QPointF BiorhythmChart::Map(const Ranges& ranges, double x, double y) const {
  const double clientWidth = width() - 2;
  const double clientHeight = height() - 2;
  const double centre = 1 + std::trunc(clientWidth / 2);
  const double middleX = ranges.xMin + (ranges.xMax - ranges.xMin) / 2;
  const double px = centre + HorizontalStep(ranges) * (x - middleX);

  const double top = 1 + kPlotTop;
  const double bottom = std::max(top, 1 + clientHeight - kPlotBottomMargin);
  const double yExtent = ranges.yMax - ranges.yMin;
  const double py = yExtent > 0 ? top + (ranges.yMax - y) / yExtent * (bottom - top) : (top + bottom) / 2;
  return {px, py};
}

void BiorhythmChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Dark), 1));
  painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));

  const Ranges ranges = DataRanges();
  if (ranges.empty) return;
  painter.setClipRect(rect().adjusted(1, 1, -1, -1));
  // Coordinates name pixels; their centres are half a pixel further on.
  painter.translate(0.5, 0.5);
  PaintFrame(painter, ranges);
  PaintLabels(painter, ranges);
  PaintSeries(painter, ranges);
}

// A white outline with no fill (the background shows through), the left axis and the bottom
// axis with a tick at every labelled point.
void BiorhythmChart::PaintFrame(QPainter& painter, const Ranges& ranges) const {
  const QPointF topLeft = Map(ranges, ranges.xMin, ranges.yMax);
  const QPointF bottomRight = Map(ranges, ranges.xMax, ranges.yMin);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(QRectF(topLeft, bottomRight));
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(QPointF(topLeft.x(), topLeft.y()), QPointF(topLeft.x(), bottomRight.y()));
  painter.drawLine(QPointF(topLeft.x(), bottomRight.y()), bottomRight);
}

// The bottom axis shows the labels of the first series that has points, each under its day.
void BiorhythmChart::PaintLabels(QPainter& painter, const Ranges& ranges) const {
  const auto labelled =
      std::find_if(series_.begin(), series_.end(), [](const auto& points) { return !points.empty(); });
  if (labelled == series_.end()) return;
  const double axisY = Map(ranges, ranges.xMin, ranges.yMin).y();
  const QFontMetricsF metrics(font());
  painter.setPen(QPen(Qt::black, 1));
  double lastRight = -1e9;
  for (const Point& point : *labelled) {
    const double x = Map(ranges, point.x, point.y).x();
    const double textWidth = metrics.horizontalAdvance(point.label);
    const QRectF cell(x - textWidth / 2, axisY + kTickLength + 1, textWidth, metrics.height());
    if (cell.left() <= lastRight) continue;  // points on the same day share one label
    lastRight = cell.right();
    painter.drawLine(QPointF(x, axisY), QPointF(x, axisY + kTickLength));
    painter.drawText(cell, Qt::AlignCenter, point.label);
  }
}

// Every segment takes the colour of the point it ends at.
void BiorhythmChart::PaintSeries(QPainter& painter, const Ranges& ranges) const {
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (std::size_t s = 0; s < series_.size(); ++s) {
    const auto& points = series_[s];
    const double penWidth = s == 0 ? kZeroLinePen : kCurvePen;
    for (std::size_t i = 1; i < points.size(); ++i) {
      QPen pen(points[i].colour, penWidth);
      pen.setCapStyle(Qt::RoundCap);
      painter.setPen(pen);
      painter.drawLine(Map(ranges, points[i - 1].x, points[i - 1].y), Map(ranges, points[i].x, points[i].y));
    }
  }
}

}  // namespace tiravel
