#include "Shaped.h"

#include "Theme.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <cstdlib>
#include <stdexcept>

namespace shaped {

QImage canvas(QSize size)
{
    QImage art(size, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    return art;
}

QPainterPath filleted(const QPainterPath &silhouette, qreal radius)
{
    QPainterPathStroker stroker;
    stroker.setWidth(2 * radius);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath grown = silhouette.united(stroker.createStroke(silhouette)).simplified();
    return grown.subtracted(stroker.createStroke(grown)).simplified();
}

QPainterPath inset(const QPainterPath &silhouette, qreal distance)
{
    QPainterPathStroker stroker;
    stroker.setWidth(2 * distance);
    stroker.setJoinStyle(Qt::RoundJoin);
    return silhouette.subtracted(stroker.createStroke(silhouette)).simplified();
}

QImage mask(QSize size, const QPainterPath &silhouette)
{
    QImage m(size, QImage::Format_Grayscale8);
    m.fill(0);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(silhouette, QColor(255, 255, 255));
    return m;
}

bool nearKey(QRgb c, int tolerance)
{
    const QColor &k = theme::key;
    return std::abs(qRed(c) - k.red()) <= tolerance && std::abs(qGreen(c) - k.green()) <= tolerance &&
           std::abs(qBlue(c) - k.blue()) <= tolerance;
}

QImage compose(const QImage &art, const QPainterPath &silhouette, const QColor &base, int tolerance)
{
    const QImage inside = mask(art.size(), silhouette);
    const QImage pm = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(art.size(), QImage::Format_RGB888);
    const QRgb keyRgb = theme::key.rgb();
    for (int y = 0; y < out.height(); ++y) {
        const uchar *m = inside.constScanLine(y);
        const auto *src = reinterpret_cast<const QRgb *>(pm.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x) {
            QRgb c = keyRgb;
            if (m[x]) {
                const QRgb a = src[x];
                const int rest = 255 - qAlpha(a);
                c = qRgb(qRed(a) + (base.red() * rest + 127) / 255, qGreen(a) + (base.green() * rest + 127) / 255,
                         qBlue(a) + (base.blue() * rest + 127) / 255);
                if (nearKey(c, tolerance))
                    throw std::runtime_error("a figure pixel comes too near the key colour");
            }
            dst[3 * x] = uchar(qRed(c));
            dst[3 * x + 1] = uchar(qGreen(c));
            dst[3 * x + 2] = uchar(qBlue(c));
        }
    }
    return out;
}

}  // namespace shaped
