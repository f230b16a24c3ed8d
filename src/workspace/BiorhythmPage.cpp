#include "workspace/BiorhythmPage.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include "biorhythm/BiorhythmCurves.h"
#include "biorhythm/DayCountText.h"
#include "biorhythm/DaysSinceBirth.h"
#include "biorhythm/StripPainter.h"
#include "biorhythm/WeekdayStrip.h"
#include "platform/Accessible.h"
#include "platform/Fonts.h"
#include "platform/Layout.h"
#include "widgets/Controls.h"
#include "workspace/ClockStrip.h"
#include "workspace/ClockText.h"
#include "workspace/PageControls.h"
#include "workspace/Person.h"

namespace tiravel {
namespace {

namespace place = layout::workspace::biorhythms;

CalendarDate ToCalendarDate(const QDate& date) { return {date.year(), date.month(), date.day()}; }

QColor ColourOfRgb(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

FlatProgressBar* ClockBar(QWidget* page, const layout::Rect& bounds, int maximum, const QString& name) {
  auto* bar = Place(new FlatProgressBar(page), bounds);
  bar->setOrientation(Qt::Vertical);
  bar->setRange(0, maximum);
  bar->setValue(0);
  bar->setAccessibleName(name);
  KeepValueChangesQuiet(bar);  // the clock's seconds are not to be read out as they pass
  return bar;
}

void SetBarColour(QProgressBar* bar, const QColor& colour) {
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Highlight, colour);
  bar->setPalette(palette);
}

}  // namespace

BiorhythmPage::BiorhythmPage(QWidget* window, FieldBuilder& builder, Person& person)
    : Panel(window, Panel::Bevel::RaisedAndLowered),
      person_(person),
      daysPassed_(builder),
      chosenDay_(builder),
      birthDate_(builder),
      chart_(builder),
      weekdayStrip_(builder),
      span_(builder),
      surname_(builder),
      firstName_(builder),
      patronymic_(builder) {
  captions_ = {
      PageLabel(this, QStringLiteral("          Имя:"), place::firstNameCaption),
      PageLabel(this, QStringLiteral(" Фамилия:"), place::surnameCaption),
      PageLabel(this, QStringLiteral("дней"), place::spanUnitCaption),
      PageLabel(this, QStringLiteral("Отображать"), place::spanCaption),
      PageLabel(this, QStringLiteral("Cегодня"), place::chosenDayCaption),  // Latin C, as the layout has it
      PageLabel(this, QStringLiteral("Дата рождения"), place::birthDateCaption),
      patronymicCaption_ = PageLabel(this, QStringLiteral("Отчество:"), place::patronymicCaption),
  };
  clock_ = new AutoSizeLabel(this, QString());
  clock_->setFont(LayoutFont(kSansFamily, 32));
  clock_->move(place::clock.x, place::clock.y);
  clock_->SetCaption(QStringLiteral("18:31:33"));
  todayButton_ = PictureButton(this, place::todayButton, QStringLiteral("Вернуть сегодняшний день"));
  minimiseButton_ = PictureButton(this, layout::workspace::pageMinimise, QStringLiteral("Свернуть"));
  closeButton_ = PictureButton(this, layout::workspace::pageClose, QStringLiteral("Закрыть"));
  const struct {
    const char* caption;
    QColor colour;
  } boxes[] = {
      {"Физический", QColor(255, 0, 0)},
      {"Эмоциональный", QColor(0, 128, 0)},
      {"Интелектуальный", QColor(0, 0, 255)},
      {"Интуитивный", QColor(255, 0, 255)},
  };
  // Made from the right: each box stands above the one to its left, which it overlaps by a pixel,
  // so that its own left edge shows.
  for (int cycle = 3; cycle >= 0; --cycle) {
    const auto& b = boxes[cycle];
    auto* box =
        Place(new CheckBox(this, QString::fromUtf8(b.caption)), place::cycleBoxes[static_cast<std::size_t>(cycle)]);
    box->setFont(PageFont());
    box->setChecked(true);
    box->setCursor(Qt::PointingHandCursor);
    SetTextColour(box, b.colour);
    box->onClick = [this] { DrawCurves(); };
    cycleBoxes_[static_cast<std::size_t>(cycle)] = box;
  }
  for (CheckBox* box : cycleBoxes_) box->raise();
  hourBar_ = ClockBar(this, place::hourBar, 23, QStringLiteral("Часы"));
  minuteBar_ = ClockBar(this, place::minuteBar, 59, QStringLiteral("Минуты"));
  secondBar_ = ClockBar(this, place::secondBar, 59, QStringLiteral("Секунды"));

  todayButton_->onMouseDown = [this](Qt::MouseButton, int, int) { LoadPicture(todayButton_, u"\\bin\\batton_2.bmp"); };
  todayButton_->onClick = [this] { ShowToday(); };
  todayButton_->onMouseUp = [this](Qt::MouseButton, int, int) { LoadPicture(todayButton_, u"\\bin\\batton_1.bmp"); };
}

// The fields, and the label and chart computed from them, each put in its place among the page's
// controls: the order of a page's children is how they stack and how a screen reader lists them,
// and the focus chain is the order Tab walks them.
void BiorhythmPage::BuildFields() {
  daysPassed_ = PageLabel(this, QStringLiteral("Label2"), place::daysPassed);
  SetTextColour(daysPassed_, Qt::black);
  daysPassed_->stackUnder(patronymicCaption_);
  chosenDay_ =
      PageDateField(this, DateField::Style::UpDown, place::chosenDay, QDate::currentDate(), QStringLiteral("Cегодня"));
  birthDate_ = PageDateField(this, DateField::Style::UpDown, place::birthDate, QDate(2007, 11, 29),
                             QStringLiteral("Дата рождения"));
  chosenDay_->stackUnder(cycleBoxes_[0]);
  birthDate_->stackUnder(cycleBoxes_[0]);
  chart_ = Place(new BiorhythmChart(this), place::chart);
  chart_->setFocusPolicy(Qt::StrongFocus);  // Enter in the date and span fields moves the focus here
  chart_->setAccessibleName(QStringLiteral("График биоритмов"));
  chart_->stackUnder(hourBar_);
  weekdayStrip_ = Place(new PaintSurface(chart_), place::weekdayStrip);
  span_ = Place(new ArrowSpinBox(this, 2, 16, 12), place::span);
  span_->setFont(PageFont());
  span_->setAccessibleName(QStringLiteral("Отображать дней"));
  surname_ = PageEdit(this, place::surname, QStringLiteral("Фамилия"));
  firstName_ = PageEdit(this, place::firstName, QStringLiteral("Имя"));
  patronymic_ = PageEdit(this, place::patronymic, QStringLiteral("Отчество"));
  ChainTabOrder({chosenDay_, birthDate_, cycleBoxes_[3], cycleBoxes_[2], cycleBoxes_[1], cycleBoxes_[0], chart_, span_,
                 surname_, firstName_, patronymic_});

  span_->onChange = [this] { DrawCurves(); };
  weekdayStrip_->onPaint = [this](QPainter& painter) { PaintWeekdays(painter); };
  birthDate_->onChange = [this] {
    person_.BirthDateChanged(birthDate_);
    CountDays();
    DrawCurves();
  };
  chosenDay_->onChange = [this] {
    CountDays();
    DrawCurves();
  };
  for (DateField* field : {chosenDay_.get(), birthDate_.get()}) {
    field->onKeyPress = [this](char16_t& key) { FocusChartOnEnter(key); };
  }
  span_->onKeyPress = [this](char16_t& key) { FocusChartOnEnter(key); };
  surname_->onChange = [this] { person_.NameChanged(Person::Surname, surname_); };
  firstName_->onChange = [this] { person_.NameChanged(Person::FirstName, firstName_); };
  patronymic_->onChange = [this] { person_.NameChanged(Person::Patronymic, patronymic_); };
  person_.Bind(Person::Surname, surname_);
  person_.Bind(Person::FirstName, firstName_);
  person_.Bind(Person::Patronymic, patronymic_);
  person_.BindBirthDate(birthDate_);
}

void BiorhythmPage::ColourClockBars() {
  SetBarColour(hourBar_, QColor(255, 0, 0));
  SetBarColour(minuteBar_, QColor(255, 255, 0));
  SetBarColour(secondBar_, QColor(0, 0, 128));
}

void BiorhythmPage::TakeSkinColour(const QColor& skin) {
  for (QWidget* control : cycleBoxes_) SetBackgroundColour(control, skin);
  for (QWidget* control : captions_) SetBackgroundColour(control, skin);
  for (QWidget* control : std::initializer_list<QWidget*>{clock_, hourBar_, minuteBar_, secondBar_, this}) {
    SetBackgroundColour(control, skin);
  }
}

void BiorhythmPage::TakeFieldsSkinColour(const QColor& skin) {
  for (QWidget* field : std::initializer_list<QWidget*>{span_, chosenDay_, birthDate_, daysPassed_, chart_, surname_,
                                                        firstName_, patronymic_}) {
    SetBackgroundColour(field, skin);
  }
}

void BiorhythmPage::CountDays() {
  const CalendarDate chosen = ToCalendarDate(chosenDay_->date());
  const CalendarDate birth = ToCalendarDate(birthDate_->date());
  dayCount_ = DaysSinceBirth(birth, chosen);
  daysPassed_->SetCaption(QString::fromStdU16String(DaysSinceBirthText(dayCount_)));
}

void BiorhythmPage::DrawCurves() {
  for (int series = 0; series < 5; ++series) chart_->ClearSeries(series);
  std::array<bool, 4> shown{};
  for (int cycle = 0; cycle < 4; ++cycle) shown[static_cast<std::size_t>(cycle)] = CycleBox(cycle)->isChecked();
  const auto allSeries = ComputeSeries(dayCount_, span_->value(), shown);
  for (int series = 0; series < 5; ++series) {
    for (const ChartPoint& point : allSeries[static_cast<std::size_t>(series)]) {
      chart_->AddPoint(series, point.x, point.y, ColourOfRgb(point.rgb), QString::fromStdU16String(point.label));
    }
  }
  weekdayStrip_->update();
  // What was just drawn, in words: a screen reader cannot see the curves.
  chart_->setAccessibleDescription(QString::fromStdU16String(ChartDescription(dayCount_, shown)));
}

void BiorhythmPage::ShowToday() {
  chosenDay_->SetDate(QDate::currentDate());
  CountDays();
  DrawCurves();
}

// The local time costs a look at the time zone each time it is asked for, so it is asked for once
// a second, not on every tick.
void BiorhythmPage::ShowTime() {
  const qint64 second = QDateTime::currentSecsSinceEpoch();
  if (second == clockSecond_) return;
  clockSecond_ = second;
  const QTime now = QTime::currentTime();
  const QLocale locale;
  const QString text = ClockText(now, locale);
  const ClockBars bars = ReadClockBars(text.toStdU16String(), now.hour(), now.minute(), now.second());
  hourBar_->setValue(bars.hours);
  minuteBar_->setValue(bars.minutes);
  secondBar_->setValue(bars.seconds);
  if (clock_->Caption() != text) clock_->SetCaption(text);
}

void BiorhythmPage::PaintWeekdays(QPainter& painter) {
  const StripLayout layout = LayoutWeekdayStrip(weekdayStrip_->width(), weekdayStrip_->height(),
                                                ToCalendarDate(chosenDay_->date()), span_->value());
  PaintWeekdayStrip(painter, layout, chart_->palette().color(QPalette::Window), font());
}

void BiorhythmPage::FocusChartOnEnter(char16_t& key) {
  if (key == 13) chart_->setFocus();
}

}  // namespace tiravel
