#include "platform/AssetLoad.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <vector>

#include "platform/AppError.h"
#include "platform/AssetPath.h"
#include "platform/FileReader.h"

namespace tiravel {

namespace {

uint32_t Le32(const uchar* at) { return at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24; }
uint16_t Le16(const uchar* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

// The same ceiling as Qt's image readers: a picture of more than 256 MiB is refused.
constexpr qint64 kMaxImageBytes = qint64(256) << 20;

// A picture's pixels in memory that is mapped in one step. Filling freshly allocated memory costs
// one page fault per 4 KiB page, and the skins are several megabytes: asking the kernel for the
// pages up front takes a fraction of that time. The rows keep the file's 4-byte stride.
struct PixelMemory {
  void* at;
  std::size_t size;
};

void ReleasePixelMemory(void* info) {
  const auto* memory = static_cast<PixelMemory*>(info);
  ::munmap(memory->at, memory->size);
  delete memory;
}

QImage PrefaultedImage(int width, int height, qint64 stride) {
  const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  void* at = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (at == MAP_FAILED) return QImage(width, height, QImage::Format_BGR888);
  return QImage(static_cast<uchar*>(at), width, height, static_cast<qsizetype>(stride), QImage::Format_BGR888,
                ReleasePixelMemory, new PixelMemory{at, size});
}

// Where an uncompressed 24-bit bitmap keeps its pixels.
struct Rows24 {
  int width;
  int rows;
  bool bottomUp;
  qint64 pixelsAt;
  qint64 stride;  // the file's: 4-byte aligned
};

// Reads the headers (the first bytes of a file of `fileSize` bytes). nullopt when they are not
// those of an uncompressed 24-bit bitmap (Qt's reader takes those); Rows24 with no rows when they
// are, but the file is damaged: its rows cut short, or too large.
std::optional<Rows24> Uncompressed24(const uchar* bytes, qint64 available, qint64 fileSize) {
  constexpr qint64 kFileHeader = 14;
  if (available < kFileHeader + 40) return std::nullopt;
  if (bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const uint32_t pixelsAt = Le32(bytes + 10);
  const uint32_t infoSize = Le32(bytes + kFileHeader);
  if (infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124) return std::nullopt;
  const auto width = static_cast<int32_t>(Le32(bytes + kFileHeader + 4));
  const auto height = static_cast<int32_t>(Le32(bytes + kFileHeader + 8));
  const uint16_t planes = Le16(bytes + kFileHeader + 12);
  const uint16_t depth = Le16(bytes + kFileHeader + 14);
  const uint32_t compression = Le32(bytes + kFileHeader + 16);
  if (planes != 1 || depth != 24 || compression != 0) return std::nullopt;
  if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
  constexpr Rows24 kDamaged{0, 0, false, 0, 0};
  const qint64 rows = height < 0 ? -qint64(height) : height;
  // Compared without multiplying by 4: the product of two 31-bit sizes times 4 would overflow.
  if (qint64(width) * rows > kMaxImageBytes / 4) return kDamaged;
  const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
  if (pixelsAt < kFileHeader + infoSize || qint64(pixelsAt) + stride * rows > fileSize) return kDamaged;
  return Rows24{width, static_cast<int>(rows), height > 0, pixelsAt, stride};
}

// Puts the rows of an image filled with a bottom-up file's pixel block in top-down order.
void OrderRows(QImage& image, const Rows24& layout) {
  if (!layout.bottomUp) return;
  std::vector<uchar> swap(static_cast<std::size_t>(layout.stride));
  for (int top = 0, bottom = layout.rows - 1; top < bottom; ++top, --bottom) {
    std::memcpy(swap.data(), image.scanLine(top), swap.size());
    std::memcpy(image.scanLine(top), image.scanLine(bottom), swap.size());
    std::memcpy(image.scanLine(bottom), swap.data(), swap.size());
  }
}

// nullopt when the bytes are not an uncompressed 24-bit bitmap; a null image when they are one
// but damaged.
std::optional<QImage> DecodeUncompressed24(const QByteArray& data) {
  const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
  const std::optional<Rows24> layout = Uncompressed24(bytes, data.size(), data.size());
  if (!layout) return std::nullopt;
  if (layout->rows == 0) return QImage();
  QImage image = PrefaultedImage(layout->width, layout->rows, layout->stride);
  if (image.isNull()) return QImage();
  std::memcpy(image.bits(), bytes + layout->pixelsAt, static_cast<std::size_t>(layout->stride * layout->rows));
  OrderRows(image, *layout);
  return image;
}

// A checked uncompressed 24-bit bitmap file, kept open: its pixels are read when first needed,
// read rather than mapped, so that a file changed since cannot fault the program (a short read
// gives no picture).
class DeferredFileBitmap : public DeferredBitmap {
 public:
  DeferredFileBitmap(std::unique_ptr<ReadableFile> file, const Rows24& layout)
      : file_(std::move(file)), layout_(layout) {}

  QSize Size() const override { return {layout_.width, layout_.rows}; }

  uint32_t PixelColourRef(int x, int y) const override {
    if (x < 0 || y < 0 || x >= layout_.width || y >= layout_.rows) return 0x00FFFFFF;
    const qint64 row = layout_.bottomUp ? layout_.rows - 1 - y : y;
    uchar bgr[3];
    try {
      const auto at = static_cast<std::size_t>(layout_.pixelsAt + row * layout_.stride + x * 3);
      if (file_->ReadInto(at, bgr, sizeof bgr) != sizeof bgr) return 0x00FFFFFF;
    } catch (const FileReadError&) {
      return 0x00FFFFFF;
    }
    return uint32_t(bgr[2]) | uint32_t(bgr[1]) << 8 | uint32_t(bgr[0]) << 16;
  }

  QImage DecodeRows(int top, int count) const override {
    if (top < 0 || count <= 0 || top + count > layout_.rows) return {};
    QImage strip(layout_.width, count, QImage::Format_BGR888);
    if (strip.isNull() || strip.bytesPerLine() != layout_.stride) return {};
    // The file's rows of the strip lie together, from the strip's last row up in a bottom-up file.
    const qint64 first = layout_.bottomUp ? layout_.rows - top - count : top;
    const auto total = static_cast<std::size_t>(layout_.stride * count);
    try {
      const auto at = static_cast<std::size_t>(layout_.pixelsAt + first * layout_.stride);
      if (file_->ReadInto(at, strip.bits(), total) != total) return {};
    } catch (const FileReadError&) {
      return {};
    }
    if (layout_.bottomUp) OrderRows(strip, Rows24{layout_.width, count, true, 0, layout_.stride});
    return strip;
  }

  bool Whole() const override {
    struct stat info {};
    return ::fstat(file_->Descriptor(), &info) == 0 &&
           info.st_size >= layout_.pixelsAt + layout_.stride * static_cast<qint64>(layout_.rows);
  }

  QImage Decode() const override {
    QImage image = PrefaultedImage(layout_.width, layout_.rows, layout_.stride);
    if (image.isNull()) return {};
    const auto total = static_cast<std::size_t>(layout_.stride * layout_.rows);
    try {
      if (file_->ReadInto(static_cast<std::size_t>(layout_.pixelsAt), image.bits(), total) != total) return {};
    } catch (const FileReadError&) {
      return {};
    }
    OrderRows(image, layout_);
    return image;
  }

 private:
  std::unique_ptr<ReadableFile> file_;
  Rows24 layout_;
};

}  // namespace

QImage DecodeBitmap(const QByteArray& data) {
  if (std::optional<QImage> direct = DecodeUncompressed24(data)) return *std::move(direct);
  QImage image;
  if (!image.loadFromData(data, "BMP")) return {};
  return image.convertToFormat(QImage::Format_BGR888);
}

LoadedPicture ReadPicture(std::u16string_view literal) {
  const std::string path = AssetPath(literal);
  const bool icon = literal.size() >= 4 && literal.substr(literal.size() - 4) == u".ico";
  const char* invalid = icon ? "Icon image is not valid" : "Bitmap image is not valid";
  std::unique_ptr<ReadableFile> file;
  try {
    file = std::make_unique<ReadableFile>(path, static_cast<std::size_t>(kMaxImageBytes));
  } catch (const FileReadError& error) {
    // Past the readers' ceiling the file can hold no picture they would take.
    if (error.Fault() != FileFault::TooLarge) throw;
    throw AppError(invalid);
  }
  if (!icon) {
    // Everything that decides whether the picture can be shown is checked here; only the pixels
    // of an uncompressed 24-bit bitmap wait until they are needed.
    constexpr std::size_t kHeaders = 14 + 124;
    const std::string head = file->ReadAt(0, kHeaders);
    const std::optional<Rows24> layout =
        Uncompressed24(reinterpret_cast<const uchar*>(head.data()), static_cast<qint64>(head.size()),
                       static_cast<qint64>(file->Size()));
    if (layout) {
      if (layout->rows == 0) throw AppError(invalid);
      LoadedPicture deferred;
      deferred.pixels = std::make_unique<DeferredFileBitmap>(std::move(file), *layout);
      return deferred;
    }
  }
  const std::string data = file->ReadAt(0, file->Size());
  const QByteArray bytes = QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size()));
  LoadedPicture picture;
  picture.icon = icon;
  if (icon) {
    if (!picture.image.loadFromData(bytes, "ICO")) throw AppError(invalid);
  } else {
    picture.image = DecodeBitmap(bytes);
    if (picture.image.isNull()) throw AppError(invalid);
  }
  return picture;
}

}  // namespace tiravel
