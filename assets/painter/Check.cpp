#include "Check.h"

#include <QFile>
#include <QImage>
#include <vector>

#include "Layout.h"
#include "Shaped.h"
#include "Theme.h"

namespace check {

namespace {

constexpr int kNearKey = 3;

class Checker {
 public:
  Checker(const QDir& assets, const QDir& icons) : assets_(assets), icons_(icons) {}

  QStringList problems;

  // A 24-bit bitmap of the given size, or a null image (with a problem noted).
  QImage bitmap(const char* utf8Name, QSize size) {
    const QString name = QString::fromUtf8(utf8Name);
    const QString path = assets_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      note(name, QStringLiteral("is missing"));
      return {};
    }
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM") || header.at(28) != 24 || header.at(29) != 0)
      note(name, QStringLiteral("is not a 24-bit BMP"));
    QImage image(path, "BMP");
    if (image.isNull()) {
      note(name, QStringLiteral("cannot be read"));
      return {};
    }
    if (image.size() != size)
      note(name, QStringLiteral("is %1 × %2, not %3 × %4")
                     .arg(image.width())
                     .arg(image.height())
                     .arg(size.width())
                     .arg(size.height()));
    return image.convertToFormat(QImage::Format_RGB32);
  }

  // The rules every shaped background keeps.
  void shapedBackground(const char* name, const QImage& image) {
    if (image.isNull()) return;
    const QRgb key = image.pixel(0, 0);
    if (key != theme::key.rgb()) note(name, QStringLiteral("has not the key colour at (0, 0)"));
    int figure = 0;
    int halo = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y);
        if (c == key) continue;
        ++figure;
        if (shaped::nearKey(c, kNearKey)) ++halo;
      }
    }
    if (figure == 0) note(name, QStringLiteral("has no figure"));
    // One figure without holes: every cut-away pixel reaches the picture's border through
    // cut-away pixels, and every figure pixel reaches every other.
    const int outside = image.width() * image.height() - figure;
    if (connected(image, true) != outside) note(name, QStringLiteral("has holes in its figure"));
    if (figure && connected(image, false) != figure) note(name, QStringLiteral("falls apart into several pieces"));
    if (halo) note(name, QStringLiteral("has %1 pixels within %2 of the key colour").arg(halo).arg(kNearKey));
  }

  // Every pixel of `rect` belongs to the figure.
  void onFigure(const char* name, const QImage& image, const QRect& rect, const char* what) {
    if (image.isNull()) return;
    if (!image.rect().contains(rect)) {
      note(name, QStringLiteral("does not reach the place of %1").arg(QString::fromUtf8(what)));
      return;
    }
    const QRgb key = image.pixel(0, 0);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x)
        if (image.pixel(x, y) == key) {
          note(name, QStringLiteral("is cut away at (%1, %2), under %3").arg(x).arg(y).arg(QString::fromUtf8(what)));
          return;
        }
  }

  // Every pixel of `rect` has the skin colour.
  void flatSkin(const char* name, const QImage& image, const QRect& rect) {
    if (image.isNull()) return;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x)
        if (image.pixel(x, y) != theme::skin.rgb()) {
          note(name, QStringLiteral("is not flat skin colour at (%1, %2)").arg(x).arg(y));
          return;
        }
  }

  // A control picture whose outermost pixels equal the background at its place, so it
  // lies on the window without a visible seam.
  void seamless(const char* name, const QImage& picture, const QImage& background, const QRect& place) {
    if (picture.isNull() || background.isNull()) return;
    int differing = 0;
    for (int y = 0; y < place.height(); ++y)
      for (int x = 0; x < place.width(); ++x) {
        const bool edge = x == 0 || y == 0 || x == place.width() - 1 || y == place.height() - 1;
        if (edge && picture.pixel(x, y) != background.pixel(place.topLeft() + QPoint(x, y))) ++differing;
      }
    if (differing) note(name, QStringLiteral("differs from the background along its edge in %1 pixels").arg(differing));
  }

  void icon(const char* utf8Name) {
    const QString name = QString::fromUtf8(utf8Name);
    const QImage image(assets_.filePath(name), "ICO");
    iconImage(name, image, layout::iconSize);
  }

  void appIcon(int size) {
    const QString path = QStringLiteral("%1x%1/apps/tiravel.png").arg(size);
    iconImage(path, QImage(icons_.filePath(path), "PNG"), size);
  }

 private:
  void iconImage(const QString& name, const QImage& image, int size) {
    if (image.isNull()) {
      note(name, QStringLiteral("is missing or cannot be read"));
      return;
    }
    if (image.size() != QSize(size, size)) note(name, QStringLiteral("is not %1 × %1").arg(size));
    if (!image.hasAlphaChannel() || qAlpha(image.pixel(0, 0)) != 0)
      note(name, QStringLiteral("has no transparent corner"));
    if (qAlpha(image.pixel(size / 2, size / 2)) != 255) note(name, QStringLiteral("is not opaque in its middle"));
  }

  // Pixels reached by a 4-connected flood fill: of the key colour from the picture's border,
  // or of the figure from its first pixel.
  static int connected(const QImage& image, bool keyColour) {
    const int w = image.width();
    const int h = image.height();
    const QRgb key = image.pixel(0, 0);
    const auto wanted = [&](int x, int y) { return (image.pixel(x, y) == key) == keyColour; };
    std::vector<char> seen(size_t(w) * size_t(h), 0);
    std::vector<QPoint> todo;
    const auto visit = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= w || y >= h || seen[size_t(y) * w + x] || !wanted(x, y)) return;
      seen[size_t(y) * w + x] = 1;
      todo.push_back(QPoint(x, y));
    };
    if (keyColour) {
      for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
      }
      for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
      }
    } else {
      for (int i = 0; i < w * h && todo.empty(); ++i) visit(i % w, i / w);
    }
    int count = 0;
    while (!todo.empty()) {
      const QPoint p = todo.back();
      todo.pop_back();
      ++count;
      visit(p.x() + 1, p.y());
      visit(p.x() - 1, p.y());
      visit(p.x(), p.y() + 1);
      visit(p.x(), p.y() - 1);
    }
    return count;
  }

  void note(const char* name, const QString& what) { note(QString::fromUtf8(name), what); }
  void note(const QString& name, const QString& what) { problems.append(name + QLatin1Char(' ') + what); }

  QDir assets_;
  QDir icons_;
};

}  // namespace

