// Form1: the launcher, a small always-on-top figure whose button opens the menu.
#pragma once

#include <QWidget>

#include "platform/Controls.h"

namespace tiravel {

class TForm1 : public QWidget {
 public:
  TForm1();
  void FormCreate();
  void Image2Click();
  void Image1MouseDown(int x, int y);
  void Image1MouseUp(int x, int y);
  void FormDeactivate();
  // Asks "Are you sure?"; OK closes the main window, which ends the program.
  bool FormCloseQuery();

  TImage* Image1;
  TImage* Image2;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
};

}  // namespace tiravel
