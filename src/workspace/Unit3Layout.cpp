// Form3's controls: the frame with its tabs and pages, and each page's controls at their places.
#include <QAccessible>
#include <QDate>
#include <initializer_list>

#include "biorhythm/BiorhythmChart.h"
#include "platform/Accessible.h"
#include "platform/Fonts.h"
#include "platform/Layout.h"
#include "workspace/Unit3.h"

namespace tiravel {

namespace {

const QColor kOlive(128, 128, 0);

template <class T>
T* Place(T* control, int left, int top, int width, int height) {
  control->setGeometry(left, top, width, height);
  return control;
}

template <class T>
T* Place(T* control, const layout::Rect& place) {
  SetPlace(control, place);
  return control;
}

QFont PageFont() { return LayoutFont(kSansFamily, 19); }

TLabel* PageLabel(QWidget* page, const QString& caption, int left, int top) {
  auto* label = new TLabel(page, QString());
  label->setFont(PageFont());
  label->move(left, top);
  label->SetCaption(caption);
  return label;
}

TEdit* PageEdit(QWidget* page, int left, int top, int width, int height, const QString& name) {
  auto* edit = Place(new TEdit(page), left, top, width, height);
  edit->setFont(PageFont());
  edit->setAccessibleName(name);
  return edit;
}

TDateTimePicker* PagePicker(QWidget* page, TDateTimePicker::Style style, int left, int top, int width,
                            const QDate& date, const QString& name) {
  auto* picker = Place(new TDateTimePicker(page, style), left, top, width, 32);
  picker->setFont(PageFont());
  picker->SetDate(date);
  picker->setAccessibleName(name);
  return picker;
}

TProgressBar* ClockBar(QWidget* page, int left, int maximum, const QString& name) {
  auto* bar = Place(new TProgressBar(page), left, 45, 20, 535);
  bar->setOrientation(Qt::Vertical);
  bar->setRange(0, maximum);
  bar->setValue(0);
  bar->setAccessibleName(name);
  KeepValueChangesQuiet(bar);  // the clock's seconds are not to be read out as they pass
  return bar;
}

// Tab walks the fields in this order.
void ChainTabOrder(std::initializer_list<QWidget*> fields) {
  QWidget* previous = nullptr;
  for (QWidget* field : fields) {
    if (previous != nullptr) QWidget::setTabOrder(previous, field);
    previous = field;
  }
}

// A screen reader names the workspace by the page it shows and hears which tab is the current
// one. Watching the page itself keeps this true whichever handler shows it, and when a handler
// stops half-way (a tab picture missing) after the pages have changed.
class PageAnnouncer : public QObject {
 public:
  PageAnnouncer(QWidget* page, QWidget* window, TImage* tab, const QString& windowName)
      : QObject(page), window_(window), tab_(tab), windowName_(windowName) {
    page->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    const bool shown = event->type() == QEvent::ShowToParent;
    if (!shown && event->type() != QEvent::HideToParent) return false;
    if (shown) window_->setAccessibleName(windowName_);
    if (QAccessible::isActive()) {
      QAccessible::State changed;
      changed.selected = true;
      QAccessibleStateChangeEvent change(tab_, changed);
      QAccessible::updateAccessibility(&change);
    }
    return false;
  }

