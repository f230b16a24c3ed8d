#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "biorhythm/StripPainter.h"
#include "platform/Fonts.h"

using namespace tiravel;

namespace {

const QColor kSkin(255, 236, 200);

QImage PaintStrip(int span, QColor background) {
  QImage image(643, 248, QImage::Format_ARGB32);
  image.fill(background);
  QPainter painter(&image);
  PaintWeekdayStrip(painter, LayoutWeekdayStrip(643, 248, {2024, 3, 13}, span), kSkin, LayoutFont(kSansFamily, 11));
  return image;
}

}  // namespace

TEST(StripPainter, BarIsTwoBlackColumnsDownToTheAxis) {
  const QImage image = PaintStrip(2, Qt::transparent);
  for (int y : {0, 50, 217}) {
    EXPECT_EQ(image.pixelColor(322, y), QColor(Qt::black)) << y;
    EXPECT_EQ(image.pixelColor(323, y), QColor(Qt::black)) << y;
    EXPECT_EQ(image.pixelColor(321, y).alpha(), 0) << y;
    EXPECT_EQ(image.pixelColor(324, y).alpha(), 0) << y;
  }
  EXPECT_EQ(image.pixelColor(322, 218).alpha(), 0);
}

// Texts stand on opaque cells of the brush colour: over the bar they hide part of it, and
// elsewhere the surface stays as it was (transparent on the overlay).
TEST(StripPainter, TextCellsAreOpaqueAndCoverTheBar) {
  const QImage image = PaintStrip(2, Qt::transparent);
  int skinOnBar = 0;
  for (int y = 98; y < 111; ++y) skinOnBar += image.pixelColor(322, y) == kSkin;
  EXPECT_GT(skinOnBar, 0) << "the chosen day's number cell covers the bar";

  const QRect leftmostCell(14, 98, 10, 10);
  int opaque = 0, dark = 0;
  for (int y = leftmostCell.top(); y <= leftmostCell.bottom(); ++y) {
    for (int x = leftmostCell.left(); x <= leftmostCell.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      opaque += c.alpha() == 255;
      dark += c.alpha() == 255 && c.lightness() < 100;
    }
  }
  EXPECT_EQ(opaque, leftmostCell.width() * leftmostCell.height());
  EXPECT_GT(dark, 0) << "black glyphs";
  EXPECT_EQ(image.pixelColor(100, 60).alpha(), 0);
  EXPECT_EQ(image.pixelColor(100, 200).alpha(), 0);
}

TEST(StripPainter, EveryDayOfTheSpanIsDrawnAtItsColumn) {
  for (int span : {2, 12, 16}) {
    const QImage image = PaintStrip(span, Qt::transparent);
    const StripLayout layout = LayoutWeekdayStrip(643, 248, {2024, 3, 13}, span);
    for (const StripText& t : layout.texts) {
      // The cell starts exactly at the text's corner.
      EXPECT_EQ(image.pixelColor(t.left, t.top).alpha(), 255) << span << ' ' << t.left;
      EXPECT_EQ(image.pixelColor(t.left - 1, t.top + 1).alpha(), 0) << span << ' ' << t.left;
      EXPECT_EQ(image.pixelColor(t.left, t.top - 1).alpha(), 0) << span << ' ' << t.left;
    }
  }
}
