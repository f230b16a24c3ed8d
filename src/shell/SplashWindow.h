// The splash, the program's main window: it fades into the launcher; closing it ends the program.
#pragma once

#include <QProgressBar>
#include <QTimer>

#include "shell/SkinnedWindow.h"
#include "shell/SplashFade.h"

namespace tiravel {

class SplashWindow : public SkinnedWindow {
 public:
  SplashWindow();
  void Create();
  // One step of the fade: every 10 ms while the fade timer runs.
  void FadeStep();
  QTimer* FadeTimer() const { return fadeTimer_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QProgressBar* progress_;
  QTimer* fadeTimer_;
  FadeState fade_;
};

}  // namespace tiravel
