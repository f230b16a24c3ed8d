#include "support/AssetFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "platform/AssetPath.h"

namespace tiravel::testing {
namespace {

void CopyTree(const QString& from, const QString& to) {
  QDir().mkpath(to);
  QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString target = to + source.mid(from.size());
    if (it.fileInfo().isDir()) {
      QDir().mkpath(target);
    } else {
      QFile::copy(source, target);
    }
  }
}

}  // namespace

AssetFixture::AssetFixture(const QString& folderName) {
  folder_ = root_.path() + QLatin1Char('/') + folderName;
  CopyTree(QString::fromUtf8(TIRAVEL_BUILD_ASSETS), folder_ + QStringLiteral("/bin"));
  SetExecutableFolderOverride(folder_.toStdString());
}

AssetFixture::~AssetFixture() { SetExecutableFolderOverride(std::nullopt); }

void AssetFixture::Remove(const QString& fileInBin) const { QFile::remove(Path(fileInBin)); }

void AssetFixture::RemoveAll() const { QDir(AssetFolder()).removeRecursively(); }

void AssetFixture::Write(const QString& fileInBin, const QByteArray& bytes) const {
  QFile file(Path(fileInBin));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

}  // namespace tiravel::testing
