// Entry point: one copy per session, the six windows in their order, the event loop.
#include <QApplication>
#include <QLocale>
#include <QSessionManager>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

#include "app/DisplayPlatform.h"
#include "app/QtEnvironment.h"
#include "app/SessionBus.h"
#include "app/SingleInstance.h"
#include "app/Warmup.h"
#include "app/WindowSet.h"
#include "music/SdlLibrary.h"
#include "platform/Accessible.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "shell/SplashWindow.h"
#include "shell/TaskBarEntry.h"
#include "shell/Windows.h"
#include "shell/WorkspaceWindow.h"
#include "widgets/WidgetAccessibility.h"

using namespace tiravel;

int main(int argc, char** argv) {
  // The sound library, and the thirty-odd it brings, load once the splash is up; the melody's
  // output opens on a thread of its own, so nothing before the splash waits for them.
  HoldSdlLoading();
  PreferX11();
  if (const char* missing = MissingDisplayMessage()) {
    std::fprintf(stderr, "%s\n", missing);
    return 1;
  }
  // The name dictionary is read and the melody opened on second threads from here on, beside Qt's
  // own start-up; the workspace takes them when it is made, and shows their boxes there if they
  // cannot be used.
  WorkspaceWindow::StartReadingAhead();
  UseOnlyAnExistingSessionBus();
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  SingleInstanceGuard guard;
  const bool first = guard.Acquire();
  if (!guard.Guarding())
    std::fprintf(stderr, "tiravel: no private folder for the single-instance lock; not guarding\n");
  // Qt wants a runtime folder too, and would make one in /tmp of its own (with a warning): it gets
  // the folder of the lock.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
      (runtime == nullptr || *runtime == '\0') && guard.Guarding()) {
    setenv("XDG_RUNTIME_DIR", guard.Folder().c_str(), 1);
  }

  QApplication app(argc, argv);
  InstallWidgetInterfaces();
  FilterAccessibleUpdates();
  KeepQtSettingsOffDisk();
  InstallRussianQtTexts(app);
  if (!first) {
    AppDialogs().MessageBox(QStringLiteral("Производственно-диспетчерская служба"),
                            QStringLiteral("Приложение уже запущено (возможно оно свёрнуто на панели задач): "
                                           "Нажмите кнопку ОК для продолжения работы"));
    return 0;
  }
  // Dates and the clock follow the user's locale; a bare C locale gets the Russian formats of the interface.
  if (QLocale::system().language() == QLocale::C) QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  InstallFontSubstitutions();
  // The end of the session is answered yes at once, without the exit question.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [](QSessionManager&) { SetSessionEnding(); });

  CreateWindowSet();

  ShowTaskBarEntry();  // the program's task-bar entry, from the first window on
  Splash->show();
  Splash->FadeTimer()->start();
  StartLoadingSdl();
  // No window shows text until the user opens one; the font configuration loads meanwhile, beside
  // the splash, so that the first window with text opens sooner.
  const FontConfigWarmup fonts;
  const int code = QApplication::exec();
  DestroyWindowSet();
  return code;
}