QStringList assetFolder(const QDir& assets, const QDir& hicolorIcons) {
  Checker c(assets, hicolorIcons);

  {
    using namespace layout::splash;
    const QImage bg = c.bitmap("Заставка.bmp", qt(size));
    c.shapedBackground("Заставка.bmp", bg);
    c.onFigure("Заставка.bmp", bg, QRect(0, size.height - barRows, size.width, barRows), "progress bar");
  }
  {
    using namespace layout::launcher;
    const QImage bg = c.bitmap("1b3_1.bmp", qt(size));
    c.shapedBackground("1b3_1.bmp", bg);
    c.onFigure("1b3_1.bmp", bg, qt(button), "button");
    // Off screen while the window stands at its place: nothing should be painted there.
    if (!bg.isNull()) {
      for (int y = 0; y < bg.height(); ++y)
        for (int x = 0; x < bg.width(); ++x)
          if ((x < visibleFrom.x || y < visibleFrom.y) && bg.pixel(x, y) != bg.pixel(0, 0)) {
            c.problems.append(QStringLiteral("1b3_1.bmp paints off screen at (%1, %2)").arg(x).arg(y));
            y = bg.height();
            break;
          }
    }
    c.seamless("1b3_2.bmp", c.bitmap("1b3_2.bmp", qt(button).size()), bg, qt(button));
  }
  {
    using namespace layout::menu;
    const QImage bg = c.bitmap("1b3_3.bmp", qt(size));
    c.shapedBackground("1b3_3.bmp", bg);
    c.onFigure("1b3_3.bmp", bg, qt(closeIcon), "close icon");
    c.onFigure("1b3_3.bmp", bg, qt(minimiseIcon), "minimise icon");
    for (const layout::Place& item : items) {
      c.onFigure("1b3_3.bmp", bg, qt(item.rect), item.file);
      c.seamless(item.file, c.bitmap(item.file, qt(item.rect).size()), bg, qt(item.rect));
    }
  }
  {
    using namespace layout::workspace;
    const QImage bg = c.bitmap("Биоритмы_1.bmp", qt(size));
    c.shapedBackground("Биоритмы_1.bmp", bg);
    c.flatSkin("Биоритмы_1.bmp", bg, qt(panels));
    c.flatSkin("Биоритмы_1.bmp", bg, QRect(qt(skinPixel), QSize(1, 1)));
    const char* tabFiles[3][2] = {{"закладка_1_1.bmp", "закладка_1_2.bmp"},
                                  {"закладка_2_1.bmp", "закладка_2_2.bmp"},
                                  {"закладка_3_1.bmp", "закладка_3_2.bmp"}};
    for (int i = 0; i < 3; ++i) {
      const QRect tab = qt(tabs[i]);
      c.onFigure("Биоритмы_1.bmp", bg, tab.adjusted(-4, -4, 4, 4), tabFiles[i][0]);
      for (const char* file : tabFiles[i]) c.seamless(file, c.bitmap(file, tab.size()), bg, tab);
    }
    for (const char* file : {"batton_1.bmp", "batton_2.bmp"}) {
      const QImage button = c.bitmap(file, qt(biorhythms::todayButton).size());
      if (!button.isNull() && button.pixel(0, 0) != theme::skin.rgb())
        c.problems.append(QString::fromUtf8(file) + QStringLiteral(" does not blend into the panel at its corner"));
    }
  }
  {
    using namespace layout::about;
    const QImage bg = c.bitmap("О программе.bmp", qt(size));
    c.shapedBackground("О программе.bmp", bg);
    c.flatSkin("О программе.bmp", bg, qt(flat));
    c.flatSkin("О программе.bmp", bg, QRect(qt(skinPixel), QSize(1, 1)));
  }
  {
    using namespace layout::settings;
    const QImage bg = c.bitmap("Настр.bmp", qt(size));
    c.shapedBackground("Настр.bmp", bg);
    c.flatSkin("Настр.bmp", bg, qt(flat));
    c.flatSkin("Настр.bmp", bg, QRect(qt(skinPixel), QSize(1, 1)));
    c.seamless("мелодия.bmp", c.bitmap("мелодия.bmp", qt(melody).size()), bg, qt(melody));
  }
  for (const char* file : {"siAlo2.ico", "siAlo3.ico", "word.ico", "my icons.ico", "yin.ico"}) c.icon(file);
  for (int size : layout::appIconSizes) c.appIcon(size);
  return c.problems;
}

}  // namespace check
