#include "shell/AssetLoad.h"

#include <QByteArray>
#include <QImage>

#include "platform/AppError.h"
#include "platform/Controls.h"
#include "shell/AssetPath.h"

namespace tiravel {

void LoadPicture(TImage* image, std::u16string_view literal) {
  const std::string path = AssetPath(literal);
  const std::string bytes = ReadWholeFile(path);
  const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  const bool icon = literal.size() >= 4 && literal.substr(literal.size() - 4) == u".ico";
  QImage picture;
  if (icon) {
    if (!picture.loadFromData(data, "ICO")) throw AppError("Icon image is not valid");
    image->SetIcon(picture);
  } else {
    if (!picture.loadFromData(data, "BMP")) throw AppError("Bitmap image is not valid");
    image->SetBitmap(picture);
  }
}

}  // namespace tiravel
