// The settings window's music: off and on by the radio buttons, and another melody picked and played.
#include <QFile>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

#include "music/MelodyPlayer.h"
#include "platform/Handler.h"
#include "shell/SettingsWindow.h"
#include "shell/WorkspaceWindow.h"
#include "support/WindowSet.h"

namespace tiravel {

void PrintTo(MelodyPlayer::Mode mode, std::ostream* out) {
  static const char* const names[] = {"NotOpen", "Stopped", "Playing", "Paused"};
  *out << names[static_cast<int>(mode)];
}

}  // namespace tiravel

using namespace tiravel;
using namespace tiravel::testing;

namespace {

using Mode = MelodyPlayer::Mode;

constexpr int64_t kTenthOfASecond = 4410;  // frames at 44.1 kHz

// Waits with the event loop running, as the program's own loop would run meanwhile.
bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }

// A left click on a radio button's round mark, where the user clicks.
void ClickRadio(QWidget* radio) { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2)); }

void ShowSettings() {
  Settings->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Settings));
}

}  // namespace

// «Выключить музыку» stops the melody at its start and keeps it silent; «Включить музыку» plays it
// from there, the start.
TEST(SettingsMusic, OffStopsTheMelodyAtItsStartAndOnPlaysItFromThere) {
  WindowSet set;
  MelodyPlayer& melody = Workspace->Melody();
  ASSERT_EQ(melody.GetMode(), Mode::Playing) << "the melody plays from the start of the program";
  ASSERT_TRUE(WaitFor([&] { return melody.Position() > kTenthOfASecond; }));
  ShowSettings();

  ClickRadio(Settings->MusicOff());
  EXPECT_TRUE(Settings->MusicOff()->isChecked());
  EXPECT_FALSE(Settings->MusicOn()->isChecked());
  EXPECT_EQ(melody.GetMode(), Mode::Stopped);
  EXPECT_EQ(melody.Position(), 0);
  QTest::qWait(300);
  EXPECT_EQ(melody.GetMode(), Mode::Stopped) << "the music came back by itself";
  EXPECT_EQ(melody.Position(), 0);

  ClickRadio(Settings->MusicOn());
  EXPECT_TRUE(Settings->MusicOn()->isChecked());
  EXPECT_EQ(melody.GetMode(), Mode::Playing);
  EXPECT_LT(melody.Position(), kTenthOfASecond);
  EXPECT_TRUE(WaitFor([&] { return melody.Position() > 0; })) << "the melody does not move on";
  EXPECT_TRUE(set.dialogs.boxes.isEmpty()) << set.dialogs.boxes.join(QLatin1Char('\n')).toStdString();
}

// Another MP3 file, by the window's own call or through the file dialog from «Изменить музыку»: it
// plays from its start in place of the melody, with the music switched on again; picked a second
// time while it plays, it starts over.
TEST(SettingsMusic, PickedMelodyPlaysFromItsStartAndSwitchesTheMusicOn) {
  const struct {
    const char* way;
    std::function<void(WindowSet&, const QString&)> pick;
  } ways[] = {
      {"PlayMelodyFile", [](WindowSet&, const QString& path) { RunHandler([&] { Settings->PlayMelodyFile(path); }); }},
      {"the file dialog",
       [](WindowSet& set, const QString& path) {
         set.dialogs.fileToAccept = path;
         QTest::mouseClick(Settings->ChangeMelodyLabel(), Qt::LeftButton);
         EXPECT_EQ(set.dialogs.lastStartFolder.toStdString(), set.assets.AssetFolder().toStdString());
         EXPECT_EQ(set.dialogs.lastFilter.toStdString(), "*.mp3 (*.mp3)");
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    WindowSet set;
    // A file of the user's, named in Russian, of another length than the program's melody.
    const QString path = set.assets.ExecutableFolder() + QStringLiteral("/Другая мелодия.mp3");
    ASSERT_TRUE(QFile::copy(QStringLiteral(MUSIC_FIXTURES "/short.mp3"), path));
    MelodyPlayer& melody = Workspace->Melody();
    ShowSettings();
    ClickRadio(Settings->MusicOff());
    ASSERT_TRUE(Settings->MusicOff()->isChecked());

    w.pick(set, path);
    EXPECT_TRUE(set.dialogs.boxes.isEmpty()) << set.dialogs.boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(melody.FileName(), path.toStdString());
    ASSERT_TRUE(melody.IsOpen());
    EXPECT_LT(melody.Length(), 10 * kTenthOfASecond) << "not the picked sound: the program's melody lasts minutes";
    EXPECT_EQ(melody.GetMode(), Mode::Playing);
    EXPECT_LT(melody.Position(), kTenthOfASecond);
    EXPECT_TRUE(Settings->MusicOn()->isChecked());
    EXPECT_FALSE(Settings->MusicOff()->isChecked());

    ASSERT_TRUE(WaitFor([&] { return melody.Position() > 3 * kTenthOfASecond; }));
    w.pick(set, path);
    EXPECT_EQ(melody.GetMode(), Mode::Playing);
    EXPECT_LT(melody.Position(), kTenthOfASecond) << "picked again, it goes on instead of starting over";
    Settings->hide();
  }
}
