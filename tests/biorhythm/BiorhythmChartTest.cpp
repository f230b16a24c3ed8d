#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

#include "biorhythm/BiorhythmChart.h"
#include "biorhythm/BiorhythmCurves.h"
#include "biorhythm/WeekdayStrip.h"

using namespace tiravel;

namespace {

const QColor kSkin(255, 236, 200);

// The chart as the biorhythm page has it: 645 x 250 with a 1-pixel border.
struct ChartFixture : ::testing::Test {
  BiorhythmChart chart;

  void SetUp() override {
    chart.resize(645, 250);
    QPalette palette = chart.palette();
    palette.setColor(QPalette::Window, kSkin);
    chart.setPalette(palette);
  }

  void Fill(int32_t dayCount, int span, std::array<bool, 4> shown) {
    const auto series = ComputeSeries(dayCount, span, shown);
    for (int s = 0; s < 5; ++s) {
      chart.ClearSeries(s);
      for (const ChartPoint& p : series[s]) {
        chart.AddPoint(s, p.x, p.y, QColor::fromRgb(p.rgb), QString::fromStdU16String(p.label));
      }
    }
  }

  QImage Render() {
    QImage image(chart.size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    chart.render(&image);
    return image;
  }
};

int Distance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The colour of the 3 x 3 pixels around p that is nearest to `expected`.
QColor NearestAround(const QImage& image, QPointF p, QColor expected) {
  QColor best = image.pixelColor(p.toPoint());
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QColor c = image.pixelColor(int(std::floor(p.x())) + dx, int(std::floor(p.y())) + dy);
      if (Distance(c, expected) < Distance(best, expected)) best = c;
    }
  }
  return best;
}

}  // namespace

// Day i of the span is drawn on the column where the weekday strip puts that day: the strip's
// centre plus i steps, both read from the strip's own layout of the same client area.
TEST_F(ChartFixture, DaysLineUpWithTheWeekdayStripForEverySpan) {
  for (int span = 2; span <= 16; ++span) {
    Fill(4000, span, {true, true, true, true});
    const StripLayout strip = LayoutWeekdayStrip(643, 248, {2024, 3, 13}, span);
    const int cx = strip.barLeft - 1;
    const int step = strip.texts[2].left - strip.texts[0].left;
    for (int s = 0; s < 5; ++s) {
      for (int i = -span; i <= span; ++i) {
        const QPointF p = chart.PointPosition(s, i + span);
        EXPECT_EQ(p.x() - 1, cx + step * i) << "span " << span << " series " << s << " day " << i;
      }
    }
    // The outermost days stand about 17 pixels in from the client area's sides.
    const double left = chart.PointPosition(0, 0).x() - 1;
    const double right = chart.PointPosition(0, 2 * span).x() - 1;
    EXPECT_GE(left, 17) << span;
    EXPECT_LE(left, 17 + span) << span;
    EXPECT_LE(right, 643 - 17 - 1) << span;
    EXPECT_GE(right, 643 - 17 - 1 - span) << span;
  }
}

TEST_F(ChartFixture, RangesFollowAllSeries) {
  Fill(100, 12, {false, false, false, false});
  const QRectF plot = chart.PlotRect();
  const int last = chart.PointCount(0) - 1;
  EXPECT_EQ(chart.PointCount(0), 25 + 2);
  EXPECT_EQ(chart.PointPosition(0, last - 1).y(), plot.top()) << "1.1 is the top";
  EXPECT_EQ(chart.PointPosition(0, last).y(), plot.bottom()) << "-1.1 is the bottom";
  EXPECT_EQ(chart.PointPosition(0, 0).x(), plot.left());
  EXPECT_EQ(chart.PointPosition(0, last).x(), plot.right());
  const double zeroY = chart.PointPosition(0, 12).y();
  EXPECT_DOUBLE_EQ(zeroY, (plot.top() + plot.bottom()) / 2);

  // Showing the curves moves nothing: they stay within -1..1.
  Fill(100, 12, {true, true, true, true});
  EXPECT_EQ(chart.PlotRect(), plot);
  for (int s = 1; s < 5; ++s) {
    for (int i = 0; i < chart.PointCount(s); ++i) {
      const QPointF p = chart.PointPosition(s, i);
      EXPECT_GT(p.y(), plot.top()) << s << ' ' << i;
      EXPECT_LT(p.y(), plot.bottom()) << s << ' ' << i;
    }
  }
  // Values scale linearly from the zero line: 1.1 reaches the top.
  const auto series = ComputeSeries(100, 12, {true, true, true, true});
  for (int s = 1; s < 5; ++s) {
    for (int i = 0; i < chart.PointCount(s); ++i) {
      EXPECT_NEAR(chart.PointPosition(s, i).y(), zeroY - (zeroY - plot.top()) * series[s][i].y / 1.1, 1e-9);
    }
  }

  // A point of any series beyond the range widens it.
  chart.AddPoint(4, 130, 3.0, Qt::magenta, QStringLiteral(" "));
  EXPECT_EQ(chart.PointPosition(4, chart.PointCount(4) - 1).y(), chart.PlotRect().top());
  EXPECT_EQ(chart.PointPosition(4, chart.PointCount(4) - 1).x(), chart.PlotRect().right());
  EXPECT_EQ(chart.PointPosition(0, 1).x() - chart.PointPosition(0, 0).x(), 14) << "42 days share the width now";

  chart.ClearSeries(4);
  EXPECT_EQ(chart.PointCount(4), 0);
  EXPECT_EQ(chart.PointCount(1), 25);
  EXPECT_EQ(chart.PlotRect(), plot);
}

