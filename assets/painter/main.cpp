// tiravel-painter: paints every picture and icon of the asset folder and the program's
// desktop icons, writes them, then reads them back and checks what the program relies on.
//
//   tiravel-painter <asset folder> <hicolor icon folder>
//   tiravel-painter --check <asset folder> <hicolor icon folder>   (checks only)
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <exception>

#include "Check.h"
#include "Layout.h"
#include "Pictures.h"
#include "Theme.h"

namespace {

void fail(const QString& message) { std::fprintf(stderr, "tiravel-painter: %s\n", qPrintable(message)); }

bool write(const QImage& image, const QString& path, const char* format) {
  QImageWriter writer(path, format);
  if (writer.write(image)) return true;
  fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
  return false;
}

int report(const QStringList& problems) {
  for (const QString& problem : problems) fail(problem);
  return problems.isEmpty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments();
  const bool checkOnly = args.size() == 4 && args.at(1) == QStringLiteral("--check");
  if (checkOnly) args.removeAt(1);
  if (args.size() != 3) {
    fail(QStringLiteral("usage: tiravel-painter [--check] <asset folder> <hicolor icon folder>"));
    return 2;
  }
  const QDir assets(args.at(1));
  const QDir icons(args.at(2));
  if (checkOnly) return report(check::assetFolder(assets, icons));
  if (const QString warning = theme::missingFonts(); !warning.isEmpty()) fail(QStringLiteral("warning: ") + warning);

  pictures::Outputs outputs;
  try {
    pictures::paintSplash(outputs);
    pictures::paintLauncher(outputs);
    pictures::paintMenu(outputs);
    pictures::paintWorkspace(outputs);
    pictures::paintAbout(outputs);
    pictures::paintSettings(outputs);
    pictures::paintIcons(outputs);
  } catch (const std::exception& e) {
    fail(QString::fromUtf8(e.what()));
    return 1;
  }

  if (!assets.mkpath(QStringLiteral("."))) fail(QStringLiteral("cannot create %1").arg(assets.path()));
  bool ok = true;
  for (const pictures::Output& o : outputs) {
    const bool icon = o.kind == pictures::Output::Icon;
    ok = write(icon ? o.image : pictures::opaque(o.image), assets.filePath(o.name), icon ? "ico" : "bmp") && ok;
  }
  for (int size : layout::appIconSizes) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    ok = icons.mkpath(folder) && ok;
    ok = write(pictures::appIcon(size), icons.filePath(folder + QStringLiteral("/tiravel.png")), "png") && ok;
  }
  if (!ok) return 1;

  return report(check::assetFolder(assets, icons));
}
