// The biorhythm chart's drawing over any paint device: the chart widget paints itself with it,
// and the command line draws its chart files with the same function.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

class QPainter;

namespace tiravel {

struct ChartSeriesPoint {
  double x = 0;
  double y = 0;
  QColor colour;
  QString label;
};

inline constexpr int kChartSeriesCount = 5;
using ChartSeries = std::array<std::vector<ChartSeriesPoint>, kChartSeriesCount>;

// Where the points of the series fall in a chart of `size` pixels, its 1-pixel border included:
// the days spread evenly in whole-pixel steps around the client area's middle column, as the
// weekday strip spaces its texts, and the values fill the rows between the plot margins.
class ChartGeometry {
 public:
  ChartGeometry(QSize size, const ChartSeries& series);

  bool Empty() const { return empty_; }
  QPointF Map(double x, double y) const;
  // The plot frame, from the first to the last day and over the value range.
  QRectF PlotRect() const;

 private:
  double HorizontalStep() const;

  QSize size_;
  bool empty_ = true;
  double xMin_ = 0, xMax_ = 0, yMin_ = 0, yMax_ = 0;
};

// The border in `borderColour`, then, clipped to the client area, the plot frame, the labels of
// the bottom axis in `font` and the series. The background is the caller's to fill.
void PaintBiorhythmChart(QPainter& painter, QSize size, const ChartSeries& series, const QFont& font,
                         const QColor& borderColour);

}  // namespace tiravel
