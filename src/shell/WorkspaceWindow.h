// The workspace window: its three pages behind tabs at its right edge, the tick that drives the
// clock, and the program's one name dictionary and one melody player.
#pragma once

#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "shell/SkinnedWindow.h"
#include "workspace/BiorhythmPage.h"
#include "workspace/CompatibilityPage.h"
#include "workspace/LateControl.h"
#include "workspace/NameMeaningPage.h"
#include "workspace/Person.h"

namespace tiravel {

class BackgroundListLoad;
class MelodyPlayer;
class NameValueList;

class WorkspaceWindow : public SkinnedWindow, private FieldBuilder {
 public:
  WorkspaceWindow();
  ~WorkspaceWindow() override;

  // Starts reading the name dictionary and opening the melody, each on a second thread, now, for
  // the workspace made later to take (main calls it first thing, so that both overlap Qt's own
  // start-up, and neither a larger dictionary nor a longer melody holds up the splash). Without
  // it the workspace does both itself when it is made.
  static void StartReadingAhead();

  void Create();
  // The keyboard goes to the page shown: the chart on the biorhythm page, the first field in Tab
  // order on the others.
  void Activated();
  void FocusShownPage();
  // Builds every page's fields (see LateControl) and runs what the window's creation left for them, once.
  void EnsureFields() override;
  void setVisible(bool visible) override;

  void ShowBiorhythms();
  void ShowNameMeaning();
  void ShowCompatibility();
  // Back on the biorhythm page for the next opening; the launcher comes back.
  void CloseWindow() override;
  // Just after each second begins, while the window is shown: the clock, and the melody's loop as
  // a backup of the player's report of its end.
  void Tick();

  NameValueList& Dictionary() { return *dictionary_; }
  MelodyPlayer& Melody() { return *player_; }
  BiorhythmPage* Biorhythms() const { return biorhythms_; }
  NameMeaningPage* NameMeaning() const { return nameMeaning_; }
  CompatibilityPage* Compatibility() const { return compatibility_; }
  Picture* BiorhythmTab() const { return biorhythmTab_; }
  Picture* NameMeaningTab() const { return nameMeaningTab_; }
  Picture* CompatibilityTab() const { return compatibilityTab_; }
  QTimer* TickTimer() const { return tick_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Runs the step now when the fields are built, else once they are.
  void WhenFieldsBuilt(std::function<void()> step);
  void ArmTick();  // the next tick, just after the next second begins

  std::unique_ptr<NameValueList> dictionary_;
  std::unique_ptr<MelodyPlayer> player_;
  std::unique_ptr<BackgroundListLoad> dictionaryLoad_;  // started with the window, taken by its creation
  Person person_;
  Picture *biorhythmTab_, *nameMeaningTab_, *compatibilityTab_;
  BiorhythmPage* biorhythms_;
  NameMeaningPage* nameMeaning_;
  CompatibilityPage* compatibility_;
  QTimer* tick_ = nullptr;
  bool fieldsBuilt_ = false;
  std::vector<std::function<void()>> fieldSteps_;
};

}  // namespace tiravel
