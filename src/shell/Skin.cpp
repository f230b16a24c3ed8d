#include "shell/Skin.h"

#include <QEvent>
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <climits>
#include <optional>

#include "platform/RegionFromBitmap.h"
#include "widgets/Controls.h"

namespace tiravel {

QRegion ShapeOfBitmap(Picture* background) {
  std::vector<PixelRun> runs;
  std::optional<uint32_t> transparent;
  bool packed = true;
  // Strip by strip when the bitmap waits in its file: its pixels are never all in memory at once.
  const bool read = background->VisitRows(0, INT_MAX, [&](const QImage& strip, int top) {
    if (strip.depth() != 24) {
      packed = false;
      return;
    }
    if (!transparent) transparent = FirstPixel24(strip.constBits());
    const std::vector<PixelRun> part =
        RegionFromRows24(strip.width(), strip.height(), strip.constBits(), strip.bytesPerLine(), *transparent, top);
    runs.insert(runs.end(), part.begin(), part.end());
  });
  if (!read) return {};
  if (!packed) {
    const QImage& bitmap = background->Pixels();
    const QImage rgb32 = bitmap.convertToFormat(QImage::Format_RGB32);
    const auto* pixels = reinterpret_cast<const uint32_t*>(rgb32.constBits());
    runs = RegionFromBitmap(rgb32.width(), rgb32.height(), pixels, static_cast<int>(rgb32.bytesPerLine() / 4));
  }
  QVector<QRect> rects;
  rects.reserve(static_cast<qsizetype>(runs.size()));
  for (const PixelRun& run : runs) rects.append(QRect(run.left, run.top, run.right - run.left, 1));
  QRegion shape;
  shape.setRects(rects.constData(), static_cast<int>(rects.size()));
  return shape;
}

namespace {

void SetShape(QWidget* window, const QRegion& shape) {
  if (shape.isEmpty()) {
    window->clearMask();
  } else {
    window->setMask(shape);
  }
}

// Shapes its window at the window's first show, which comes before the window is mapped.
class ShapeAtFirstShow : public QObject {
 public:
  ShapeAtFirstShow(QWidget* window, Picture* background) : QObject(window), window_(window), background_(background) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    window_->removeEventFilter(this);
    if (window_->mask().isEmpty() && background_) SetShape(window_, ShapeOfBitmap(background_));
    deleteLater();
    return false;
  }

 private:
  QWidget* window_;
  QPointer<Picture> background_;
};

}  // namespace

void ApplySkin(QWidget* window, Picture* background) {
  window->setWindowFlag(Qt::FramelessWindowHint, true);
  const QSize size = background->PictureSize();
  window->setFixedSize(size);
  background->setGeometry(0, 0, size.width(), size.height());
  window->clearMask();
  if (window->isVisible()) {
    SetShape(window, ShapeOfBitmap(background));
  } else {
    new ShapeAtFirstShow(window, background);
  }
}

void ReassertTopMost(QWidget* window) {
  if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
    // Setting the flag hides a shown window; it comes back without taking the focus. Later shows
    // activate it as any other window's do.
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown) {
      window->setAttribute(Qt::WA_ShowWithoutActivating, true);
      window->show();
      window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
  }
  if (window->isVisible()) window->raise();
}

QColor SkinColour(const Picture* background, int x, int y) { return ColourFromRef(background->PixelColourRef(x, y)); }

QPoint MoveByDrag(QWidget* window, DragState& state, int x, int y) {
  int dx = 0;
  int dy = 0;
  if (!state.Release(x, y, dx, dy)) return {};
  window->move(window->pos() + QPoint(dx, dy));
  return {dx, dy};
}

void DragState::Press(int x, int y) {
  if (!ready) return;
  pressX = x;
  pressY = y;
  ready = false;
}

bool DragState::Release(int x, int y, int& dx, int& dy) {
  const bool pending = !ready;
  if (pending) {
    dx = x - pressX;
    dy = y - pressY;
  }
  ready = true;
  return pending;
}

}  // namespace tiravel
