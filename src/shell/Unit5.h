// Form5: the about window with its title, credits and the scrolling greeting.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "platform/Controls.h"
#include "platform/Skin.h"

namespace tiravel {

class TForm5 : public QWidget {
 public:
  TForm5();
  void FormCreate();
  void Timer1Timer();
  void Image2Click();
  void Image3Click();
  void Image1MouseDown(int x, int y);
  void Image1MouseUp(int x, int y);

  TImage *Image1, *Image2, *Image3;
  TLabel *Label1, *Label2, *Label3;
  TPanel* Panel1;
  QTimer* Timer1;
  DragState Drag;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The greeting's timer wakes the program only while the window is shown; the steps it would
  // have taken while the window was hidden are made up when it is shown again.
  QElapsedTimer hiddenSince_;
};

}  // namespace tiravel
