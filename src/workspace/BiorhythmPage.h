// The biorhythm page: the birth date and the chosen day, the four cycles' chart over a span of
// days with its weekday strip, the days since birth, the person's name and the clock.
#pragma once

#include <QPainter>
#include <array>
#include <cstdint>
#include <vector>

#include "biorhythm/BiorhythmChart.h"
#include "widgets/Controls.h"
#include "workspace/LateControl.h"

namespace tiravel {

class Person;

class BiorhythmPage : public Panel {
 public:
  BiorhythmPage(QWidget* window, FieldBuilder& builder, Person& person);
  // The fields and what is computed from them (see LateControl), in their places among the page's controls.
  void BuildFields();
  // The clock bars' fill colours.
  void ColourClockBars();
  void TakeSkinColour(const QColor& skin);
  void TakeFieldsSkinColour(const QColor& skin);

  // The days from the birth date to the chosen day, and the sentence that says it.
  void CountDays();
  int32_t DayCount() const { return dayCount_; }
  // The shown cycles over the span around the chosen day.
  void DrawCurves();
  // Back to today: the day count and the curves follow.
  void ShowToday();
  // The clock and its bars, when the second has changed since they last showed.
  void ShowTime();

  DateField* BirthDate() const { return birthDate_; }
  DateField* ChosenDay() const { return chosenDay_; }
  ArrowSpinBox* Span() const { return span_; }
  TextField* Surname() const { return surname_; }
  TextField* FirstName() const { return firstName_; }
  TextField* Patronymic() const { return patronymic_; }
  BiorhythmChart* Chart() const { return chart_; }
  PaintSurface* WeekdayStrip() const { return weekdayStrip_; }
  AutoSizeLabel* DaysPassed() const { return daysPassed_; }
  AutoSizeLabel* Clock() const { return clock_; }
  // Physical, emotional, intellectual, intuitive.
  CheckBox* CycleBox(int cycle) const { return cycleBoxes_[static_cast<std::size_t>(cycle)]; }
  FlatProgressBar* HourBar() const { return hourBar_; }
  FlatProgressBar* MinuteBar() const { return minuteBar_; }
  FlatProgressBar* SecondBar() const { return secondBar_; }
  Picture* TodayButton() const { return todayButton_; }
  Picture* CloseButton() const { return closeButton_; }
  Picture* MinimiseButton() const { return minimiseButton_; }

 private:
  void PaintWeekdays(QPainter& painter);
  void FocusChartOnEnter(char16_t& key);

  Person& person_;
  int32_t dayCount_ = 0;
  qint64 clockSecond_ = -1;  // the second the clock last showed, counted from 1970 (UTC)
  std::vector<AutoSizeLabel*> captions_;
  AutoSizeLabel* patronymicCaption_;
  AutoSizeLabel* clock_;
  Picture *todayButton_, *minimiseButton_, *closeButton_;
  std::array<CheckBox*, 4> cycleBoxes_{};
  FlatProgressBar *hourBar_, *minuteBar_, *secondBar_;
  LateControl<AutoSizeLabel> daysPassed_;
  LateControl<DateField> chosenDay_, birthDate_;
  LateControl<BiorhythmChart> chart_;
  LateControl<PaintSurface> weekdayStrip_;
  LateControl<ArrowSpinBox> span_;
  LateControl<TextField> surname_, firstName_, patronymic_;
};

}  // namespace tiravel
