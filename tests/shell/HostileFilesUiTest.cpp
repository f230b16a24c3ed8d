// Files that are no regular files where the program expects a text or a melody: refused at once
// with the box a file that cannot be read gets, and the program goes on.
#include <QFile>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "music/MelodyPlayer.h"
#include "platform/Handler.h"
#include "shell/AboutWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/WorkspaceWindow.h"
#include "support/WindowSet.h"

using namespace tiravel;
using namespace tiravel::testing;

namespace {

// Replaces `fileInBin` by a FIFO nobody writes to (an open would wait for a writer for ever) or by
// a link to /dev/zero (a read would never end).
enum class Kind { Fifo, DeviceLink };

void Plant(const AssetFixture& assets, const QString& fileInBin, Kind kind) {
  const std::string path = assets.Path(fileInBin).toStdString();
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::filesystem::remove(path);
  if (kind == Kind::Fifo) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  } else {
    std::filesystem::create_symlink("/dev/zero", path);
  }
}

}  // namespace

TEST(HostileFiles, PerNameTextThatIsNoFileHasNoData) {
  for (Kind kind : {Kind::Fifo, Kind::DeviceLink}) {
    WindowSet set([kind](AssetFixture& assets) { Plant(assets, QStringLiteral("имя/Анна.txt"), kind); });
    Workspace->NameMeaning()->FirstName()->SetText(QStringLiteral("Анна"));
    RunHandler([] { Workspace->NameMeaning()->ShowFullText(); });
    EXPECT_EQ(set.dialogs.messages, QStringList{QStringLiteral("нет данных о имени \"Анна\"")});
    EXPECT_TRUE(set.dialogs.errors.isEmpty());
    EXPECT_EQ(Workspace->NameMeaning()->FullText()->Height(), 0);
  }
}

TEST(HostileFiles, DictionaryAndForecastsThatAreNoFilesGiveTheCannotOpenBox) {
  for (Kind kind : {Kind::Fifo, Kind::DeviceLink}) {
    WindowSet set([kind](AssetFixture& assets) { Plant(assets, QStringLiteral("имя.txt"), kind); });
    ASSERT_EQ(set.dialogs.errors.size(), 1);
    EXPECT_EQ(set.dialogs.errors[0], QStringLiteral("Cannot open file \"") +
                                         set.assets.Path(QStringLiteral("имя.txt")) +
                                         QStringLiteral("\". No such device or address."));
    set.dialogs.Clear();
    Plant(set.assets, QStringLiteral("прогноз.txt"), kind);
    Workspace->Compatibility()->Surname()->SetText(QStringLiteral("Иванов"));
    Workspace->Compatibility()->FirstName()->SetText(QStringLiteral("Иван"));
    Workspace->Compatibility()->Patronymic()->SetText(QStringLiteral("Иванович"));
    Workspace->Compatibility()->PartnerSurname()->SetText(QStringLiteral("Петрова"));
    Workspace->Compatibility()->PartnerFirstName()->SetText(QStringLiteral("Анна"));
    Workspace->Compatibility()->PartnerPatronymic()->SetText(QStringLiteral("Петровна"));
    RunHandler([] { Workspace->Compatibility()->ShowNumerology(); });
    ASSERT_EQ(set.dialogs.errors.size(), 1);
    EXPECT_TRUE(set.dialogs.errors[0].startsWith(QStringLiteral("Cannot open file")));
  }
}

TEST(HostileFiles, PickedMelodyThatIsNoFileIsRefusedAndTheProgramGoesOn) {
  for (Kind kind : {Kind::Fifo, Kind::DeviceLink}) {
    WindowSet set;
    Plant(set.assets, QStringLiteral("Другая.mp3"), kind);
    set.dialogs.fileToAccept = set.assets.Path(QStringLiteral("Другая.mp3"));
    RunHandler([] { Settings->ChooseMelody(); });
    EXPECT_EQ(set.dialogs.errors, QStringList{QStringLiteral("File access error. (code 22).")});
    EXPECT_FALSE(Workspace->Melody().IsOpen());
    // The shipped melody can still be picked again.
    set.dialogs.Clear();
    set.dialogs.fileToAccept = set.assets.Path(QStringLiteral("ZaV_01.mp3"));
    RunHandler([] { Settings->ChooseMelody(); });
    EXPECT_TRUE(set.dialogs.errors.isEmpty());
    EXPECT_EQ(Workspace->Melody().GetMode(), MelodyPlayer::Mode::Playing);
  }
}

// A picture is checked whole at start-up but read when its window is first shown: one cut short in
// between (the asset folder changed under the running program) leaves the window without its
// picture, and nothing faults.
TEST(HostileFiles, PictureCutShortAfterStartUpLeavesItsWindowBlank) {
  WindowSet set;
  ASSERT_TRUE(set.dialogs.errors.isEmpty());
  const QString about = set.assets.Path(QStringLiteral("О программе.bmp"));
  QFile file(about);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.resize(1000));
  file.close();
  About->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(About));
  EXPECT_TRUE(About->Background()->Pixels().isNull());
  const QImage shown = About->grab().toImage();
  EXPECT_FALSE(shown.isNull());
  EXPECT_TRUE(set.dialogs.errors.isEmpty());
  About->hide();
}
