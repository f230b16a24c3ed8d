// Skinned windows: borderless, sized and shaped by the background bitmap, dragged by it.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRegion>

class QWidget;

namespace tiravel {

class Picture;

// The window shape of a bitmap, built from all runs at once; empty when nothing is drawn.
QRegion ShapeOfBitmap(Picture* background);

// Borderless; client area := bitmap size (the background fills it); shape from the bitmap. The
// shape is taken when the window is first shown, unless the window has been given a shape of its
// own by then: it needs every pixel of the bitmap, which a window never opened need not read.
void ApplySkin(QWidget* window, Picture* background);

// Puts the window into the top-most band without moving, resizing or activating it.
void ReassertTopMost(QWidget* window);

// The colour of the background bitmap's skin pixel.
QColor SkinColour(const Picture* background, int x, int y);

// Drag by the background picture: the window jumps on release by the distance between press and release.
struct DragState {
  bool ready = true;
  int pressX = 0;
  int pressY = 0;

  void Reset() { *this = DragState{}; }
  void Press(int x, int y);
  // True when a press was pending, with the distance to move by in dx, dy; the state is ready after.
  bool Release(int x, int y, int& dx, int& dy);
};

// Completes a drag on release: moves the window by the distance from the pending press, if any,
// and returns that distance.
QPoint MoveByDrag(QWidget* window, DragState& state, int x, int y);

}  // namespace tiravel
