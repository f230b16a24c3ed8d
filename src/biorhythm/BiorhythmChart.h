// The biorhythm chart: five line series painted by hand, laid out to match the weekday strip.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

namespace tiravel {

class BiorhythmChart : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSeriesCount = 5;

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
  struct Point {
    double x;
    double y;
    QColor colour;
    QString label;
  };

  struct Ranges {
    bool empty = true;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  };

  Ranges DataRanges() const;
  QPointF Map(const Ranges& ranges, double x, double y) const;
  double HorizontalStep(const Ranges& ranges) const;

  void PaintFrame(QPainter& painter, const Ranges& ranges) const;
  void PaintLabels(QPainter& painter, const Ranges& ranges) const;
  void PaintSeries(QPainter& painter, const Ranges& ranges) const;

  std::array<std::vector<Point>, kSeriesCount> series_;
};

}  // namespace tiravel
