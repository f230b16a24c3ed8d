// Form6: the settings window — music on and off, and another melody from a file.
#pragma once

#include <QWidget>

#include "platform/Controls.h"
#include "platform/Skin.h"

namespace tiravel {

class TForm6 : public QWidget {
 public:
  TForm6();
  void FormCreate();
  void RadioButton1Click();
  void RadioButton2Click();
  void Image4Click();
  void Label1Click();
  void OpenDialog1CanClose(const QString& fileName);
  void Image2Click();
  void Image3Click();
  void Image1MouseDown(int x, int y);
  void Image1MouseUp(int x, int y);

  TImage *Image1, *Image2, *Image3, *Image4;
  TLabel* Label1;
  TRadioButton *RadioButton1, *RadioButton2;
  QString OpenDialog1InitialDir;
  DragState Drag;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace tiravel
