#include "app/QtEnvironment.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace tiravel {

void KeepQtSettingsOffDisk() {
  // A path below a device: neither the folder nor the file under it can ever be made.
  const QString nowhere = QStringLiteral("/dev/null/settings");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, nowhere);
  QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, nowhere);
}

void InstallRussianQtTexts(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace tiravel
