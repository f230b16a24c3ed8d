#include <QBackingStore>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/RegionFromBitmap.h"
#include "shell/AboutWindow.h"
#include "shell/LauncherWindow.h"
#include "shell/MainMenuWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/Skin.h"
#include "shell/SplashWindow.h"
#include "shell/WorkspaceWindow.h"
#include "support/WindowSet.h"

using namespace tiravel;
using tiravel::testing::WindowSet;

namespace {

QRegion RegionOf(const std::vector<PixelRun>& runs) {
  QRegion region;
  for (const PixelRun& run : runs) region += QRect(run.left, run.top, run.right - run.left, 1);
  return region;
}

}  // namespace

// A background waiting in its file is shaped strip by strip; the shape is the one the whole
// picture gives, on every window's shipped background.
TEST(Skin, ShapeFromTheFileInStripsIsTheWholePicturesShape) {
  WindowSet set;
  for (SkinnedWindow* window :
       std::initializer_list<SkinnedWindow*>{Splash, Launcher, MainMenu, Workspace, About, Settings}) {
    const QRegion fromStrips = ShapeOfBitmap(window->Background());
    const QImage& whole = window->Background()->Pixels();
    ASSERT_EQ(whole.depth(), 24);
    const QRegion expected =
        RegionOf(RegionFromBitmap24(whole.width(), whole.height(), whole.constBits(), whole.bytesPerLine()));
    EXPECT_FALSE(expected.isEmpty()) << window->accessibleName().toStdString();
    EXPECT_TRUE(fromStrips.xored(expected).isEmpty()) << window->accessibleName().toStdString();
    EXPECT_EQ(fromStrips.boundingRect(), expected.boundingRect()) << window->accessibleName().toStdString();
  }
}

// Strips of any height give the runs of the whole bitmap, numbered as its rows, with the colour
// cut away taken from the whole bitmap's first pixel.
TEST(Skin, RowsInStripsGiveTheWholeBitmapsRuns) {
  const int width = 7;
  const int height = 11;
  const std::ptrdiff_t line = (width * 3 + 3) / 4 * 4;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(line * height), 0);
  uint32_t seed = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      seed = seed * 1103515245u + 12345u;
      const bool drawn = (seed >> 16) % 3 != 0 && !(x == 0 && y == 0);
      for (int b = 0; b < 3; ++b) bytes[y * line + x * 3 + b] = drawn ? static_cast<uint8_t>(40 * b + 7) : 0xAA;
    }
  }
  const std::vector<PixelRun> whole = RegionFromBitmap24(width, height, bytes.data(), line);
  ASSERT_FALSE(whole.empty());
  for (int strip = 1; strip <= height; ++strip) {
    std::vector<PixelRun> runs;
    const uint32_t transparent = FirstPixel24(bytes.data());
    for (int top = 0; top < height; top += strip) {
      const auto part =
          RegionFromRows24(width, std::min(strip, height - top), bytes.data() + top * line, line, transparent, top);
      runs.insert(runs.end(), part.begin(), part.end());
    }
    EXPECT_EQ(runs, whole) << "strips of " << strip << " rows";
  }
}

// A hidden window gives back its backing store, and shows again exactly as before: the store is
// made again at the window's size and everything repainted.
TEST(Skin, AHiddenWindowGivesBackItsBackingStoreAndShowsAgainWhole) {
  WindowSet set;
  for (SkinnedWindow* window : std::initializer_list<SkinnedWindow*>{Settings, Launcher}) {
    const std::string name = window->accessibleName().toStdString();
    const auto shown = [window] {
      window->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
      QTest::qWait(50);
      return QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
    };
    const QImage first = shown();
    ASSERT_FALSE(first.isNull()) << name;
    ASSERT_EQ(window->backingStore()->size(), window->size()) << name;
    window->hide();
    EXPECT_EQ(window->backingStore()->size(), QSize(1, 1)) << name;
    const QImage again = shown();
    EXPECT_EQ(window->backingStore()->size(), window->size()) << name;
    EXPECT_EQ(again, first) << name;
    window->hide();
  }
}
