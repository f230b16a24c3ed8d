#include "platform/AssetLoad.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstring>
#include <optional>

#include <sys/mman.h>

#include "platform/AppError.h"
#include "platform/FileReader.h"
#include "platform/Controls.h"
#include "platform/AssetPath.h"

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

// nullopt when the bytes are not an uncompressed 24-bit bitmap (Qt's reader takes those); a null
// image when they are one but damaged: its rows cut short, or too large.
std::optional<QImage> DecodeUncompressed24(const QByteArray& data) {
  constexpr qsizetype kFileHeader = 14;
  if (data.size() < kFileHeader + 40) return std::nullopt;
  const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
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
  const qint64 rows = height < 0 ? -qint64(height) : height;
  if (qint64(width) * rows * 4 > kMaxImageBytes) return QImage();
  const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
  if (pixelsAt < kFileHeader + infoSize || qint64(pixelsAt) + stride * rows > data.size()) return QImage();

  QImage image = PrefaultedImage(width, static_cast<int>(rows), stride);
  if (image.isNull()) return QImage();
  // Blue, green, red: the file's rows are the image's rows, bottom-up files read from the end.
  const auto rowBytes = static_cast<std::size_t>(width) * 3;
  for (qint64 y = 0; y < rows; ++y) {
    const uchar* in = bytes + pixelsAt + stride * (height > 0 ? rows - 1 - y : y);
    std::memcpy(image.scanLine(static_cast<int>(y)), in, rowBytes);
  }
  return image;
}

}  // namespace

QImage DecodeBitmap(const QByteArray& data) {
  if (std::optional<QImage> direct = DecodeUncompressed24(data)) return *std::move(direct);
  QImage image;
  if (!image.loadFromData(data, "BMP")) return {};
  return image.convertToFormat(QImage::Format_BGR888);
}

void LoadPicture(TImage* image, std::u16string_view literal) {
  const std::string path = AssetPath(literal);
  const bool icon = literal.size() >= 4 && literal.substr(literal.size() - 4) == u".ico";
  std::optional<MappedFile> file;
  try {
    file.emplace(path, static_cast<std::size_t>(kMaxImageBytes));
  } catch (const FileReadError& error) {
    // Past the readers' ceiling the file can hold no picture they would take.
    if (error.Fault() != FileFault::TooLarge) throw;
    throw AppError(icon ? "Icon image is not valid" : "Bitmap image is not valid");
  }
  const std::string_view bytes = file->Bytes();
  const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QImage picture;
  if (icon) {
    if (!picture.loadFromData(data, "ICO")) throw AppError("Icon image is not valid");
    image->SetIcon(picture);
  } else {
    picture = DecodeBitmap(data);
    if (picture.isNull()) throw AppError("Bitmap image is not valid");
    image->SetBitmap(picture);
  }
}

}  // namespace tiravel
