// The window layouts name Windows font families; map them to families Debian ships.
#pragma once

#include <QFont>
#include <QString>

namespace tiravel {

void InstallFontSubstitutions();

// A font of the layouts: family as the layout names it, character height in pixels.
QFont LayoutFont(const QString& family, int pixelHeight, bool bold = false, bool italic = false,
                 bool underline = false);

inline const QString kSansFamily = QStringLiteral("MS Sans Serif");
inline const QString kSerifFamily = QStringLiteral("Georgia");

}  // namespace tiravel
