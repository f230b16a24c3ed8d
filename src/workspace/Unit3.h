// Form3: the workspace window with its three pages (biorhythms, name meaning, compatibility).
#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Controls.h"

namespace tiravel {

class BackgroundListLoad;
class BiorhythmChart;
class MelodyPlayer;
class NameValueList;
class TForm3;

// A field of the workspace (edit, date, span or text view), or a control page 1 computes from
// them. Laying out a field's text loads the fonts, which is most of what building the windows
// costs, so these controls are built when the workspace is first shown or when one of them is
// first used, whichever comes first. The handle is used as the pointer it stands for.
template <class T>
class LateControl {
 public:
  explicit LateControl(TForm3* form) : form_(form) {}
  // A copy made before the controls are built would keep no control: use the pointer instead.
  LateControl(const LateControl&) = delete;
  T* get() const;
  T* operator->() const { return get(); }
  operator T*() const { return get(); }  // NOLINT(google-explicit-constructor): stands for the pointer

 private:
  friend class TForm3;
  LateControl& operator=(T* control) {
    control_ = control;
    return *this;
  }

  TForm3* form_;
  T* control_ = nullptr;
};

// Days from the birth date to the chosen day; written only by Action1Execute.
extern int32_t DayCount;

class TForm3 : public QWidget {
 public:
  TForm3();
  ~TForm3() override;

  void FormCreate();
  void FormActivate();
  void FocusShownPage();
  // Builds the fields (Unit3Layout.cpp) and runs what the window's creation left for them, once.
  void EnsureFields();
  void setVisible(bool visible) override;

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
  QTimer* Timer1 = nullptr;  // the tick: runs while the window is shown

  // Page 1.
  TLabel *Label9, *Label7, *Label6, *Label5, *Label4, *Label3, *Label11, *Label1;
  LateControl<TLabel> Label2{this};
  TImage *Image4, *Image3, *Image2;
  LateControl<TDateTimePicker> DateTimePicker2{this}, DateTimePicker1{this};
  TCheckBox *CheckBox4, *CheckBox3, *CheckBox2, *CheckBox1;
  LateControl<BiorhythmChart> Chart1{this};
  LateControl<TPaintBox> PaintBox1{this};
  TProgressBar *ProgressBar1, *ProgressBar2, *ProgressBar3;
  LateControl<TSpinEdit> SpinEdit1{this};
  LateControl<TEdit> Edit7{this}, Edit8{this}, Edit9{this};

  // Page 2.
  TImage *Image7, *Image8, *Image9;
  TLabel *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19;
  LateControl<TEdit> Edit1{this}, Edit2{this}, Edit3{this};
  LateControl<TDateTimePicker> DateTimePicker3{this};
  LateControl<TRichEdit> RichEdit1{this};

  // Page 3.
  TImage *Image11, *Image12, *Image13, *Image14;
  TLabel *Label20, *Label21, *Label22, *Label8, *Label10, *Label12, *Label23, *Label24, *Label25, *Label26;
  LateControl<TEdit> Edit4{this}, Edit5{this}, Edit6{this}, Edit10{this}, Edit11{this}, Edit12{this};
  LateControl<TDateTimePicker> DateTimePicker4{this}, DateTimePicker5{this};
  LateControl<TRichEdit> RichEdit2{this};

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildFrame();  // Unit3Layout.cpp, as are the pages and their fields
  void BuildPage1();
  void BuildPage2();
  void BuildPage3();
  void BuildFields();
  void ConnectHandlers();
  void ConnectFieldHandlers();
  // Runs the step now when the fields are built, else once they are.
  void WhenFieldsBuilt(std::function<void()> step);
  void ShowForecast(const std::u16string& key);

  std::unique_ptr<NameValueList> valueList_;
  std::unique_ptr<MelodyPlayer> player_;
  std::unique_ptr<BackgroundListLoad> dictionaryLoad_;  // started with the window, taken by its creation
  bool fieldsBuilt_ = false;
  qint64 clockSecond_ = -1;  // the second the clock last showed, counted from 1970 (UTC)
  std::vector<std::function<void()>> fieldSteps_;
};

template <class T>
T* LateControl<T>::get() const {
  form_->EnsureFields();
  return control_;
}

}  // namespace tiravel
