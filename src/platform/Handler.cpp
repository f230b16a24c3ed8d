#include "platform/Handler.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <exception>

#include "platform/AppTitle.h"
#include "platform/Dialogs.h"

namespace tiravel {

QString ErrorBoxText(const QString& message) {
  if (message.endsWith(QLatin1Char('.'))) return message;
  return message + QLatin1Char('.');
}

QString ApplicationTitle() {
  const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  return QString::fromStdU16String(ApplicationTitleFromFileName(name.toStdU16String()));
}

void RunHandler(const std::function<void()>& handler) {
  QString message;
  try {
    if (handler) handler();
    return;
  } catch (const std::exception& e) {
    message = QString::fromUtf8(e.what());
  } catch (...) {
    message = QStringLiteral("Unknown error");
  }
  AppDialogs().ErrorBox(ApplicationTitle(), ErrorBoxText(message));
}

}  // namespace tiravel