 private:
  QWidget* window_;
  TImage* tab_;
  QString windowName_;
};

}  // namespace

void TForm3::BuildFrame() {
  setWindowTitle(QStringLiteral("Тиравель"));
  setFont(LayoutFont(kSansFamily, 11));
  move(299, 334);
  resize(layout::workspace::size.width, layout::workspace::size.height);

  Image1 = Place(new TImage(this), 0, 0, layout::workspace::size.width, layout::workspace::size.height);
  Image5 = PictureButton(this, layout::workspace::tabs[0], QStringLiteral("Страница биоритмов"));
  Image6 = PictureButton(this, layout::workspace::tabs[1], QStringLiteral("Страница значения имени"));
  Image10 = PictureButton(this, layout::workspace::tabs[2], QStringLiteral("Страница совместимости"));
  Panel1 = Place(new TPanel(this, TPanel::Bevel::RaisedAndLowered), layout::workspace::panels);
  Panel2 = Place(new TPanel(this, TPanel::Bevel::RaisedAndLowered), layout::workspace::panels);
  Panel3 = Place(new TPanel(this, TPanel::Bevel::Raised), layout::workspace::panels);
  Panel2->hide();
  Panel3->hide();
  setAccessibleName(QStringLiteral("Тиравель — биоритмы"));  // for screen readers; the title stays the layout's
  const struct {
    TPanel* page;
    TImage* tab;
    const char* windowName;
  } pages[] = {{Panel1, Image5, "Тиравель — биоритмы"},
               {Panel2, Image6, "Тиравель — значение имени"},
               {Panel3, Image10, "Тиравель — совместимость"}};
  for (const auto& p : pages) {
    p.tab->IsCurrentTab = [page = p.page] { return !page->isHidden(); };
    new PageAnnouncer(p.page, this, p.tab, QString::fromUtf8(p.windowName));
  }
}

void TForm3::BuildPage1() {
  QWidget* page = Panel1;
  Label9 = PageLabel(page, QStringLiteral("          Имя:"), 256, 424);
  Label7 = PageLabel(page, QStringLiteral(" Фамилия:"), 256, 376);
  Label6 = PageLabel(page, QStringLiteral("дней"), 148, 448);
  Label5 = PageLabel(page, QStringLiteral("Отображать"), 116, 424);
  Label4 = PageLabel(page, QStringLiteral("Cегодня"), 24, 440);  // Latin C, as the layout has it
  Label3 = PageLabel(page, QStringLiteral("Дата рождения"), 16, 352);
  Label11 = PageLabel(page, QStringLiteral("Отчество:"), 256, 472);
  Label1 = new TLabel(page, QString());
  Label1->setFont(LayoutFont(kSansFamily, 32));
  Label1->move(472, 540);
  Label1->SetCaption(QStringLiteral("18:31:33"));
  Image4 = PictureButton(page, layout::workspace::todayButton, QStringLiteral("Вернуть сегодняшний день"));
  Image3 = PictureButton(page, layout::workspace::pageMinimise, QStringLiteral("Свернуть"));
  Image2 = PictureButton(page, layout::workspace::pageClose, QStringLiteral("Закрыть"));
  const struct {
    TCheckBox** box;
    const char* caption;
    QColor colour;
    int left, width;
  } boxes[] = {
      {&CheckBox4, "Интуитивный", QColor(255, 0, 255), 500, 153},
      {&CheckBox3, "Интелектуальный", QColor(0, 0, 255), 316, 185},
      {&CheckBox2, "Эмоциональный", QColor(0, 128, 0), 140, 177},
      {&CheckBox1, "Физический", QColor(255, 0, 0), 4, 137},
  };
  for (const auto& b : boxes) {
    auto* box = Place(new TCheckBox(page, QString::fromUtf8(b.caption)), b.left, 8, b.width, 33);
    box->setFont(PageFont());
    box->setChecked(true);
    box->setCursor(Qt::PointingHandCursor);
    SetTextColour(box, b.colour);
    *b.box = box;
  }
  // The boxes overlap their left neighbours by a pixel: each stands above the one to its left, so
  // that its own left edge shows.
  for (TCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) box->raise();
  ProgressBar1 = ClockBar(page, 701, 23, QStringLiteral("Часы"));
  ProgressBar2 = ClockBar(page, 677, 59, QStringLiteral("Минуты"));
  ProgressBar3 = ClockBar(page, 653, 59, QStringLiteral("Секунды"));
}

void TForm3::BuildPage2() {
  QWidget* page = Panel2;
  Image7 = PictureButton(page, layout::workspace::pageClose, QStringLiteral("Закрыть"));
  Image8 = PictureButton(page, layout::workspace::pageMinimise, QStringLiteral("Свернуть"));
  Label13 = PageLabel(page, QStringLiteral("Введите имя"), 14, 80);
  Label14 = PageLabel(page, QString(), 220, 112);
  Label15 = PageLabel(page, QString(), 200, 152);
  Label16 = PageLabel(page, QStringLiteral("Введите фамилию"), 14, 8);
  Label17 = PageLabel(page, QStringLiteral("Введите отчество"), 14, 184);
  Label18 = PageLabel(page, QStringLiteral("Введите дату рождения"), 230, 8);
  Label19 = PageLabel(page, QStringLiteral("Возраст "), 384, 40);
  for (TLabel* label : {Label13, Label16, Label17, Label18, Label19}) SetTextColour(label, kOlive);
  Image9 = PictureButton(page, {86, 144, 33, 33}, QStringLiteral("Полное значение имени"));
  Image9->setToolTip(QStringLiteral("Полное значение имени"));
}

void TForm3::BuildPage3() {
  QWidget* page = Panel3;
  Image11 = PictureButton(page, layout::workspace::pageMinimise, QStringLiteral("Свернуть"));
  Image12 = PictureButton(page, layout::workspace::pageClose, QStringLiteral("Закрыть"));
  Label20 = PageLabel(page, QStringLiteral("Фамилия"), 56, 48);
  Label21 = PageLabel(page, QStringLiteral("Имя"), 240, 48);
  Label22 = PageLabel(page, QStringLiteral("Отчество"), 384, 48);
  Label8 = PageLabel(page, QStringLiteral("Дата рождения"), 512, 48);
  Label10 = PageLabel(page, QStringLiteral("Фамилия"), 56, 152);
  Label12 = PageLabel(page, QStringLiteral("Имя"), 240, 152);
  Label23 = PageLabel(page, QStringLiteral("Отчество"), 384, 152);
  Label24 = PageLabel(page, QStringLiteral("Дата рождения"), 512, 152);
  Label25 = PageLabel(page, QStringLiteral("Информация о вас"), 224, 16);
  Label26 = PageLabel(page, QStringLiteral("Информация о партнере"), 208, 112);
  for (TLabel* heading : {Label25, Label26}) {
    heading->setFont(LayoutFont(kSansFamily, 24, true, true, true));
    heading->SizeToCaption();
  }
  Image13 = PictureButton(page, {16, 224, 33, 33}, QStringLiteral("Числовая совместимость"));
  Image13->setToolTip(QStringLiteral("Числовая совместимость"));
  // The hint begins with a Latin C, as the layout has it.
  Image14 = PictureButton(page, {16, 264, 33, 33}, QStringLiteral("Совместимость по Фэн-Шуй"));
  Image14->setToolTip(QStringLiteral("Cовместимость по Фэн-Шуй"));
}

// The fields, and the label and chart page 1 computes from them, each put in its place among its
// page's controls: the order of a page's children is how they stack and how a screen reader lists
// them, and the focus chain is the order Tab walks them.
void TForm3::BuildFields() {
  QWidget* page = Panel1;
  Label2 = PageLabel(page, QStringLiteral("Label2"), 24, 312);
  SetTextColour(Label2, Qt::black);
  Label2->stackUnder(Label11);
  DateTimePicker2 =
      PagePicker(page, TDateTimePicker::Style::UpDown, 16, 472, 121, QDate::currentDate(), QStringLiteral("Cегодня"));
  DateTimePicker1 = PagePicker(page, TDateTimePicker::Style::UpDown, 16, 376, 121, QDate(2007, 11, 29),
                               QStringLiteral("Дата рождения"));
  DateTimePicker2->stackUnder(CheckBox1);
  DateTimePicker1->stackUnder(CheckBox1);
  Chart1 = Place(new BiorhythmChart(page), 4, 48, 645, 250);
  Chart1->setFocusPolicy(Qt::StrongFocus);  // Enter in the date and span fields moves the focus here
  Chart1->setAccessibleName(QStringLiteral("График биоритмов"));
  Chart1->stackUnder(ProgressBar1);
  PaintBox1 = Place(new TPaintBox(Chart1), 1, 1, 643, 248);
  SpinEdit1 = Place(new TSpinEdit(page, 2, 16, 12), 144, 472, 57, 34);
  SpinEdit1->setFont(PageFont());
  SpinEdit1->setAccessibleName(QStringLiteral("Отображать дней"));
  Edit7 = PageEdit(page, 360, 376, 217, 32, QStringLiteral("Фамилия"));
  Edit8 = PageEdit(page, 360, 424, 217, 32, QStringLiteral("Имя"));
  Edit9 = PageEdit(page, 360, 472, 217, 32, QStringLiteral("Отчество"));
  ChainTabOrder({DateTimePicker2, DateTimePicker1, CheckBox4, CheckBox3, CheckBox2, CheckBox1, Chart1, SpinEdit1, Edit7,
                 Edit8, Edit9});

  page = Panel2;
  Edit1 = PageEdit(page, 14, 112, 200, 32, QStringLiteral("Введите имя"));
  Edit2 = PageEdit(page, 14, 40, 200, 32, QStringLiteral("Введите фамилию"));
  Edit3 = PageEdit(page, 14, 216, 200, 32, QStringLiteral("Введите отчество"));
  DateTimePicker3 = PagePicker(page, TDateTimePicker::Style::DropDown, 238, 40, 129, QDate::currentDate(),
                               QStringLiteral("Введите дату рождения"));
  RichEdit1 = Place(new TRichEdit(page), 14, 248, 721, 0);
  RichEdit1->setFont(LayoutFont(kSerifFamily, 19, false, true));
  RichEdit1->setAccessibleName(QStringLiteral("Полное значение имени"));
  ChainTabOrder({Edit2, Edit1, Edit3, DateTimePicker3, RichEdit1});

  page = Panel3;
  Edit4 = PageEdit(page, 8, 72, 177, 32, QStringLiteral("Ваша фамилия"));
  Edit5 = PageEdit(page, 192, 72, 153, 32, QStringLiteral("Ваше имя"));
  Edit6 = PageEdit(page, 352, 72, 153, 32, QStringLiteral("Ваше отчество"));
  DateTimePicker4 = PagePicker(page, TDateTimePicker::Style::DropDown, 512, 72, 145, QDate(2007, 12, 9),
                               QStringLiteral("Ваша дата рождения"));
  Edit10 = PageEdit(page, 8, 184, 177, 32, QStringLiteral("Фамилия партнера"));
  Edit11 = PageEdit(page, 192, 184, 153, 32, QStringLiteral("Имя партнера"));
  Edit12 = PageEdit(page, 352, 184, 153, 32, QStringLiteral("Отчество партнера"));
  DateTimePicker5 = PagePicker(page, TDateTimePicker::Style::DropDown, 512, 184, 145, QDate(2007, 12, 9),
                               QStringLiteral("Дата рождения партнера"));
  RichEdit2 = Place(new TRichEdit(page), 56, 264, 625, 0);
  RichEdit2->setFont(LayoutFont(kSerifFamily, 24, false, true));
  RichEdit2->setAccessibleName(QStringLiteral("Прогноз совместимости"));
  ChainTabOrder({Edit4, Edit5, Edit6, DateTimePicker4, Edit10, Edit11, Edit12, DateTimePicker5, RichEdit2});
}

}  // namespace tiravel
