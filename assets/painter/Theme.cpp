#include "Theme.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace theme {

namespace {

const QString kSerif = QStringLiteral("PT Serif");
const QString kSans = QStringLiteral("PT Sans");

QColor withAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

}  // namespace

QFont serif(qreal pixelSize, bool bold, bool italic) {
  QFont f(kSerif);
  f.setPixelSize(qRound(pixelSize));
  f.setBold(bold);
  f.setItalic(italic);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QFont sans(qreal pixelSize, bool bold) {
  QFont f(kSans);
  f.setPixelSize(qRound(pixelSize));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QString missingFonts() {
  QString missing;
  for (const QFont& f : {serif(20), sans(20)}) {
    const QString got = QFontInfo(f).family();
    if (got != f.family()) missing += QStringLiteral("%1 is not installed, %2 stands in for it; ").arg(f.family(), got);
  }
  return missing;
}

double Random::next() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return (state_ >> 8) / double(1u << 24);
}

void fillSky(QPainter& p, const QRectF& area, QPointF glow, qreal glowRadius) {
  QLinearGradient g(area.topLeft(), area.bottomLeft());
  g.setColorAt(0, nightDeep);
  g.setColorAt(0.55, night);
  g.setColorAt(1, QColor(26, 40, 96));
  p.fillRect(area, g);

  // A faint veil of violet and teal, so the sky is not a plain gradient.
  Random r(static_cast<std::uint32_t>(area.width() * 7 + area.height() * 13));
  for (int i = 0; i < 4; ++i) {
    const QPointF c(area.left() + r.range(0.1, 0.9) * area.width(), area.top() + r.range(0.2, 0.9) * area.height());
    const qreal radius = r.range(0.25, 0.5) * std::max(area.width(), area.height());
    QRadialGradient veil(c, radius);
    veil.setColorAt(0, i % 2 ? QColor(70, 50, 130, 46) : QColor(30, 90, 130, 40));
    veil.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(area, veil);
  }

  QRadialGradient halo(glow, glowRadius);
  halo.setColorAt(0, QColor(120, 140, 210, 110));
  halo.setColorAt(0.4, QColor(70, 90, 170, 50));
  halo.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(area, halo);
}

void drawSparkle(QPainter& p, QPointF c, qreal radius, const QColor& colour) {
  p.save();
  QRadialGradient glow(c, radius * 1.1);
  glow.setColorAt(0, withAlpha(colour, 120));
  glow.setColorAt(1, withAlpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, radius * 1.1, radius * 1.1);

  QPainterPath star;
  const qreal w = radius * 0.16;
  star.moveTo(c.x(), c.y() - radius);
  star.quadTo(c.x() + w, c.y() - w, c.x() + radius, c.y());
  star.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + radius);
  star.quadTo(c.x() - w, c.y() + w, c.x() - radius, c.y());
  star.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - radius);
  p.setBrush(colour);
  p.drawPath(star);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(c, radius * 0.12, radius * 0.12);
  p.restore();
}

void drawStars(QPainter& p, const QPainterPath& area, qreal margin, int count, std::uint32_t seed,
               const QList<QRectF>& keepClear, qreal scale) {
  Random r(seed);
  const QRectF bounds = area.boundingRect();
  p.save();
  p.setPen(Qt::NoPen);
  int placed = 0;
  for (int attempt = 0; placed < count && attempt < count * 20; ++attempt) {
    const QPointF c(bounds.left() + r.next() * bounds.width(), bounds.top() + r.next() * bounds.height());
    const double size = r.next();
    const double tint = r.next();
    bool clear = area.contains(c);
    for (int i = 0; clear && i < 8; ++i) {
      const double a = i * std::numbers::pi / 4;
      clear = area.contains(c + margin * QPointF(std::cos(a), std::sin(a)));
    }
    for (const QRectF& k : keepClear) clear = clear && !k.contains(c);
    if (!clear) continue;
    ++placed;
    const QColor colour = tint < 0.25 ? goldLight : tint < 0.5 ? silver : QColor(250, 248, 240);
    if (size > 0.965) {
      drawSparkle(p, c, (4.5 + 4 * r.next()) * scale, colour);
      continue;
    }
    const qreal radius = (0.45 + 1.25 * size * size * size) * scale;
    QRadialGradient glow(c, radius * 3.2);
    glow.setColorAt(0, withAlpha(colour, 90));
    glow.setColorAt(1, withAlpha(colour, 0));
    p.setBrush(glow);
    p.drawEllipse(c, radius * 3.2, radius * 3.2);
    p.setBrush(withAlpha(colour, 150 + int(105 * size)));
    p.drawEllipse(c, radius, radius);
  }
  p.restore();
}

