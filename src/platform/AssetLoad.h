// Loading pictures from the asset folder into picture controls. A failure throws AppError with the
// text the error box shows; the control keeps what it showed before.
#pragma once

#include <QImage>
#include <string_view>

class QByteArray;

namespace tiravel {

class TImage;

// `literal` is "\bin\<file>"; ".ico" files are icons, everything else bitmaps.
void LoadPicture(TImage* image, std::u16string_view literal);

// A bitmap file's bytes as a 24-bit image (BGR888); a null image when they are not a valid bitmap.
// Uncompressed 24-bit bitmaps, the form of every shipped picture, are copied row by row straight
// from the bytes, and refused when their rows are cut short; any other form goes through Qt's
// BMP reader.
QImage DecodeBitmap(const QByteArray& data);

}  // namespace tiravel
