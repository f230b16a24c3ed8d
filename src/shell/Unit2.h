// Form2: the main menu beside the launcher.
#pragma once

#include <QWidget>

#include "platform/Controls.h"

namespace tiravel {

class TForm2 : public QWidget {
 public:
  TForm2();
  void FormCreate();
  // Shows the menu; growing from its centre for 500 ms when it was hidden.
  void ShowMenu();
  void FormDeactivate();
  // The menu's place on the screen is the program's to say: it keeps it itself rather than reading
  // it back from the window system, which reports a Tool window's place wrongly while it is taken
  // in and let go.
  void MoveTo(QPoint place);
  QPoint Place() const { return place_; }

  void Image3Click();  // close
  void Image8Click();  // exit
  void Image2Click();  // minimise
  void Image4Click();  // biorhythms
  void Image5Click();  // name meaning
  void Image6Click();  // compatibility
  void Image7Click();  // about
  void Image9Click();  // settings

  TImage *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPoint place_;
};

}  // namespace tiravel
