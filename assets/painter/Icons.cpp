// Icons: round gold-rimmed night buttons with a sign each (close, minimise, the book of a
// name, numbers, yin and yang), and the program's own icon for the desktop.
#include <QPainter>
#include <functional>

#include "Layout.h"
#include "Pictures.h"
#include "Theme.h"

namespace pictures {

namespace {

const QPointF kCentre(16, 16);
constexpr qreal kRadius = 15;

QImage iconCanvas(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

void drawButton(QPainter& p) {
  p.setPen(QPen(QColor(20, 14, 4, 200), 1.0));
  p.setBrush(QBrush(theme::goldGradient(QPointF(4, 2), QPointF(28, 30))));
  p.drawEllipse(kCentre, kRadius, kRadius);
  QRadialGradient face(kCentre + QPointF(-3, -4), 15);
  face.setColorAt(0, QColor(62, 88, 160));
  face.setColorAt(1, theme::nightDeep);
  p.setPen(QPen(QColor(90, 60, 20, 220), 0.8));
  p.setBrush(face);
  p.drawEllipse(kCentre, kRadius - 2.6, kRadius - 2.6);
}

QImage roundIcon(const std::function<void(QPainter&)>& sign) {
  QImage image = iconCanvas(layout::iconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  drawButton(p);
  sign(p);
  p.end();
  return image;
}

QPen signPen(qreal width) { return QPen(theme::goldLight, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void closeSign(QPainter& p) {
  p.setPen(signPen(2.6));
  const qreal d = 5;
  p.drawLine(kCentre + QPointF(-d, -d), kCentre + QPointF(d, d));
  p.drawLine(kCentre + QPointF(-d, d), kCentre + QPointF(d, -d));
}

void minimiseSign(QPainter& p) {
  p.setPen(signPen(2.8));
  p.drawLine(kCentre + QPointF(-6, 2.5), kCentre + QPointF(6, 2.5));
}

void bookSign(QPainter& p) {
  for (int side : {-1, 1}) {
    QPainterPath leaf;
    leaf.moveTo(16, 11);
    leaf.quadTo(16 + side * 4, 8.6, 16 + side * 8.5, 9.6);
    leaf.lineTo(16 + side * 8.5, 21);
    leaf.quadTo(16 + side * 4, 20, 16, 22.5);
    leaf.closeSubpath();
    p.setPen(QPen(theme::gold, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(theme::skin);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(20, 30, 72, 170), 0.8));
    for (int line = 0; line < 3; ++line) {
      const qreal y = 13 + line * 2.7;
      p.drawLine(QPointF(16 + side * 2, y + 0.4), QPointF(16 + side * 6.8, y - 0.4));
    }
  }
}

void numbersSign(QPainter& p) {
  QFont f = theme::sans(11, true);
  theme::drawGoldText(p, QStringLiteral("1 2"), f, QRectF(0, 6.5, 32, 9));
  theme::drawGoldText(p, QStringLiteral("3"), f, QRectF(0, 16, 32, 9));
}

QImage yinYang() {
  QImage image = iconCanvas(layout::iconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 14, 4, 200), 1.0));
  p.setBrush(QBrush(theme::goldGradient(QPointF(4, 2), QPointF(28, 30))));
  p.drawEllipse(kCentre, kRadius, kRadius);

  const qreal r = kRadius - 2.4;
  const QRectF disc(kCentre.x() - r, kCentre.y() - r, 2 * r, 2 * r);
  p.setPen(Qt::NoPen);
  p.setBrush(theme::skin);
  p.drawEllipse(disc);
  QPainterPath dark;
  dark.moveTo(kCentre.x(), kCentre.y() - r);
  dark.arcTo(disc, 90, 180);                                                  // the left half
  dark.arcTo(QRectF(kCentre.x() - r / 2, kCentre.y(), r, r), 270, 180);       // bulges right
  dark.arcTo(QRectF(kCentre.x() - r / 2, kCentre.y() - r, r, r), 270, -180);  // gives way left
  dark.closeSubpath();
  p.setBrush(theme::night);
  p.drawPath(dark);
  p.drawEllipse(QPointF(kCentre.x(), kCentre.y() - r / 2), r / 7, r / 7);
  p.setBrush(theme::skin);
  p.drawEllipse(QPointF(kCentre.x(), kCentre.y() + r / 2), r / 7, r / 7);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(90, 60, 20, 220), 0.8));
  p.drawEllipse(disc);
  p.end();
  return image;
}

}  // namespace

void paintIcons(Outputs& out) {
  out.append({QStringLiteral("siAlo2.ico"), roundIcon(closeSign), Output::Icon});
  out.append({QStringLiteral("siAlo3.ico"), roundIcon(minimiseSign), Output::Icon});
  out.append({QStringLiteral("word.ico"), roundIcon(bookSign), Output::Icon});
  out.append({QStringLiteral("my icons.ico"), roundIcon(numbersSign), Output::Icon});
  out.append({QStringLiteral("yin.ico"), yinYang(), Output::Icon});
}

QImage appIcon(int size) {
  QImage image = iconCanvas(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 256.0, size / 256.0);
  const bool small = size <= 48;
  const QPointF c(128, 128);

  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(theme::goldGradient(QPointF(30, 10), QPointF(226, 246))));
  p.drawEllipse(c, 124, 124);
  QPainterPath face;
  face.addEllipse(c, small ? 108 : 112, small ? 108 : 112);
  p.save();
  p.setClipPath(face);
  theme::fillSky(p, QRectF(0, 0, 256, 256), QPointF(110, 110), 160);
  if (!small) {
    theme::drawStars(p, face, 10, 40, 256, {QRectF(40, 40, 130, 140)}, 2.0);
    theme::drawWaves(p, QRectF(44, 184, 168, 30), 5, 230);
  }
  p.restore();
  theme::drawCrescent(p, small ? QPointF(120, 128) : QPointF(118, 112), small ? 76 : 62, 200, !small);
  theme::drawSparkle(p, small ? QPointF(186, 88) : QPointF(178, 70), small ? 34 : 22, theme::goldLight);
  p.end();
  return image;
}

}  // namespace pictures
