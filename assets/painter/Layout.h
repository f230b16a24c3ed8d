// The places and sizes the program and the pictures share, in the Qt types the painters use.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/Layout.h"

namespace layout {

constexpr QSize qt(Size size) { return {size.width, size.height}; }
constexpr QPoint qt(Point point) { return {point.x, point.y}; }
constexpr QRect qt(Rect rect) { return {rect.left, rect.top, rect.width, rect.height}; }

}  // namespace layout
