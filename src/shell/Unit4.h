// Form4: the splash window, the program's main window; closing it ends the program.
#pragma once

#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include "platform/Controls.h"

namespace tiravel {

class TForm4 : public QWidget {
 public:
  TForm4();
  void FormCreate();
  void Timer1Timer();

  TImage* Image1;
  QProgressBar* ProgressBar1;
  QTimer* Timer1;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace tiravel
