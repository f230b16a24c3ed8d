// The biorhythm chart: five line series painted by hand (ChartPainter), laid out to match the
// weekday strip.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "biorhythm/ChartPainter.h"

namespace tiravel {

class BiorhythmChart : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSeriesCount = kChartSeriesCount;

  explicit BiorhythmChart(QWidget* parent = nullptr);

  // Out-of-range series numbers are ignored.
  void ClearSeries(int series);
  void AddPoint(int series, double x, double y, QColor colour, const QString& label);

  int PointCount(int series) const;
  // Where the point is drawn, in widget coordinates; (0, 0) for a point that does not exist.
  QPointF PointPosition(int series, int index) const;

  // The plot frame in widget coordinates, from the first to the last day and over the value range.
  QRectF PlotRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ChartSeries series_;
};

}  // namespace tiravel
