// Reads the written pictures back and checks the rules the program relies on: sizes, 24-bit
// bitmaps, key colour at (0, 0) and nowhere near it inside a figure, skin pixels, the places
// of the controls lying on the figure, and control pictures that match what lies behind them.
#pragma once

#include <QDir>
#include <QStringList>

namespace check {

// Every problem found, one sentence each; empty when all is well.
QStringList assetFolder(const QDir& assets, const QDir& hicolorIcons);

}  // namespace check
