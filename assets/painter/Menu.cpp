// Main menu: a rounded night-sky plaque with the crescent on the left and the items in gold
// letters down the middle; each item picture is cut from the plaque itself.
#include <QPainter>

#include "Layout.h"
#include "Pictures.h"
#include "Shaped.h"
#include "Theme.h"

namespace pictures {

namespace {

// The captions share one vertical axis, whatever the width of their pictures.
constexpr qreal kAxis = 306;
// ... and stand at nearly even distances, which the places of the pictures alone do not give.
constexpr qreal kRows[] = {67.5, 98.5, 129.5, 161.5, 193.5, 225};

}  // namespace

void paintMenu(Outputs& out) {
  using namespace layout::menu;
  const QSize size = qt(layout::menu::size);
  const QRect closeIcon = qt(layout::menu::closeIcon);
  const QRect minimiseIcon = qt(layout::menu::minimiseIcon);
  QPainterPath silhouette;
  silhouette.addRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 36, 36);

  QImage art = shaped::canvas(size);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  theme::fillSky(p, QRectF(0, 0, size.width(), size.height()), QPointF(96, 160), 170);

  const QRectF itemsArea(158, 50, 280, 196);
  const QRectF titleArea(77, 12, 170, 40);  // clear of the launcher button, which covers the corner
  theme::drawStars(p, silhouette, 14, 80, 515,
                   {itemsArea, titleArea, QRectF(170, 246, 276, 28), QRectF(40, 100, 110, 110),
                    QRectF(closeIcon.united(minimiseIcon)).adjusted(-8, -8, 8, 8)});
  theme::drawCrescent(p, QPointF(94, 158), 50, 200);
  theme::drawSparkle(p, QPointF(136, 118), 7, theme::goldLight);
  theme::drawSparkle(p, QPointF(60, 222), 4.5, theme::silver);

  theme::drawGoldText(p, QStringLiteral("Тиравель"), theme::serif(27, true, true), QRectF(75, 17, 170, 30));
  theme::drawWaves(p, QRectF(176, 252, 262, 16), 1.4, 200);
  theme::drawRim(p, silhouette, 4.5);
  p.end();

  const QImage background = shaped::compose(art, silhouette, theme::night);
  out.append({QStringLiteral("1b3_3.bmp"), background});

  for (size_t i = 0; i < items.size(); ++i) {
    const layout::Place& item = items[i];
    const QRect place = qt(item.rect);
    QImage pic = cutOut(background, place);
    QPainter t(&pic);
    t.setRenderHint(QPainter::Antialiasing);
    t.translate(-place.topLeft());
    theme::drawGoldText(t, QString::fromUtf8(item.caption), theme::serif(20, true),
                        QRectF(kAxis - 150, kRows[i] - 10, 300, 20));
    t.end();
    out.append({QString::fromUtf8(item.file), pic});
  }
}

}  // namespace pictures
