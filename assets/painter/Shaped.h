// Turning free artwork into a shaped window background: the silhouette is rasterised without
// anti-aliasing, every pixel outside it becomes the key colour and every pixel inside it is
// opaque artwork, so the window's outline has no fringe of near-key pixels.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QSize>

namespace shaped {

// Transparent artwork canvas of the given size.
QImage canvas(QSize size);

// Pieces that round the inner corners where the parts of a silhouette meet; unite them with
// the parts.
//
// Where two straight edges meet at `corner`: `along1` and `along2` are unit vectors along the
// edges, pointing away from the corner on the side left empty.
QPainterPath cornerFillet(QPointF corner, QPointF along1, QPointF along2, qreal radius);
// Where the circle (`centre`, `circleRadius`) crosses a straight edge through `onEdge`:
// `along` is a unit vector along the edge towards the crossing to be rounded, `outward` the
// unit normal of the edge pointing to the empty side.
QPainterPath circleEdgeFillet(QPointF centre, qreal circleRadius, QPointF onEdge, QPointF along, QPointF outward,
                              qreal radius);

// The silhouette as the window will see it: true where the pixel belongs to the figure.
QImage mask(QSize size, const QPainterPath& silhouette);

// Opaque 24-bit picture: artwork inside the silhouette (over `base` where it is not opaque),
// the key colour outside. Throws std::runtime_error when a figure pixel comes within
// `nearKey` of the key colour in every channel.
QImage compose(const QImage& art, const QPainterPath& silhouette, const QColor& base, int nearKey = 3);

// True when `c` is the key colour or within `tolerance` of it in every channel.
bool nearKey(QRgb c, int tolerance);

}  // namespace shaped
