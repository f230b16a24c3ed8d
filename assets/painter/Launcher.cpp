// Launcher: an astrolabe-like night-sky medallion in the screen's corner, with a small
// plaque at its lower right that holds the button opening the menu.
#include <QPainter>
#include <cmath>
#include <numbers>

#include "Layout.h"
#include "Pictures.h"
#include "Shaped.h"
#include "Theme.h"

namespace pictures {

namespace {

const QPointF kCentre(560, 222);
constexpr qreal kRadius = 150;

void drawDial(QPainter& p) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(221, 178, 88, 200), 1.2));
  p.drawEllipse(kCentre, 128, 128);
  for (int i = 0; i < 72; ++i) {
    const double a = 2 * std::numbers::pi * i / 72;
    const QPointF dir(std::cos(a), std::sin(a));
    const bool major = i % 6 == 0;
    p.setPen(QPen(QColor(232, 196, 120, major ? 230 : 150), major ? 1.8 : 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(kCentre + dir * 129.5, kCentre + dir * (major ? 139.0 : 134.0));
  }
  p.restore();
}

void drawConstellation(QPainter& p) {
  const QPointF stars[] = {{612, 140}, {640, 162}, {666, 150}, {676, 186}, {650, 214}, {622, 200}};
  p.save();
  p.setPen(QPen(QColor(196, 212, 242, 90), 1.0));
  for (size_t i = 0; i + 1 < std::size(stars); ++i) p.drawLine(stars[i], stars[i + 1]);
  p.drawLine(stars[5], stars[1]);
  p.restore();
  for (const QPointF& s : stars) theme::drawSparkle(p, s, 5.5, theme::silver);
}

}  // namespace

void paintLauncher(Outputs& out) {
  using namespace layout::launcher;
  const QSize size = qt(layout::launcher::size);
  const QRect button = qt(layout::launcher::button);
  const QRectF bounds(0, 0, size.width(), size.height());

  QPainterPath disc;
  disc.addEllipse(kCentre, kRadius, kRadius);
  // The plaque's top-left corner lies inside the disc; its right and bottom edges are the
  // picture's own.
  QPainterPath plaque;
  plaque.addRect(QRectF(650, 300, size.width() - 650, size.height() - 300));
  const QPainterPath silhouette =
      disc.united(plaque)
          .united(shaped::circleEdgeFillet(kCentre, kRadius, QPointF(0, 300), QPointF(1, 0), QPointF(0, -1), 14))
          .united(shaped::circleEdgeFillet(kCentre, kRadius, QPointF(650, 0), QPointF(0, 1), QPointF(-1, 0), 14));

  QImage art = shaped::canvas(size);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  theme::fillSky(p, silhouette.boundingRect(), QPointF(530, 200), 170);

  QPainterPath inner;
  inner.addEllipse(kCentre, 127, 127);
  theme::drawStars(p, inner, 3, 90, 753, {QRectF(455, 130, 150, 160), QRectF(600, 125, 90, 100)});
  drawConstellation(p);
  theme::drawCrescent(p, QPointF(528, 214), 62, 200);
  theme::drawSparkle(p, QPointF(590, 262), 8, theme::goldLight);

  QLinearGradient band(QPointF(0, 300), QPointF(0, size.height()));
  band.setColorAt(0, QColor(24, 34, 84));
  band.setColorAt(1, theme::nightDeep);
  QPainterPath ring;
  ring.addEllipse(kCentre, 141, 141);
  p.fillPath(silhouette.subtracted(ring), band);
  drawDial(p);
  theme::drawRim(p, silhouette, 5);
  p.end();

  const QImage background = shaped::compose(art, silhouette, theme::night);
  out.append({QStringLiteral("1b3_1.bmp"), background});

  // The button: a gold-rimmed tablet with the crescent, cut from the plaque it sits on.
  QImage pic = cutOut(background, button);
  QPainter b(&pic);
  b.setRenderHint(QPainter::Antialiasing);
  const QRectF tablet(3.5, 3.5, 49, 74);
  QLinearGradient fill(tablet.topLeft(), tablet.bottomLeft());
  fill.setColorAt(0, theme::nightLight);
  fill.setColorAt(1, theme::nightDeep);
  b.setBrush(fill);
  b.setPen(QPen(QBrush(theme::goldGradient(tablet.topLeft(), tablet.bottomRight())), 2.2));
  b.drawRoundedRect(tablet, 11, 11);
  b.setPen(QPen(QColor(221, 178, 88, 120), 1.0));
  b.setBrush(Qt::NoBrush);
  b.drawRoundedRect(tablet.adjusted(4, 4, -4, -4), 8, 8);
  QPainterPath face;
  face.addRoundedRect(tablet.adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
  b.setClipPath(face);
  theme::drawCrescent(b, QPointF(26, 31), 13, 200, true);
  theme::drawSparkle(b, QPointF(37, 20), 4.5, theme::goldLight);
  theme::drawGoldText(b, QStringLiteral("меню"), theme::sans(14, true), QRectF(tablet.left(), 53, tablet.width(), 12));
  b.end();
  out.append({QStringLiteral("1b3_2.bmp"), pic});
}

}  // namespace pictures