void drawCrescent(QPainter& p, QPointF c, qreal radius, qreal tilt, bool glow) {
  p.save();
  p.setPen(Qt::NoPen);
  if (glow) {
    QRadialGradient g(c, radius * 2.1);
    g.setColorAt(0, QColor(255, 236, 180, 70));
    g.setColorAt(0.5, QColor(255, 220, 150, 24));
    g.setColorAt(1, QColor(255, 220, 150, 0));
    p.setBrush(g);
    p.drawEllipse(c, radius * 2.1, radius * 2.1);
  }
  QPainterPath disc;
  disc.addEllipse(c, radius, radius);
  const qreal a = qDegreesToRadians(tilt);
  const QPointF shift(-std::cos(a) * radius * 0.42, -std::sin(a) * radius * 0.42);
  QPainterPath shadow;
  shadow.addEllipse(c + shift, radius * 0.93, radius * 0.93);

  // The unlit part keeps a faint glow of its own.
  p.setBrush(QColor(120, 140, 200, 16));
  p.drawPath(disc.intersected(shadow));

  QRadialGradient lit(c - shift * 0.6, radius * 1.3);
  lit.setColorAt(0, goldLight);
  lit.setColorAt(0.6, QColor(246, 208, 128));
  lit.setColorAt(1, QColor(206, 150, 62));
  p.setBrush(lit);
  const QPainterPath crescent = disc.subtracted(shadow);
  p.drawPath(crescent);
  p.setPen(QPen(QColor(255, 246, 214, 160), std::max<qreal>(0.6, radius / 40)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(crescent);
  p.restore();
}

void drawMoonPhase(QPainter& p, QPointF c, qreal r, double phase) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 56, 110));
  p.drawEllipse(c, r, r);

  const double k = std::cos(2 * std::numbers::pi * phase);  // 1 new, -1 full
  const bool waxing = phase < 0.5;
  QPainterPath half;
  half.moveTo(c.x(), c.y() - r);
  half.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, waxing ? -180 : 180);
  half.closeSubpath();
  QPainterPath terminator;
  terminator.addEllipse(c, std::abs(k) * r, r);
  const QPainterPath lit = k > 0 ? half.subtracted(terminator) : half.united(terminator);

  QRadialGradient light(c + QPointF(waxing ? r * 0.4 : -r * 0.4, -r * 0.3), r * 1.4);
  light.setColorAt(0, goldLight);
  light.setColorAt(1, QColor(214, 168, 84));
  p.setBrush(light);
  p.drawPath(lit);
  p.setPen(QPen(withAlpha(gold, 200), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  p.restore();
}

void drawWaves(QPainter& p, const QRectF& band, qreal width, int alpha, double periods) {
  struct Wave {
    double periods;
    double phase;
    QColor colour;
  };
  const Wave waves[] = {{2.3, 0.0, gold}, {2.8, 1.3, silver}, {3.3, 2.4, rose}};
  p.save();
  p.setBrush(Qt::NoBrush);
  for (const Wave& w : waves) {
    QPainterPath path;
    const int steps = std::max(40, int(band.width() / 2));
    for (int i = 0; i <= steps; ++i) {
      const double t = double(i) / steps;
      const QPointF pt(
          band.left() + t * band.width(),
          band.center().y() - band.height() / 2 * std::sin(2 * std::numbers::pi * w.periods * periods * t + w.phase));
      if (i == 0)
        path.moveTo(pt);
      else
        path.lineTo(pt);
    }
    p.setPen(QPen(withAlpha(w.colour, alpha), width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
  }
  p.restore();
}

QLinearGradient goldGradient(QPointF from, QPointF to, bool dim) {
  QLinearGradient g(from, to);
  if (dim) {
    g.setColorAt(0, QColor(176, 164, 136));
    g.setColorAt(1, QColor(120, 108, 84));
  } else {
    g.setColorAt(0, goldLight);
    g.setColorAt(0.5, gold);
    g.setColorAt(1, QColor(176, 124, 48));
  }
  return g;
}

void drawRim(QPainter& p, const QPainterPath& silhouette, qreal goldWidth) {
  // Centred strokes: the part outside the silhouette is cut away with the key colour,
  // so what stays is a hard dark edge, then the gold band, then a dark hairline.
  const QRectF b = silhouette.boundingRect();
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(10, 14, 40, 230), 2 * (goldWidth + 3.5), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(silhouette);
  p.setPen(QPen(QBrush(goldGradient(b.topLeft(), b.bottomRight())), 2 * (goldWidth + 2), Qt::SolidLine, Qt::FlatCap,
                Qt::RoundJoin));
  p.drawPath(silhouette);
  p.setPen(QPen(outline, 4.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(silhouette);
  p.restore();
}

void drawGoldBorder(QPainter& p, const QRectF& rect, qreal radius) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(goldGradient(rect.topLeft(), rect.bottomRight())), 2.0));
  p.drawRoundedRect(rect.adjusted(-2, -2, 2, 2), radius + 2, radius + 2);
  p.setPen(QPen(withAlpha(gold, 150), 1.0));
  p.drawRoundedRect(rect.adjusted(-6.5, -6.5, 6.5, 6.5), radius + 6, radius + 6);
  p.restore();
}

QPainterPath textPath(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment align) {
  const QFontMetricsF fm(font);
  const qreal width = fm.horizontalAdvance(text);
  qreal x = box.left();
  if (align & Qt::AlignHCenter)
    x = box.center().x() - width / 2;
  else if (align & Qt::AlignRight)
    x = box.right() - width;
  const qreal baseline = box.center().y() + fm.capHeight() / 2;
  QPainterPath path;
  path.addText(QPointF(x, baseline), font, text);
  return path;
}

void drawGoldText(QPainter& p, const QString& text, const QFont& font, const QRectF& box, Qt::Alignment align,
                  bool dim) {
  const QPainterPath path = textPath(text, font, box, align);
  const QRectF b = path.boundingRect();
  const qreal px = font.pixelSize();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 150));
  p.drawPath(path.translated(px / 22 + 0.6, px / 18 + 0.8));
  p.setBrush(goldGradient(QPointF(0, b.top()), QPointF(0, b.bottom()), dim));
  p.setPen(QPen(QColor(70, 44, 10, dim ? 60 : 110), std::max<qreal>(0.5, px / 60)));
  p.drawPath(path);
  p.restore();
}

}  // namespace theme
