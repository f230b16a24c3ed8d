// A private copy of the built asset folder in a temporary "executable folder", so a test can
// remove or damage files without touching the build.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tiravel::testing {

class AssetFixture {
 public:
  // `folderName` lets a test put the executable folder under a name with spaces and Cyrillic letters.
  explicit AssetFixture(const QString& folderName = QStringLiteral("program"));
  ~AssetFixture();

  QString ExecutableFolder() const { return folder_; }
  QString AssetFolder() const { return folder_ + QStringLiteral("/bin"); }
  QString Path(const QString& fileInBin) const { return AssetFolder() + QLatin1Char('/') + fileInBin; }

  void Remove(const QString& fileInBin) const;
  void RemoveAll() const;
  void Write(const QString& fileInBin, const QByteArray& bytes) const;

 private:
  QTemporaryDir root_;
  QString folder_;
};

}  // namespace tiravel::testing
