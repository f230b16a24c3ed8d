#include "Pictures.h"

namespace pictures {

QImage cutOut(const QImage& background, const QRect& place) {
  return background.copy(place).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage opaque(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB888); }

}  // namespace pictures
