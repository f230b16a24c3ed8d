// Form3: the workspace window with its three pages (biorhythms, name meaning, compatibility).
#pragma once

#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "platform/Controls.h"

namespace tiravel {

class BiorhythmChart;
class MelodyPlayer;
class NameValueList;

// Days from the birth date to the chosen day; written only by Action1Execute.
extern int32_t DayCount;

class TForm3 : public QWidget {
 public:
  TForm3();
  ~TForm3() override;

  void FormCreate();
  void FormActivate();

  // Page switching, close and minimise.
  void Image5Click();
  void Image6Click();
  void Image10Click();
  void Image2Click();
  void Image3Click();
  void Image1MouseDown(int x, int y);
  void Image1MouseUp(int x, int y);
  void Timer1Timer();
  // Go to start and play once the melody has played to its end: on every tick of Timer1, and at
  // once when the player reports the end.
  void MelodyLoopCheck();

  // Biorhythm page.
  void Action1Execute();
  void Action2Execute();
  void CheckBoxClick();
  void SpinEdit1Change();
  void PaintBox1Paint(QPainter& painter);
  void DateTimePicker1Change();
  void DateTimePicker2Change();
  void Image4MouseDown();
  void Image4Click();
  void Image4MouseUp();
  void FocusChartOnEnter(char16_t& key);
  void Edit7Change();
  void Edit8Change();
  void Edit9Change();

  // Name page.
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void DateTimePicker3Change();
  void Edit1KeyPress(char16_t& key);
  void Edit2KeyPress(char16_t& key);
  void Edit3KeyPress(char16_t& key);
  void DateTimePicker3KeyPress(char16_t& key);
  void Image9Click();
  void Image9MouseDown();
  void Image9MouseUp();

  // Compatibility page.
  void Image13Click();
  void Image14Click();
  void Edit4Change();
  void Edit5Change();
  void Edit6Change();
  void DateTimePicker4Change();
  void CollapseForecast();

  // The one name-value list and the one melody player of the program.
  NameValueList& ValueListEditor1() { return *valueList_; }
  MelodyPlayer& MediaPlayer1() { return *player_; }

  // Controls on the window.
  TImage* Image1;
  TImage* Image5;
  TImage* Image6;
  TImage* Image10;
  TPanel* Panel1;
  TPanel* Panel2;
  TPanel* Panel3;
  QTimer* Timer1;

  // Page 1.
  TLabel *Label9, *Label7, *Label6, *Label5, *Label4, *Label3, *Label2, *Label11, *Label1;
  TImage *Image4, *Image3, *Image2;
  TDateTimePicker *DateTimePicker2, *DateTimePicker1;
  TCheckBox *CheckBox4, *CheckBox3, *CheckBox2, *CheckBox1;
  BiorhythmChart* Chart1;
  TPaintBox* PaintBox1;
  QProgressBar *ProgressBar1, *ProgressBar2, *ProgressBar3;
  TSpinEdit* SpinEdit1;
  TEdit *Edit7, *Edit8, *Edit9;

  // Page 2.
  TImage *Image7, *Image8, *Image9;
  TLabel *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19;
  TEdit *Edit1, *Edit2, *Edit3;
  TDateTimePicker* DateTimePicker3;
  TRichEdit* RichEdit1;

  // Page 3.
  TImage *Image11, *Image12, *Image13, *Image14;
  TLabel *Label20, *Label21, *Label22, *Label8, *Label10, *Label12, *Label23, *Label24, *Label25, *Label26;
  TEdit *Edit4, *Edit5, *Edit6, *Edit10, *Edit11, *Edit12;
  TDateTimePicker *DateTimePicker4, *DateTimePicker5;
  TRichEdit* RichEdit2;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildFrame();  // Unit3Layout.cpp, as are the pages
  void BuildPage1();
  void BuildPage2();
  void BuildPage3();
  void ConnectHandlers();
  void ShowForecast(const std::u16string& key);

  std::unique_ptr<NameValueList> valueList_;
  std::unique_ptr<MelodyPlayer> player_;
};

}  // namespace tiravel
