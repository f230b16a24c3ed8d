// The look shared by every picture: night-sky blues, gold, an ivory skin, and the drawing
// pieces (sky, stars, moons, waves, gold lettering) the windows are composed of.
#pragma once

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>

class QPainter;

namespace theme {

// Cut-away colour of every shaped picture; nothing inside a figure comes near it.
inline const QColor key{255, 0, 255};
// Flat light colour behind the program's labels, edits and panels.
inline const QColor skin{250, 246, 234};

inline const QColor nightDeep{7, 11, 34};
inline const QColor night{14, 23, 62};
inline const QColor nightLight{36, 56, 118};
inline const QColor outline{4, 6, 20};
inline const QColor gold{221, 178, 88};
inline const QColor goldLight{255, 233, 168};
inline const QColor goldDark{132, 92, 34};
inline const QColor silver{196, 212, 242};
inline const QColor rose{236, 146, 132};
inline const QColor ink{20, 30, 72};

QFont serif(qreal pixelSize, bool bold = false, bool italic = false);
QFont sans(qreal pixelSize, bool bold = false);
// Empty when the wanted families are available, else a warning for the build log.
QString missingFonts();

// Small deterministic generator, so every build paints the same stars.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  double next();  // [0, 1)
  double range(double low, double high) { return low + (high - low) * next(); }

 private:
  std::uint32_t state_;
};

// Night-sky gradient over `area`, brighter around `glow`.
void fillSky(QPainter& p, const QRectF& area, QPointF glow, qreal glowRadius);
// Stars scattered inside `area`, at least `margin` from its edge and none within the
// rectangles of `keepClear`.
void drawStars(QPainter& p, const QPainterPath& area, qreal margin, int count, std::uint32_t seed,
               const QList<QRectF>& keepClear = {}, qreal scale = 1.0);
void drawSparkle(QPainter& p, QPointF centre, qreal radius, const QColor& colour);
// A waxing crescent of radius `radius`; `tiltDegrees` turns its horns.
void drawCrescent(QPainter& p, QPointF centre, qreal radius, qreal tiltDegrees, bool glow = true);
// The moon at `phase` of its cycle: 0 new, 0.5 full, towards 1 new again.
void drawMoonPhase(QPainter& p, QPointF centre, qreal radius, double phase);
// Three thin cycles of different periods across `band`, as on a biorhythm chart.
// `periods` scales how many cycles each wave runs across the band.
void drawWaves(QPainter& p, const QRectF& band, qreal width, int alpha = 255, double periods = 1.0);

QLinearGradient goldGradient(QPointF from, QPointF to, bool dim = false);
// Layered hard-edged frame along a silhouette: dark rim, gold band, dark inner line.
void drawRim(QPainter& p, const QPainterPath& silhouette, qreal goldWidth = 5);
// A thin double gold line around a rectangle (a frame around the skin areas).
void drawGoldBorder(QPainter& p, const QRectF& rect, qreal radius);

// Text outline placed in `box`; vertically centred on its capital letters.
QPainterPath textPath(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment align);
// Gold lettering with a soft shadow; `dim` gives the quieter look.
void drawGoldText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
                  Qt::Alignment align = Qt::AlignCenter, bool dim = false);

}  // namespace theme
