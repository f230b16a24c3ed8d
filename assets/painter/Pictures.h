// Every picture of the asset folder, painted in memory; main writes them out.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace pictures {

struct Output {
  enum Kind { Bitmap, Icon };
  QString name;  // file name in the asset folder
  QImage image;
  Kind kind = Bitmap;
};
using Outputs = QList<Output>;

void paintSplash(Outputs& out);
void paintLauncher(Outputs& out);
void paintMenu(Outputs& out);
void paintWorkspace(Outputs& out);
void paintAbout(Outputs& out);
void paintSettings(Outputs& out);
void paintIcons(Outputs& out);
// The program's own icon at `size` × `size` pixels, with transparency.
QImage appIcon(int size);

// A control picture cut from a finished background, ready to be painted on: it then lies
// on the window exactly where it was cut, seamlessly.
QImage cutOut(const QImage& background, const QRect& place);
// Back to the opaque 24-bit form the bitmaps are written in.
QImage opaque(const QImage& picture);

}  // namespace pictures
