#include "support/AssetFixture.h"

#include <QDir>
#include <QFile>
#include <filesystem>

#include "platform/AssetPath.h"

namespace tiravel::testing {
namespace {

// A plain copy of every file: no sync to the disk (QFile::copy syncs each one, some thousand
// times for the asset folder), and no links, since tests write into the copies.
void CopyTree(const QString& from, const QString& to) {
  std::filesystem::create_directories(to.toStdString());
  std::filesystem::copy(from.toStdString(), to.toStdString(), std::filesystem::copy_options::recursive);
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
