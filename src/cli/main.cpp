// tiravel-cli: the biorhythm table, name meanings and forecasts on the command line. The text
// commands run without Qt's platform layer; only a chart file starts an offscreen QGuiApplication.
#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>

#include "cli/ChartSheet.h"
#include "cli/Run.h"
#include "platform/AssetPath.h"

namespace {

tiravel::CalendarDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

const char* Getenv(const char* name) { return std::getenv(name); }

// Fonts need Qt's platform layer; the offscreen one needs no display. The command line's
// -platform wins over QT_QPA_PLATFORM.
int qtArgc = 3;
char qtArg0[] = "tiravel-cli", qtArg1[] = "-platform", qtArg2[] = "offscreen";
char* qtArgv[] = {qtArg0, qtArg1, qtArg2, nullptr};

// Qt's own notes (a missing XDG_RUNTIME_DIR, font fallbacks) say nothing a user of the command
// can act on; only its critical errors are passed on.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << "tiravel-cli: " << message.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  tiravel::cli::Environment environment;
  environment.language = tiravel::cli::LanguageFromEnvironment(Getenv);
  environment.assetFolder = tiravel::ExecutableFolder() + "bin/";
  environment.today = Today();
  std::unique_ptr<QGuiApplication> application;  // made for the first chart file
  environment.renderChart = [&application](const tiravel::cli::BioTable& table, tiravel::cli::ChartFormat format,
                                           int scale, tiravel::cli::Language language) {
    if (!application) {
      qInstallMessageHandler(QtMessages);
      application = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    }
    return tiravel::cli::RenderChartFile(table, format, scale, language);
  };
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int status = tiravel::cli::Run(args, environment, std::cout, std::cerr);
  std::cout.flush();
  return std::cout.good() ? status : tiravel::cli::kExitFailure;
}
