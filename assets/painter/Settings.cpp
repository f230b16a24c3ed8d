// Settings: an ivory strip for the music controls above a night scene in which a gold staff
// of notes drifts towards the crescent; and the melody picture that sits on the strip.
#include <QPainter>
#include <cmath>
#include <numbers>

#include "Layout.h"
#include "Pictures.h"
#include "Shaped.h"
#include "Theme.h"

namespace pictures {

namespace {

// Height of the staff's middle line at `x`: a slow wave.
qreal staffY(qreal x) { return 318 + 26 * std::sin((x - 60) / 540 * 1.6 * std::numbers::pi); }

void drawHead(QPainter& p, QPointF c, qreal size, const QBrush& brush) {
  p.save();
  p.translate(c);
  p.rotate(-22);
  p.setBrush(brush);
  p.drawEllipse(QPointF(0, 0), size * 0.62, size * 0.44);
  p.restore();
}

// One note or a beamed group: heads at `heads`, stems going up by `stem`.
void drawNotes(QPainter& p, const QList<QPointF>& heads, qreal size, qreal stem, const QColor& colour) {
  p.save();
  p.setPen(Qt::NoPen);
  for (const QPointF& h : heads) drawHead(p, h, size, colour);
  const qreal dx = size * 0.56;
  p.setPen(QPen(colour, std::max<qreal>(1.2, size / 9), Qt::SolidLine, Qt::FlatCap));
  QList<QPointF> tops;
  for (const QPointF& h : heads) {
    const QPointF top(h.x() + dx, h.y() - stem);
    p.drawLine(QPointF(h.x() + dx, h.y() - size * 0.1), top);
    tops.append(top);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  if (tops.size() > 1) {
    QPainterPath beam;
    const qreal w = size * 0.42;
    beam.moveTo(tops.first() + QPointF(-0.7, 0));
    beam.lineTo(tops.last() + QPointF(0.7, 0));
    beam.lineTo(tops.last() + QPointF(0.7, w));
    beam.lineTo(tops.first() + QPointF(-0.7, w));
    beam.closeSubpath();
    p.drawPath(beam);
  } else {
    // A single eighth note's flag.
    const QPointF t = tops.first();
    QPainterPath flag;
    flag.moveTo(t);
    flag.cubicTo(t + QPointF(size * 0.2, size * 0.7), t + QPointF(size * 1.1, size * 0.8),
                 t + QPointF(size * 0.6, size * 1.9));
    flag.cubicTo(t + QPointF(size * 0.8, size * 1.1), t + QPointF(size * 0.2, size * 1.0), t + QPointF(0, size * 0.75));
    flag.closeSubpath();
    p.drawPath(flag);
  }
  p.restore();
}

void drawStaff(QPainter& p) {
  constexpr qreal from = 60;
  constexpr qreal to = 600;
  constexpr qreal gap = 9;
  p.save();
  for (int line = -2; line <= 2; ++line) {
    QPainterPath path;
    for (qreal x = from; x <= to; x += 3) {
      const QPointF pt(x, staffY(x) + line * gap);
      x == from ? path.moveTo(pt) : path.lineTo(pt);
    }
    QLinearGradient fade(QPointF(from, 0), QPointF(to, 0));
    fade.setColorAt(0, QColor(221, 178, 88, 40));
    fade.setColorAt(0.15, QColor(221, 178, 88, 200));
    fade.setColorAt(0.85, QColor(221, 178, 88, 200));
    fade.setColorAt(1, QColor(221, 178, 88, 0));
    p.setPen(QPen(QBrush(fade), 1.2));
    p.drawPath(path);
  }
  p.restore();

  // Notes along the staff: (x, steps above the middle line in half-gaps, kind).
  struct Note {
    qreal x;
    int step;
    int group;  // notes with the same group > 0 share a beam
  };
  const Note notes[] = {{120, -2, 0}, {168, 1, 1}, {196, 3, 1}, {250, 0, 0}, {300, 4, 2}, {326, 2, 2},
                        {352, 5, 2},  {410, 1, 0}, {462, 3, 3}, {490, 6, 3}, {546, 4, 0}};
  const QColor ink(255, 228, 160);
  for (size_t i = 0; i < std::size(notes);) {
    QList<QPointF> heads;
    const int group = notes[i].group;
    do {
      heads.append(QPointF(notes[i].x, staffY(notes[i].x) - notes[i].step * gap / 2));
      ++i;
    } while (group && i < std::size(notes) && notes[i].group == group);
    drawNotes(p, heads, 12, 30, ink);
  }
}

QImage melodyPicture(const QImage& background, const QRect& place) {
  QImage pic = cutOut(background, place);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  // A round ivory seal with a gold rim, carrying two beamed notes.
  const QPointF c(place.width() / 2.0, place.height() / 2.0);
  QRadialGradient seal(c + QPointF(-6, -8), 30);
  seal.setColorAt(0, QColor(255, 252, 240));
  seal.setColorAt(1, QColor(236, 226, 198));
  p.setBrush(seal);
  p.setPen(QPen(QBrush(theme::goldGradient(QPointF(0, 0), QPointF(place.width(), place.height()))), 2.4));
  p.drawEllipse(c, 26, 26);
  drawNotes(p, {QPointF(c.x() - 9, c.y() + 11), QPointF(c.x() + 8, c.y() + 7)}, 11, 24, theme::ink);
  theme::drawSparkle(p, QPointF(c.x() - 13, c.y() - 12), 5, theme::gold);
  p.end();
  return pic;
}

}  // namespace

void paintSettings(Outputs& out) {
  using namespace layout::settings;
  const QSize size = qt(layout::settings::size);
  const QRect melody = qt(layout::settings::melody);
  QPainterPath silhouette;
  silhouette.addRoundedRect(QRectF(6, 6, 808, 444), 30, 30);

  QImage art = shaped::canvas(size);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  theme::fillSky(p, QRectF(0, 0, size.width(), size.height()), QPointF(700, 300), 200);

  const QRectF card(20, 24, 780, 116);
  const QPointF moon(706, 292);
  theme::drawStars(p, silhouette, 14, 120, 820,
                   {card.adjusted(-10, -10, 10, 10), QRectF(40, 150, 300, 60), QRectF(50, 250, 560, 140),
                    QRectF(moon.x() - 80, moon.y() - 80, 160, 160)});
  theme::drawCrescent(p, moon, 66, 200);
  theme::drawSparkle(p, moon + QPointF(70, -66), 8, theme::goldLight);
  drawStaff(p);
  theme::drawGoldText(p, QStringLiteral("Настройки"), theme::serif(34, true, true), QRectF(44, 160, 400, 44),
                      Qt::AlignLeft | Qt::AlignVCenter);

  p.fillRect(card, theme::skin);
  theme::drawGoldBorder(p, card, 3);
  theme::drawRim(p, silhouette, 4.5);
  p.end();

  const QImage background = shaped::compose(art, silhouette, theme::night);
  out.append({QStringLiteral("Настр.bmp"), background});
  out.append({QStringLiteral("мелодия.bmp"), melodyPicture(background, melody)});
}

}  // namespace pictures
