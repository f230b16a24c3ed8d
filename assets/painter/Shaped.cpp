#include "Shaped.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "Theme.h"

namespace shaped {

QImage canvas(QSize size) {
  QImage art(size, QImage::Format_ARGB32_Premultiplied);
  art.fill(Qt::transparent);
  return art;
}

namespace {

QPainterPath triangleOutsideDisc(QPointF a, QPointF b, QPointF c, QPointF centre, qreal radius) {
  QPainterPath triangle;
  triangle.moveTo(a);
  triangle.lineTo(b);
  triangle.lineTo(c);
  triangle.closeSubpath();
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  return triangle.subtracted(disc);
}

}  // namespace

QPainterPath cornerFillet(QPointF corner, QPointF along1, QPointF along2, qreal radius) {
  // The square reaches one pixel into both parts, so that no edge of the piece coincides
  // with an edge of a part (coincident edges leave slivers in the union).
  const QPointF centre = corner + (along1 + along2) * radius;
  QPainterPath square;
  square.moveTo(corner - along1 - along2);
  square.lineTo(corner + along1 * radius - along2);
  square.lineTo(centre);
  square.lineTo(corner + along2 * radius - along1);
  square.closeSubpath();
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  return square.subtracted(disc);
}

QPainterPath circleEdgeFillet(QPointF centre, qreal circleRadius, QPointF onEdge, QPointF along, QPointF outward,
                              qreal radius) {
  // Work in the edge's frame: s along the edge, t away from it.
  const QPointF d = centre - onEdge;
  const qreal s = QPointF::dotProduct(d, along);
  const qreal t = QPointF::dotProduct(d, outward);
  // The rounding circle touches the edge (t = radius) and the big circle from outside.
  const qreal reach = circleRadius + radius;
  const qreal sFillet = s + std::sqrt(reach * reach - (radius - t) * (radius - t));
  const QPointF fillet = onEdge + along * sFillet + outward * radius;
  const QPointF onLine = onEdge + along * sFillet;
  const QPointF onCircle = centre + (fillet - centre) * (circleRadius / reach);
  const QPointF crossing = onEdge + along * (s + std::sqrt(circleRadius * circleRadius - t * t));
  // As above, the piece reaches into the parts: past the edge into the part it bounds,
  // and back from the crossing and the touching point into the circle.
  const QPointF towardsCentre = (centre - onCircle) / circleRadius;
  return triangleOutsideDisc(onLine - outward * 1.5, crossing - along * 3 - outward * 1.5,
                             onCircle + towardsCentre * 1.5, fillet, radius);
}

QImage mask(QSize size, const QPainterPath& silhouette) {
  QImage m(size, QImage::Format_Grayscale8);
  m.fill(0);
  QPainter p(&m);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillPath(silhouette, QColor(255, 255, 255));
  return m;
}

bool nearKey(QRgb c, int tolerance) {
  const QColor& k = theme::key;
  return std::abs(qRed(c) - k.red()) <= tolerance && std::abs(qGreen(c) - k.green()) <= tolerance &&
         std::abs(qBlue(c) - k.blue()) <= tolerance;
}

QImage compose(const QImage& art, const QPainterPath& silhouette, const QColor& base, int tolerance) {
  const QImage inside = mask(art.size(), silhouette);
  const QImage pm = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage out(art.size(), QImage::Format_RGB888);
  const QRgb keyRgb = theme::key.rgb();
  for (int y = 0; y < out.height(); ++y) {
    const uchar* m = inside.constScanLine(y);
    const auto* src = reinterpret_cast<const QRgb*>(pm.constScanLine(y));
    uchar* dst = out.scanLine(y);
    for (int x = 0; x < out.width(); ++x) {
      QRgb c = keyRgb;
      if (m[x]) {
        const QRgb a = src[x];
        const int rest = 255 - qAlpha(a);
        c = qRgb(qRed(a) + (base.red() * rest + 127) / 255, qGreen(a) + (base.green() * rest + 127) / 255,
                 qBlue(a) + (base.blue() * rest + 127) / 255);
        if (nearKey(c, tolerance)) throw std::runtime_error("a figure pixel comes too near the key colour");
      }
      dst[3 * x] = uchar(qRed(c));
      dst[3 * x + 1] = uchar(qGreen(c));
      dst[3 * x + 2] = uchar(qBlue(c));
    }
  }
  return out;
}

}  // namespace shaped
