// About window: an arched night-sky tablet on a plinth; the moon in the arch, the ivory page
// for the title, credits and greeting in the middle, and a dial of the three cycles below.
#include <QPainter>
#include <cmath>
#include <numbers>

#include "Layout.h"
#include "Pictures.h"
#include "Shaped.h"
#include "Theme.h"

namespace pictures {

namespace {

void drawCycleDial(QPainter& p, QPointF c, qreal r) {
  p.save();
  QRadialGradient face(c, r);
  face.setColorAt(0, QColor(30, 46, 104));
  face.setColorAt(1, QColor(12, 18, 50));
  p.setBrush(face);
  p.setPen(QPen(QBrush(theme::goldGradient(c - QPointF(r, r), c + QPointF(r, r))), 3.0));
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(221, 178, 88, 150), 1.0));
  p.drawEllipse(c, r - 9, r - 9);
  for (int i = 0; i < 48; ++i) {
    const double a = 2 * std::numbers::pi * i / 48;
    const QPointF dir(std::cos(a), std::sin(a));
    const bool major = i % 4 == 0;
    p.setPen(QPen(QColor(232, 196, 120, major ? 230 : 140), major ? 1.6 : 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + dir * (r - 8), c + dir * (r - (major ? 1.5 : 4.5)));
  }
  p.restore();
  p.save();
  QPainterPath clip;
  clip.addEllipse(c, r - 12, r - 12);
  p.setClipPath(clip);
  p.setPen(QPen(QColor(221, 178, 88, 90), 1.0));
  p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
  theme::drawWaves(p, QRectF(c.x() - r + 12, c.y() - r * 0.42, 2 * r - 24, r * 0.84), 2.2, 255, 0.6);
  p.restore();
}

}  // namespace

void paintAbout(Outputs& out) {
  using namespace layout::about;
  const QSize size = qt(layout::about::size);
  const QRect flat = qt(layout::about::flat);
  const qreal axis = 371;
  QPainterPath arch;
  arch.addEllipse(QPointF(axis, 276), 260, 260);
  QPainterPath tablet;
  tablet.addRect(QRectF(axis - 260, 276, 520, 540));
  QPainterPath plinth;
  plinth.addRoundedRect(QRectF(axis - 292, 796, 584, 88), 16, 16);
  const QPainterPath silhouette =
      arch.united(tablet)
          .united(plinth)
          .united(shaped::cornerFillet(QPointF(axis - 260, 796), QPointF(-1, 0), QPointF(0, -1), 12))
          .united(shaped::cornerFillet(QPointF(axis + 260, 796), QPointF(1, 0), QPointF(0, -1), 12));

  QImage art = shaped::canvas(size);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  theme::fillSky(p, QRectF(0, 0, size.width(), size.height()), QPointF(axis, 100), 220);

  const QRectF page = QRectF(flat).adjusted(-4, -4, 4, 4);
  const QPointF dialCentre(axis, 692);
  theme::drawStars(p, silhouette, 16, 230, 743,
                   {page.adjusted(-10, -10, 10, 10), QRectF(axis - 80, 30, 160, 140), QRectF(axis - 200, 540, 400, 60),
                    QRectF(dialCentre.x() - 95, dialCentre.y() - 95, 190, 190), QRectF(axis - 300, 790, 600, 100)});
  theme::drawCrescent(p, QPointF(axis - 6, 106), 52, 200);
  theme::drawSparkle(p, QPointF(axis + 62, 72), 9, theme::goldLight);
  theme::drawSparkle(p, QPointF(axis + 44, 150), 5, theme::silver);

  p.fillRect(page, theme::skin);
  theme::drawGoldBorder(p, page, 3);

  theme::drawGoldText(p, QStringLiteral("Тиравель"), theme::serif(46, true, true), QRectF(0, 551, size.width(), 44));
  drawCycleDial(p, dialCentre, 86);

  QLinearGradient band(QPointF(0, 796), QPointF(0, 884));
  band.setColorAt(0, QColor(22, 32, 80));
  band.setColorAt(1, theme::nightDeep);
  QPainterPath plinthBand;
  plinthBand.addRect(QRectF(0, 810, size.width(), 90));
  p.fillPath(plinth.intersected(plinthBand), band);
  p.setPen(QPen(QBrush(theme::goldGradient(QPointF(axis - 280, 0), QPointF(axis + 280, 0))), 2.0));
  p.drawLine(QPointF(axis - 270, 810), QPointF(axis + 270, 810));
  theme::drawGoldText(p, QStringLiteral("биоритмы  ·  тайна имени  ·  совместимость"), theme::sans(18),
                      QRectF(0, 836, size.width(), 24));
  theme::drawRim(p, silhouette, 5.5);
  p.end();

  out.append({QStringLiteral("О программе.bmp"), shaped::compose(art, silhouette, theme::night)});
}

}  // namespace pictures
