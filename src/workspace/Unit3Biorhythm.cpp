// Form3, biorhythm page: day count, curves, weekday strip and the page's inputs.
#include <QDate>
#include <QPainter>

#include "biorhythm/BiorhythmChart.h"
#include "biorhythm/BiorhythmCurves.h"
#include "biorhythm/DaysSinceBirth.h"
#include "biorhythm/StripPainter.h"
#include "biorhythm/WeekdayStrip.h"
#include "platform/AssetLoad.h"
#include "platform/Fonts.h"
#include "workspace/Unit3.h"

namespace tiravel {
namespace {

CalendarDate ToCalendarDate(const QDate& date) { return {date.year(), date.month(), date.day()}; }

QColor ColourOfRgb(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

void TForm3::Action1Execute() {
  const CalendarDate chosen = ToCalendarDate(DateTimePicker2->date());
  const CalendarDate birth = ToCalendarDate(DateTimePicker1->date());
  DayCount = DaysSinceBirth(birth, chosen);
  Label2->SetCaption(QString::fromStdU16String(DaysSinceBirthText(DayCount)));
}

void TForm3::Action2Execute() {
  for (int series = 0; series < 5; ++series) Chart1->ClearSeries(series);
  const std::array<bool, 4> shown = {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(),
                                     CheckBox4->isChecked()};
  const auto allSeries = ComputeSeries(DayCount, SpinEdit1->value(), shown);
  for (int series = 0; series < 5; ++series) {
    for (const ChartPoint& point : allSeries[static_cast<std::size_t>(series)]) {
      Chart1->AddPoint(series, point.x, point.y, ColourOfRgb(point.rgb), QString::fromStdU16String(point.label));
    }
  }
  PaintBox1->update();
  // What was just drawn, in words: a screen reader cannot see the curves.
  Chart1->setAccessibleDescription(QString::fromStdU16String(ChartDescription(DayCount, shown)));
}

void TForm3::CheckBoxClick() { Action2Execute(); }

void TForm3::SpinEdit1Change() { Action2Execute(); }

void TForm3::PaintBox1Paint(QPainter& painter) {
  const StripLayout layout = LayoutWeekdayStrip(PaintBox1->width(), PaintBox1->height(),
                                                ToCalendarDate(DateTimePicker2->date()), SpinEdit1->value());
  PaintWeekdayStrip(painter, layout, Chart1->palette().color(QPalette::Window), font());
}

void TForm3::DateTimePicker1Change() {
  DateTimePicker3->SetDate(DateTimePicker1->date());
  DateTimePicker4->SetDate(DateTimePicker1->date());
  Action1Execute();
  Action2Execute();
}

void TForm3::DateTimePicker2Change() {
  Action1Execute();
  Action2Execute();
}

void TForm3::Image4MouseDown() { LoadPicture(Image4, u"\\bin\\batton_2.bmp"); }

void TForm3::Image4Click() {
  DateTimePicker2->SetDate(QDate::currentDate());
  Action1Execute();
  Action2Execute();
}

void TForm3::Image4MouseUp() { LoadPicture(Image4, u"\\bin\\batton_1.bmp"); }

void TForm3::FocusChartOnEnter(char16_t& key) {
  if (key == 13) Chart1->setFocus();
}

void TForm3::Edit7Change() {
  Edit2->SetText(Edit7->text());
  Edit4->SetText(Edit7->text());
}

void TForm3::Edit8Change() {
  Edit1->SetText(Edit8->text());
  Edit5->SetText(Edit8->text());
}

void TForm3::Edit9Change() {
  Edit3->SetText(Edit9->text());
  Edit6->SetText(Edit9->text());
}

}  // namespace tiravel
