// Splash: a round night-sky medallion with the crescent and the program's name, standing on
// a base whose bottom rows carry the program's progress bar.
#include <QPainter>

#include "Layout.h"
#include "Pictures.h"
#include "Shaped.h"
#include "Theme.h"

namespace pictures {

void paintSplash(Outputs& out) {
  using namespace layout::splash;
  const QSize size = qt(layout::splash::size);
  const QPointF centre(144.5, 124);
  const qreal radius = 120;
  const QRectF base(0, 232, size.width(), size.height() - 232);

  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  QPainterPath plinth;
  plinth.addRoundedRect(base.adjusted(0, 0, 0, 20), 14, 14);  // square bottom corners
  plinth = plinth.intersected([&] {
    QPainterPath r;
    r.addRect(QRectF(0, 0, size.width(), size.height()));
    return r;
  }());
  QPainterPath silhouette = disc.united(plinth);
  for (int side : {-1, 1})
    silhouette = silhouette.united(shaped::circleEdgeFillet(centre, radius, QPointF(centre.x(), base.top()),
                                                            QPointF(side, 0), QPointF(0, -1), 10));

  QImage art = shaped::canvas(size);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  theme::fillSky(p, QRectF(0, 0, size.width(), size.height()), QPointF(110, 80), 150);

  const QRectF title(0, 136, size.width(), 48);
  theme::drawStars(p, disc, 10, 70, 289, {title.adjusted(36, 0, -36, 0), QRectF(64, 28, 110, 100)});
  theme::drawCrescent(p, QPointF(128, 76), 40, 200);
  theme::drawSparkle(p, QPointF(178, 52), 9, theme::goldLight);
  theme::drawSparkle(p, QPointF(196, 88), 5, theme::silver);

  theme::drawGoldText(p, QStringLiteral("Тиравель"), theme::serif(44, true, true), title);
  theme::drawWaves(p, QRectF(62, 190, 165, 22), 1.6, 220);

  // The base: a darker band with a gold edge; its lowest rows lie under the progress bar.
  QLinearGradient band(base.topLeft(), base.bottomLeft());
  band.setColorAt(0, QColor(20, 28, 70));
  band.setColorAt(1, theme::nightDeep);
  p.fillPath(plinth.subtracted(disc), band);
  theme::drawGoldText(p, QStringLiteral("биоритмы · имя · совместимость"), theme::sans(12),
                      QRectF(0, 245, size.width(), 12));
  theme::drawRim(p, silhouette, 3.5);
  p.end();

  out.append({QStringLiteral("Заставка.bmp"), shaped::compose(art, silhouette, theme::night)});
}

}  // namespace pictures
