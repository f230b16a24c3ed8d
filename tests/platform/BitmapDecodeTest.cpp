// Bitmap decoding: the direct path for uncompressed 24-bit files against Qt's own BMP reader.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "platform/AssetLoad.h"

using namespace tiravel;

namespace {

void PutLe(QByteArray& out, qsizetype at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit uncompressed bitmap of `pixels` (RGB32), bottom-up unless `topDown`, with `gap`
// bytes between the headers and the pixel rows and an info header of `infoSize` bytes.
QByteArray Bitmap24(const QImage& pixels, bool topDown, int gap = 0, int infoSize = 40) {
  const int w = pixels.width(), h = pixels.height();
  const int stride = (w * 3 + 3) & ~3;
  const int offset = 14 + infoSize + gap;
  QByteArray out(offset + stride * h, '\0');
  out[0] = 'B';
  out[1] = 'M';
  PutLe(out, 2, static_cast<uint32_t>(out.size()), 4);
  PutLe(out, 10, static_cast<uint32_t>(offset), 4);
  PutLe(out, 14, static_cast<uint32_t>(infoSize), 4);
  PutLe(out, 18, static_cast<uint32_t>(w), 4);
  PutLe(out, 22, static_cast<uint32_t>(topDown ? -h : h), 4);
  PutLe(out, 26, 1, 2);
  PutLe(out, 28, 24, 2);
  for (int y = 0; y < h; ++y) {
    const int row = topDown ? y : h - 1 - y;
    for (int x = 0; x < w; ++x) {
      const QRgb c = pixels.pixel(x, y);
      const qsizetype at = offset + qsizetype(row) * stride + x * 3;
      out[at] = static_cast<char>(qBlue(c));
      out[at + 1] = static_cast<char>(qGreen(c));
      out[at + 2] = static_cast<char>(qRed(c));
    }
  }
  return out;
}

QImage RandomPicture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  QRandomGenerator random(static_cast<quint32>(w * 1000 + h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, 0xFF000000u | (random.generate() & 0xFFFFFF));
  return image;
}

QImage QtReader(const QByteArray& data) {
  QImage image;
  if (!image.loadFromData(data, "BMP")) return {};
  return image.convertToFormat(QImage::Format_BGR888);
}

}  // namespace

TEST(DecodeBitmap, Uncompressed24BitEveryRowPaddingAndOrientation) {
  struct Case {
    int w, h;
    bool topDown;
    int gap, infoSize;
  };
  // Widths 1..5 cover every row padding (0 to 3 bytes); the last pixel of the last row ends the file.
  const Case cases[] = {{1, 1, false, 0, 40},    {2, 3, false, 0, 40},   {3, 2, true, 0, 40},
                        {4, 4, false, 0, 40},    {5, 3, true, 0, 40},    {7, 5, false, 6, 40},
                        {64, 33, false, 0, 124}, {33, 17, true, 0, 108}, {300, 2, false, 0, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.topDown ? " top-down" : " bottom-up") << " gap " << c.gap
                                    << " header " << c.infoSize);
    const QImage expected = RandomPicture(c.w, c.h);
    const QByteArray file = Bitmap24(expected, c.topDown, c.gap, c.infoSize);
    const QImage decoded = DecodeBitmap(file);
    ASSERT_EQ(decoded.format(), QImage::Format_BGR888);
    EXPECT_EQ(decoded, expected.convertToFormat(QImage::Format_BGR888));
    EXPECT_EQ(decoded, QtReader(file));
  }
}

TEST(DecodeBitmap, ShippedPicturesDecodeAsQtReadsThem) {
  const QDir folder(QString::fromUtf8(TIRAVEL_BUILD_ASSETS));
  const QStringList names = folder.entryList({QStringLiteral("*.bmp")}, QDir::Files);
  ASSERT_GE(names.size(), 20);
  for (const QString& name : names) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray data = file.readAll();
    const QImage decoded = DecodeBitmap(data);
    ASSERT_FALSE(decoded.isNull()) << name.toStdString();
    EXPECT_EQ(decoded, QtReader(data)) << name.toStdString();
  }
}

TEST(DecodeBitmap, OtherFormsGoThroughQtAndDamagedFilesAreRefused) {
  // A palette bitmap is not the direct path's form: Qt's reader decodes it.
  QImage indexed = RandomPicture(9, 4).convertToFormat(QImage::Format_Indexed8);
  QByteArray palette;
  QBuffer buffer(&palette);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  ASSERT_TRUE(indexed.save(&buffer, "BMP"));
  EXPECT_EQ(DecodeBitmap(palette), indexed.convertToFormat(QImage::Format_BGR888));

  const QByteArray good = Bitmap24(RandomPicture(6, 5), false);
  EXPECT_TRUE(DecodeBitmap(QByteArray("BM not really a bitmap")).isNull());
  EXPECT_TRUE(DecodeBitmap(QByteArray()).isNull());
  EXPECT_TRUE(DecodeBitmap(good.left(14 + 40)).isNull());  // headers without any pixels
  QByteArray noMagic = good;
  noMagic[0] = 'X';
  EXPECT_TRUE(DecodeBitmap(noMagic).isNull());
  // A header promising more pixels than 256 MiB holds is refused, not allocated.
  QByteArray huge = good;
  PutLe(huge, 18, 100000, 4);
  PutLe(huge, 22, 100000, 4);
  EXPECT_TRUE(DecodeBitmap(huge).isNull());
  // Rows cut short are refused (Qt's reader would fill the missing rows with whatever memory held).
  EXPECT_TRUE(DecodeBitmap(good.left(good.size() - 1)).isNull());
}
