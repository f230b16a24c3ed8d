// Cost of shaping a window from its background: RegionFromBitmap alone, and the whole QRegion the
// window gets (ShapeOfBitmap), on the backgrounds of the asset folder and on a large round figure.
// Prints megapixels per second; never fails.
//   bench_region [ASSET_FOLDER]      (runs on the offscreen platform unless QT_QPA_PLATFORM is set)
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/RegionFromBitmap.h"
#include "shell/Skin.h"
#include "widgets/Controls.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds per call of `f`: the best of five batches, each repeating it for a fifth of `budget`
// (three times at least). The best batch is the one least disturbed by other work on the machine.
template <typename F>
double SecondsPerCall(double budget, F&& f) {
  double best = 0;
  for (int batch = 0; batch < 5; ++batch) {
    int calls = 0;
    const auto start = Clock::now();
    double elapsed = 0;
    do {
      f();
      ++calls;
      elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < budget / 5 || calls < 3);
    if (batch == 0 || elapsed / calls < best) best = elapsed / calls;
  }
  return best;
}

struct Figures {
  double pixels = 0;
  double runsSeconds = 0;
  double shapeSeconds = 0;
};

Figures Measure(const QString& label, const QImage& picture, double budget) {
  tiravel::Picture image(nullptr);
  image.SetBitmap(picture);
  const QImage& bitmap = image.Pixels();
  std::size_t runs = 0;
  const double runsSeconds = SecondsPerCall(budget, [&] {
    runs =
        tiravel::RegionFromBitmap24(bitmap.width(), bitmap.height(), bitmap.constBits(), bitmap.bytesPerLine()).size();
  });
  int rects = 0;
  const double shapeSeconds = SecondsPerCall(budget, [&] { rects = tiravel::ShapeOfBitmap(&image).rectCount(); });
  const double pixelCount = static_cast<double>(bitmap.width()) * bitmap.height();
  std::printf("%s %5dx%-5d %7zu runs %6d rects   runs %8.1f MP/s (%8.3f ms)   with QRegion %8.1f MP/s (%8.3f ms)\n",
              label.leftJustified(22).toUtf8().constData(), bitmap.width(), bitmap.height(), runs, rects,
              pixelCount / runsSeconds / 1e6, runsSeconds * 1e3, pixelCount / shapeSeconds / 1e6, shapeSeconds * 1e3);
  return {pixelCount, runsSeconds, shapeSeconds};
}

// A ring on the key colour: most rows have two runs, the rows above and below the hole one.
QImage RoundFigure(int side) {
  QImage picture(side, side, QImage::Format_RGB32);
  picture.fill(QColor(255, 0, 255));
  QPainter painter(&picture);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 170, 90));
  painter.drawEllipse(QPoint(side / 2, side / 2), side * 19 / 40, side * 19 / 40);
  painter.setBrush(QColor(255, 0, 255));
  painter.drawEllipse(QPoint(side / 2, side / 2), side / 5, side / 5);
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TIRAVEL_BENCH_ASSETS);

  std::printf("Window shapes of the backgrounds in %s\n", folder.toUtf8().constData());
  Figures total;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name)) {
    const QImage picture(dir.filePath(name));
    if (picture.isNull()) {
      std::printf("%s unreadable, skipped\n", name.leftJustified(22).toUtf8().constData());
      continue;
    }
    const Figures one = Measure(name, picture, 0.2);
    total.pixels += one.pixels;
    total.runsSeconds += one.runsSeconds;
    total.shapeSeconds += one.shapeSeconds;
  }
  if (total.pixels > 0) {
    std::printf("All backgrounds once (%.2f MP): runs %.1f MP/s, with QRegion %.1f MP/s\n", total.pixels / 1e6,
                total.pixels / total.runsSeconds / 1e6, total.pixels / total.shapeSeconds / 1e6);
  } else {
    std::printf("No readable backgrounds in the folder\n");
  }
  Measure(QStringLiteral("round figure, 4 MP"), RoundFigure(2000), 1.0);
  std::printf("Goal: at least 100 MP/s with the QRegion built\n");
  return 0;
}
