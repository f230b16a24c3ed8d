// Reading pictures from the asset folder. A failure throws AppError with the text the error box shows.
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>
#include <string_view>

class QByteArray;

namespace tiravel {

// A bitmap whose pixels are read when first needed: its size is known at once, its pixels when
// the picture is first painted or its shape first taken. Pictures of windows the user may never
// open then cost neither the time to read them at start-up nor the memory to hold them.
class DeferredBitmap {
 public:
  virtual ~DeferredBitmap() = default;
  virtual QSize Size() const = 0;
  // One pixel as 0x00BBGGRR, read without the others; white when it cannot be read.
  virtual uint32_t PixelColourRef(int x, int y) const = 0;
  // Every pixel (BGR888); a null image when the file no longer holds them.
  virtual QImage Decode() const = 0;
  // `count` rows from row `top` (BGR888), read without the others; a null image when the file no
  // longer holds them. Whole() says whether it still holds every row.
  virtual QImage DecodeRows(int top, int count) const = 0;
  virtual bool Whole() const = 0;
};

// A picture read from the asset folder: an icon, a bitmap in memory, or a bitmap whose pixels wait
// in its file (an uncompressed 24-bit one, which is checked whole but not read).
struct LoadedPicture {
  bool icon = false;
  QImage image;                            // the icon, or the bitmap read into memory
  std::unique_ptr<DeferredBitmap> pixels;  // or else the bitmap's pixels, read when needed
};

// `literal` is "\bin\<file>"; ".ico" files are icons, everything else bitmaps.
LoadedPicture ReadPicture(std::u16string_view literal);

// A bitmap file's bytes as a 24-bit image (BGR888); a null image when they are not a valid bitmap.
// Uncompressed 24-bit bitmaps, the form of every shipped picture, are copied row by row straight
// from the bytes, and refused when their rows are cut short; any other form goes through Qt's
// BMP reader.
QImage DecodeBitmap(const QByteArray& data);

}  // namespace tiravel
