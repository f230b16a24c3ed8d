// The settings window: music on and off, and another melody from a file.
#pragma once

#include "shell/SkinnedWindow.h"

namespace tiravel {

class SettingsWindow : public SkinnedWindow {
 public:
  SettingsWindow();
  void Create();
  void TurnMusicOn();
  void TurnMusicOff();
  // Asks for an MP3 file in the file dialog; the chosen file plays from its start.
  void ChooseMelody();
  void PlayMelodyFile(const QString& fileName);

  RadioButton* MusicOn() const { return musicOn_; }
  RadioButton* MusicOff() const { return musicOff_; }
  AutoSizeLabel* ChangeMelodyLabel() const { return changeMelodyLabel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Picture *closeButton_, *minimiseButton_, *melodyButton_;
  AutoSizeLabel* changeMelodyLabel_;
  RadioButton *musicOn_, *musicOff_;
  QString dialogFolder_;
};

}  // namespace tiravel
