#include "platform/Fonts.h"

#include <QStringList>

namespace tiravel {

void InstallFontSubstitutions() {
  const QStringList sans = {QStringLiteral("PT Sans"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("DejaVu Sans")};
  const QStringList serif = {QStringLiteral("PT Serif"), QStringLiteral("Liberation Serif"),
                             QStringLiteral("DejaVu Serif")};
  QFont::insertSubstitutions(kSansFamily, sans);
  QFont::insertSubstitutions(kSerifFamily, serif);
}

QFont LayoutFont(const QString& family, int pixelHeight, bool bold, bool italic, bool underline) {
  QFont font(family);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

}  // namespace tiravel
