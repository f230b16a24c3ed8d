// Entry point of the widget tests: one QApplication for the whole run.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Accessible.h"
#include "platform/Fonts.h"
#include "widgets/WidgetAccessibility.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  qputenv("SDL_AUDIODRIVER", QByteArrayLiteral("dummy"));
  QApplication app(argc, argv);
  tiravel::InstallWidgetInterfaces();
  tiravel::FilterAccessibleUpdates();
  tiravel::InstallFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
