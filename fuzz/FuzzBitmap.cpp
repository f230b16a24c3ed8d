// Decodes arbitrary bytes as a bitmap file and takes a window's shape from the picture, as a
// skinned window does. An uncompressed 24-bit bitmap is the file's own rows: decoded exactly when
// its rows are all there, refused when they are cut short. Any picture comes as BGR888, and its
// shape is the same whether taken from those pixels or from their 32-bit form.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/AssetLoad.h"
#include "platform/RegionFromBitmap.h"

namespace {

uint32_t Le32(const uint8_t* at) { return at[0] | at[1] << 8 | at[2] << 16 | uint32_t(at[3]) << 24; }
uint16_t Le16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

// Where an uncompressed 24-bit bitmap says its rows are.
struct Rows {
  int64_t width;
  int64_t height;  // negative: top-down
  int64_t pixelsAt;
  int64_t headersEnd;
};

// The layout when the bytes carry a Windows bitmap header (BITMAPINFOHEADER or one of its longer
// successors) for uncompressed 24-bit pixels of a positive width and some height.
bool Uncompressed24(const uint8_t* data, size_t size, Rows& rows) {
  if (size < 14 + 40 || data[0] != 'B' || data[1] != 'M') return false;
  const uint32_t infoSize = Le32(data + 14);
  if (infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124) return false;
  if (Le16(data + 26) != 1 || Le16(data + 28) != 24 || Le32(data + 30) != 0) return false;
  rows.width = static_cast<int32_t>(Le32(data + 18));
  rows.height = static_cast<int32_t>(Le32(data + 22));
  rows.pixelsAt = Le32(data + 10);
  rows.headersEnd = 14 + int64_t(infoSize);
  return rows.width > 0 && rows.height != 0 && rows.height != INT32_MIN;
}

void CheckUncompressed24(const QImage& image, const uint8_t* data, size_t size, const Rows& rows) {
  const int64_t height = rows.height < 0 ? -rows.height : rows.height;
  const int64_t stride = (rows.width * 3 + 3) / 4 * 4;
  // The decoder's ceiling, Qt's own: more than 256 MiB of 32-bit pixels is no picture.
  const bool withinCeiling = rows.width * height <= (int64_t(256) << 20) / 4;
  const bool complete =
      withinCeiling && rows.pixelsAt >= rows.headersEnd && rows.pixelsAt + stride * height <= int64_t(size);
  if (image.isNull() == complete) std::abort();
  if (image.isNull()) return;
  if (image.width() != rows.width || image.height() != height) std::abort();
  for (int y = 0; y < image.height(); ++y) {
    const int64_t fileRow = rows.height > 0 ? height - 1 - y : y;
    const uint8_t* from = data + rows.pixelsAt + fileRow * stride;
    if (std::memcmp(image.constScanLine(y), from, static_cast<std::size_t>(rows.width * 3)) != 0) std::abort();
  }
}

void CheckRuns(const std::vector<tiravel::PixelRun>& runs, const QImage& image) {
  const tiravel::PixelRun* previous = nullptr;
  for (const tiravel::PixelRun& run : runs) {
    if (run.top < 0 || run.top >= image.height() || run.left < 0 || run.left >= run.right || run.right > image.width())
      std::abort();
    // Row by row, left to right, with at least one cut-away pixel between two runs of a row.
    if (previous && (run.top < previous->top || (run.top == previous->top && run.left <= previous->right)))
      std::abort();
    previous = &run;
  }
}

// The pixels a bitmap header claims, read either way Qt may read it: with the OS/2 header's 16-bit
// sizes (which Qt also assumes for a header size it does not know) or the Windows headers' 32-bit
// ones.
int64_t ClaimedPixels(const uint8_t* data, size_t size) {
  if (size < 14 + 8 || data[0] != 'B' || data[1] != 'M') return 0;
  int64_t pixels = int64_t(Le16(data + 18)) * Le16(data + 20);
  if (size >= 14 + 12) {
    const int64_t width = static_cast<int32_t>(Le32(data + 18));
    const int64_t height = static_cast<int32_t>(Le32(data + 22));
    pixels = std::max(pixels, (width < 0 ? -width : width) * (height < 0 ? -height : height));
  }
  return pixels;
}

// Qt's reader takes a picture in its other forms whatever the size of the file, up to its own
// allocation limit: a damaged file of a few dozen bytes can claim millions of pixels, which Qt
// fills in and the checks below go through, hundreds of milliseconds a file. Such files are left
// out, so that the fuzzer's time goes to the headers and the decoding rather than to filling.
constexpr int64_t kMostPixelsForQt = int64_t(1) << 16;

// Qt's reader reports every oddity of a damaged file on standard error; at thousands of files a
// second that is most of the work, and none of it is the decoder's verdict.
void DropMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QtMessageHandler previous = qInstallMessageHandler(DropMessages);
  (void)previous;
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Rows rows{};
  const bool uncompressed24 = Uncompressed24(data, size, rows);
  if (!uncompressed24 && ClaimedPixels(data, size) > kMostPixelsForQt) return 0;
  const QImage image = tiravel::DecodeBitmap(bytes);
  if (uncompressed24) CheckUncompressed24(image, data, size, rows);
  if (image.isNull()) return 0;
  if (image.format() != QImage::Format_BGR888 || image.width() <= 0 || image.height() <= 0) std::abort();

  const std::vector<tiravel::PixelRun> runs =
      tiravel::RegionFromBitmap24(image.width(), image.height(), image.constBits(), image.bytesPerLine());
  CheckRuns(runs, image);
  const QImage rgb32 = image.convertToFormat(QImage::Format_RGB32);
  if (rgb32.isNull()) return 0;
  const auto* pixels = reinterpret_cast<const uint32_t*>(rgb32.constBits());
  if (tiravel::RegionFromBitmap(rgb32.width(), rgb32.height(), pixels, static_cast<int>(rgb32.bytesPerLine() / 4)) !=
      runs)
    std::abort();
  return 0;
}
