// Workspace: a night-sky frame around the ivory page area, the moon's phases down its left
// side, the three cycles along its foot, and a tongue on the right that carries the tabs.
#include <QPainter>
#include <cmath>
#include <numbers>

#include "Layout.h"
#include "Pictures.h"
#include "Shaped.h"
#include "Theme.h"

namespace pictures {

namespace {

void drawTitle(QPainter& p, qreal centreX, qreal centreY) {
  theme::drawGoldText(p, QStringLiteral("Тиравель"), theme::serif(25, true, true),
                      QRectF(centreX - 100, centreY - 14, 200, 28));
  p.save();
  for (int side : {-1, 1}) {
    const qreal from = centreX + side * 72;
    const qreal to = centreX + side * 300;
    QLinearGradient fade(QPointF(from, 0), QPointF(to, 0));
    fade.setColorAt(0, theme::gold);
    fade.setColorAt(1, QColor(221, 178, 88, 0));
    p.setPen(QPen(QBrush(fade), 1.3));
    p.drawLine(QPointF(from, centreY), QPointF(to, centreY));
    // A small diamond where each line starts.
    QPainterPath diamond;
    const QPointF d(from - side * 6, centreY);
    diamond.moveTo(d + QPointF(0, -4));
    diamond.lineTo(d + QPointF(4, 0));
    diamond.lineTo(d + QPointF(0, 4));
    diamond.lineTo(d + QPointF(-4, 0));
    diamond.closeSubpath();
    p.fillPath(diamond, theme::gold);
  }
  p.restore();
}

enum class TabLook { Current, Other };

void drawTabBody(QPainter& p, const QRectF& body, TabLook look) {
  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  if (look == TabLook::Current) {
    fill.setColorAt(0, theme::goldLight);
    fill.setColorAt(0.55, theme::gold);
    fill.setColorAt(1, QColor(176, 124, 48));
    p.setPen(QPen(QColor(92, 58, 16), 1.4));
  } else {
    fill.setColorAt(0, QColor(40, 54, 104));
    fill.setColorAt(1, QColor(16, 22, 56));
    p.setPen(QPen(QColor(221, 178, 88, 130), 1.4));
  }
  p.setBrush(fill);
  p.drawRoundedRect(body, 12, 12);
  if (look == TabLook::Current) {
    // A soft highlight across the upper half.
    QLinearGradient shine(body.topLeft(), QPointF(body.left(), body.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(body.adjusted(2, 2, -2, -body.height() / 2), 10, 10);
  }
}

QColor tabInk(TabLook look, int alpha = 255) {
  QColor c = look == TabLook::Current ? theme::ink : QColor(150, 156, 180);
  c.setAlpha(alpha);
  return c;
}

void drawCyclesSign(QPainter& p, const QRectF& area, TabLook look) {
  const bool current = look == TabLook::Current;
  p.setPen(QPen(tabInk(look, 140), 1.0));
  p.drawLine(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
  const QColor colours[] = {current ? QColor(150, 20, 30) : QColor(200, 150, 150),
                            current ? QColor(10, 100, 50) : QColor(150, 190, 160),
                            current ? theme::ink : QColor(160, 170, 210)};
  const double periods[] = {0.9, 1.2, 1.5};
  for (int w = 0; w < 3; ++w) {
    QPainterPath path;
    for (int i = 0; i <= 60; ++i) {
      const double t = i / 60.0;
      const QPointF pt(
          area.left() + t * area.width(),
          area.center().y() - area.height() / 2 * std::sin(2 * std::numbers::pi * periods[w] * t + w * 0.9));
      i ? path.lineTo(pt) : path.moveTo(pt);
    }
    p.setPen(QPen(colours[w], 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
}

void drawBookSign(QPainter& p, QPointF c, qreal w, qreal h, TabLook look) {
  const bool current = look == TabLook::Current;
  const QColor page = current ? theme::skin : QColor(70, 84, 130);
  const QColor edge = tabInk(look);
  for (int side : {-1, 1}) {
    QPainterPath leaf;
    leaf.moveTo(c.x(), c.y() - h / 2 + 4);
    leaf.quadTo(c.x() + side * w / 4, c.y() - h / 2 - 2, c.x() + side * w / 2, c.y() - h / 2 + 2);
    leaf.lineTo(c.x() + side * w / 2, c.y() + h / 2 - 2);
    leaf.quadTo(c.x() + side * w / 4, c.y() + h / 2 - 6, c.x(), c.y() + h / 2);
    leaf.closeSubpath();
    p.setBrush(page);
    p.setPen(QPen(edge, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(leaf);
    p.setPen(QPen(tabInk(look, 110), 1.0));
    for (int line = 0; line < 4; ++line) {
      const qreal y = c.y() - h / 2 + 9 + line * (h - 16) / 4;
      p.drawLine(QPointF(c.x() + side * 4, y + 1), QPointF(c.x() + side * (w / 2 - 4), y - 1));
    }
  }
  // A gold bookmark ribbon hanging from the spine.
  QPainterPath ribbon;
  ribbon.moveTo(c.x() - 2.5, c.y() + h / 2 - 2);
  ribbon.lineTo(c.x() + 2.5, c.y() + h / 2 - 2);
  ribbon.lineTo(c.x() + 2.5, c.y() + h / 2 + 7);
  ribbon.lineTo(c.x(), c.y() + h / 2 + 4.5);
  ribbon.lineTo(c.x() - 2.5, c.y() + h / 2 + 7);
  ribbon.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(current ? QColor(150, 20, 30) : QColor(180, 150, 110));
  p.drawPath(ribbon);
}

void drawRingsSign(QPainter& p, QPointF c, qreal r, TabLook look) {
  const bool current = look == TabLook::Current;
  const QColor a = current ? theme::ink : QColor(190, 170, 130);
  const QColor b = current ? QColor(150, 20, 30) : QColor(160, 166, 196);
  const QPointF left = c + QPointF(-r * 0.55, 3);
  const QPointF right = c + QPointF(r * 0.55, 3);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(a, 3.2));
  p.drawEllipse(left, r, r);
  p.setPen(QPen(b, 3.2));
  p.drawEllipse(right, r, r);
  // Re-draw a piece of the first ring over the second, so the two interlock.
  p.setPen(QPen(a, 3.2, Qt::SolidLine, Qt::FlatCap));
  p.drawArc(QRectF(left.x() - r, left.y() - r, 2 * r, 2 * r), -50 * 16, 40 * 16);
  // A small heart above the rings.
  QPainterPath heart;
  const QPointF h = c + QPointF(0, -r - 5);
  heart.moveTo(h + QPointF(0, 5));
  heart.cubicTo(h + QPointF(-8, -1), h + QPointF(-4, -7), h + QPointF(0, -3));
  heart.cubicTo(h + QPointF(4, -7), h + QPointF(8, -1), h + QPointF(0, 5));
  p.setPen(Qt::NoPen);
  p.setBrush(current ? QColor(190, 30, 50) : QColor(200, 150, 150));
  p.drawPath(heart);
}

QImage tabPicture(const QImage& background, const QRect& place, int tab, TabLook look) {
  QImage pic = cutOut(background, place);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF body = QRectF(0, 0, place.width(), place.height()).adjusted(3.5, 3.5, -3.5, -3.5);
  drawTabBody(p, body, look);
  const QPointF c = body.center();
  switch (tab) {
    case 0:
      drawCyclesSign(p, QRectF(body.left() + 10, c.y() - 12, body.width() - 20, 24), look);
      break;
    case 1:
      drawBookSign(p, c + QPointF(0, -2), 46, 34, look);
      break;
    default:
      drawRingsSign(p, c + QPointF(0, 5), 15, look);
      break;
  }
  p.end();
  return pic;
}

QImage todayButton(bool pressed) {
  const QSize size = qt(layout::workspace::biorhythms::todayButton).size();
  QImage pic(size, QImage::Format_ARGB32_Premultiplied);
  pic.fill(theme::skin);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF body = QRectF(0, 0, size.width(), size.height()).adjusted(1.5, 1.5, -1.5, -1.5);
  if (!pressed) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 50, 30, 70));
    p.drawRoundedRect(body.translated(1, 1.2), 9, 9);
  }
  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  fill.setColorAt(0, pressed ? theme::nightDeep : QColor(56, 80, 150));
  fill.setColorAt(1, pressed ? QColor(30, 46, 100) : theme::night);
  p.setBrush(fill);
  p.setPen(QPen(QBrush(theme::goldGradient(body.topLeft(), body.bottomRight())), 1.6));
  p.drawRoundedRect(body.adjusted(0, 0, pressed ? 0 : -1, pressed ? 0 : -1), 9, 9);
  const QPointF shift = pressed ? QPointF(1, 1) : QPointF(0, 0);
  theme::drawSparkle(p, QPointF(20, 16.5) + shift, 6.5, theme::goldLight);
  theme::drawGoldText(p, QStringLiteral("Сегодня"), theme::sans(18, true),
                      QRectF(28, 0, size.width() - 36, size.height() - 1).translated(shift));
  p.end();
  return pic;
}

}  // namespace

void paintWorkspace(Outputs& out) {
  using namespace layout::workspace;
  const QSize size = qt(layout::workspace::size);
  const QRect panels = qt(layout::workspace::panels);
  QPainterPath body;
  body.addRoundedRect(QRectF(6, 6, 842, 666), 30, 30);
  QPainterPath tongue;
  tongue.addRoundedRect(QRectF(800, 62, 140, 258), 26, 26);
  const QPainterPath silhouette =
      body.united(tongue)
          .united(shaped::cornerFillet(QPointF(848, 62), QPointF(1, 0), QPointF(0, -1), 16))
          .united(shaped::cornerFillet(QPointF(848, 320), QPointF(1, 0), QPointF(0, 1), 16));

  QImage art = shaped::canvas(size);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  theme::fillSky(p, QRectF(0, 0, size.width(), size.height()), QPointF(880, 190), 160);

  const QRectF page = QRectF(panels).adjusted(-3, -3, 3, 3);
  theme::drawStars(p, silhouette, 14, 260, 988, {page.adjusted(-10, -10, 10, 10), QRectF(12, 70, 54, 560)});

  // Phases of the moon, new to full and back, down the left margin.
  constexpr int phases = 9;
  for (int i = 0; i < phases; ++i) {
    const qreal y = page.top() + 34 + i * (page.height() - 68) / (phases - 1);
    theme::drawMoonPhase(p, QPointF(36, y), 13, 0.06 + 0.88 * i / (phases - 1));
  }

  drawTitle(p, page.center().x(), 27);
  theme::drawWaves(p, QRectF(page.left() + 20, 652, page.width() - 40, 9), 1.3, 210);

  p.fillRect(page, theme::skin);
  theme::drawGoldBorder(p, page, 3);
  theme::drawRim(p, silhouette, 4.5);
  p.end();

  const QImage background = shaped::compose(art, silhouette, theme::night);
  out.append({QStringLiteral("Биоритмы_1.bmp"), background});
  for (int tab = 0; tab < 3; ++tab) {
    const QString stem = QStringLiteral("закладка_%1_").arg(tab + 1);
    out.append({stem + QStringLiteral("1.bmp"), tabPicture(background, qt(tabs[tab]), tab, TabLook::Current)});
    out.append({stem + QStringLiteral("2.bmp"), tabPicture(background, qt(tabs[tab]), tab, TabLook::Other)});
  }
  out.append({QStringLiteral("batton_1.bmp"), todayButton(false)});
  out.append({QStringLiteral("batton_2.bmp"), todayButton(true)});
}

}  // namespace pictures
