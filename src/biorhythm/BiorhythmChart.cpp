#include "biorhythm/BiorhythmChart.h"

#include <QPainter>

namespace tiravel {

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
  const ChartSeriesPoint& point = series_[series][index];
  return ChartGeometry(size(), series_).Map(point.x, point.y);
}

QRectF BiorhythmChart::PlotRect() const { return ChartGeometry(size(), series_).PlotRect(); }

void BiorhythmChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBiorhythmChart(painter, size(), series_, font(), palette().color(QPalette::Dark));
}

}  // namespace tiravel