TEST_F(ChartFixture, EachSegmentTakesTheColourOfThePointItEndsAt) {
  chart.AddPoint(1, 0, -1, Qt::red, QStringLiteral(" "));
  chart.AddPoint(1, 2, 1, Qt::blue, QStringLiteral(" "));
  chart.AddPoint(1, 4, -1, QColor(0, 128, 0), QStringLiteral(" "));
  const QImage image = Render();
  const QPointF a = chart.PointPosition(1, 0), b = chart.PointPosition(1, 1), c = chart.PointPosition(1, 2);
  EXPECT_LT(Distance(NearestAround(image, (a + b) / 2, Qt::blue), Qt::blue), 40);
  EXPECT_GT(Distance(NearestAround(image, (a + b) / 2, Qt::red), Qt::red), 200);
  EXPECT_LT(Distance(NearestAround(image, (b + c) / 2, QColor(0, 128, 0)), QColor(0, 128, 0)), 40);
  EXPECT_GT(Distance(NearestAround(image, (b + c) / 2, Qt::blue), Qt::blue), 200);
}

TEST_F(ChartFixture, ZeroLineIsBlackAndEndsInAFuchsiaStroke) {
  Fill(100, 2, {false, false, false, false});
  const QImage image = Render();
  const QColor fuchsia(255, 0, 255);
  const QPointF day0 = chart.PointPosition(0, 0), day1 = chart.PointPosition(0, 1);
  const QPointF last = chart.PointPosition(0, 4), top = chart.PointPosition(0, 5);
  EXPECT_LT(Distance(NearestAround(image, (day0 + day1) / 2, Qt::black), Qt::black), 40);
  EXPECT_LT(Distance(NearestAround(image, (last + top) / 2, fuchsia), fuchsia), 40);
  EXPECT_GT(Distance(NearestAround(image, (last + top) / 2, Qt::black), Qt::black), 200);
  // Everything away from the lines, the frame and the axes shows the skin colour.
  EXPECT_EQ(image.pixelColor(QPointF((day0 + day1) / 2 + QPointF(0, -40)).toPoint()), kSkin);
}

TEST_F(ChartFixture, WithoutPointsOnlyTheBorderIsDrawn) {
  const QImage image = Render();
  for (int y = 1; y < image.height() - 1; ++y) {
    for (int x = 1; x < image.width() - 1; ++x) {
      ASSERT_EQ(image.pixelColor(x, y), kSkin) << x << ',' << y;
    }
  }
  for (int x = 0; x < image.width(); ++x) {
    EXPECT_NE(image.pixelColor(x, 0), kSkin);
    EXPECT_NE(image.pixelColor(x, image.height() - 1), kSkin);
  }
  EXPECT_EQ(chart.PointCount(0), 0);
  EXPECT_EQ(chart.PointPosition(0, 0), QPointF());
  EXPECT_EQ(chart.PointCount(7), 0);
  chart.AddPoint(7, 1, 1, Qt::red, QString());  // no such series: ignored
  EXPECT_EQ(chart.PointCount(7), 0);
}
