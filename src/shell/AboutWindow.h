// The about window: the title, the credits and the scrolling greeting.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "shell/SkinnedWindow.h"

namespace tiravel {

class AboutWindow : public SkinnedWindow {
 public:
  AboutWindow();
  void Create();
  // One step of the greeting's scroll: every 50 ms while the window is shown.
  void ScrollGreeting();

  AutoSizeLabel* Title() const { return title_; }
  AutoSizeLabel* Credits() const { return credits_; }
  AutoSizeLabel* Greeting() const { return greeting_; }
  QTimer* GreetingTimer() const { return greetingTimer_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  Picture *closeButton_, *minimiseButton_;
  AutoSizeLabel *title_, *credits_, *greeting_;
  Panel* greetingPanel_;
  QTimer* greetingTimer_;
  // The greeting's timer wakes the program only while the window is shown; the steps it would
  // have taken while the window was hidden are made up when it is shown again.
  QElapsedTimer hiddenSince_;
};

}  // namespace tiravel
