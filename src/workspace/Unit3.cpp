// Form3: the workspace window — layout of the three pages, creation, page switching, the tick.
#include <QCloseEvent>

#include "workspace/Unit3.h"

#include <QAccessible>
#include <QDate>
#include <QEvent>
#include <QLocale>
#include <QTime>

#include "biorhythm/BiorhythmChart.h"
#include "music/MelodyPlayer.h"
#include "names/NameValueList.h"
#include "platform/ProgramActions.h"
#include "platform/Fonts.h"
#include "platform/Handler.h"
#include "platform/AssetLoad.h"
#include "platform/AssetPath.h"
#include "platform/Skin.h"
#include "workspace/ClockStrip.h"
#include "workspace/ClockText.h"

namespace tiravel {

int32_t DayCount = 0;

namespace {

constexpr int kTickMs = 50;
const QColor kOlive(128, 128, 0);

template <class T>
T* Place(T* control, int left, int top, int width, int height) {
  control->setGeometry(left, top, width, height);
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

QProgressBar* ClockBar(QWidget* page, int left, int maximum, const QString& name) {
  auto* bar = Place(new QProgressBar(page), left, 45, 20, 535);
  bar->setOrientation(Qt::Vertical);
  bar->setRange(0, maximum);
  bar->setValue(0);
  bar->setTextVisible(false);
  bar->setAccessibleName(name);
  return bar;
}

void SetBarColour(QProgressBar* bar, const QColor& colour) {
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Highlight, colour);
  bar->setPalette(palette);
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

TForm3::TForm3() : valueList_(std::make_unique<NameValueList>()), player_(std::make_unique<MelodyPlayer>()) {
  setWindowTitle(QStringLiteral("Тиравель"));
  setFont(LayoutFont(kSansFamily, 11));
  move(299, 334);
  resize(988, 674);

  Image1 = Place(new TImage(this), 0, 0, 988, 674);
  Image5 = PictureButton(this, 835, 84, 65, 65, QStringLiteral("Страница биоритмов"));
  Image6 = PictureButton(this, 834, 156, 73, 62, QStringLiteral("Страница значения имени"));
  Image10 = PictureButton(this, 834, 224, 81, 73, QStringLiteral("Страница совместимости"));
  Panel1 = Place(new TPanel(this, TPanel::Bevel::RaisedAndLowered), 69, 51, 735, 585);
  Panel2 = Place(new TPanel(this, TPanel::Bevel::RaisedAndLowered), 69, 51, 735, 585);
  Panel3 = Place(new TPanel(this, TPanel::Bevel::Raised), 69, 51, 735, 585);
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

  BuildPage1();
  BuildPage2();
  BuildPage3();
  ConnectHandlers();

  Timer1 = new QTimer(this);
  Timer1->setInterval(kTickMs);
  connect(Timer1, &QTimer::timeout, this, [this] { RunHandler([this] { Timer1Timer(); }); });
  Timer1->start();
  // The end of the melody, reported from the audio thread, runs the loop check on this thread at
  // once: waiting for the next tick would add up to a tick of silence to the loop.
  player_->SetEndNotification([this] {
    QMetaObject::invokeMethod(this, [this] { RunHandler([this] { MelodyLoopCheck(); }); }, Qt::QueuedConnection);
  });
}

TForm3::~TForm3() = default;

void TForm3::BuildPage1() {
  QWidget* page = Panel1;
  Label9 = PageLabel(page, QStringLiteral("          Имя:"), 256, 424);
  Label7 = PageLabel(page, QStringLiteral(" Фамилия:"), 256, 376);
  Label6 = PageLabel(page, QStringLiteral("дней"), 148, 448);
  Label5 = PageLabel(page, QStringLiteral("Отображать"), 116, 424);
  Label4 = PageLabel(page, QStringLiteral("Cегодня"), 24, 440);  // Latin C, as the layout has it
  Label3 = PageLabel(page, QStringLiteral("Дата рождения"), 16, 352);
  Label2 = PageLabel(page, QStringLiteral("Label2"), 24, 312);
  SetTextColour(Label2, Qt::black);
  Label11 = PageLabel(page, QStringLiteral("Отчество:"), 256, 472);
  Label1 = new TLabel(page, QString());
  Label1->setFont(LayoutFont(kSansFamily, 32));
  Label1->move(472, 540);
  Label1->SetCaption(QStringLiteral("18:31:33"));
  Image4 = PictureButton(page, 16, 512, 129, 33, QStringLiteral("Вернуть сегодняшний день"));
  Image3 = PictureButton(page, 656, 8, 33, 33, QStringLiteral("Свернуть"));
  Image2 = PictureButton(page, 696, 8, 33, 33, QStringLiteral("Закрыть"));
  DateTimePicker2 = PagePicker(page, TDateTimePicker::Style::UpDown, 16, 472, 121, QDate::currentDate(),
                               QStringLiteral("Cегодня"));
  DateTimePicker1 = PagePicker(page, TDateTimePicker::Style::UpDown, 16, 376, 121, QDate(2007, 11, 29),
                               QStringLiteral("Дата рождения"));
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
  Chart1 = Place(new BiorhythmChart(page), 4, 48, 645, 250);
  Chart1->setFocusPolicy(Qt::StrongFocus);  // Enter in the date and span fields moves the focus here
  Chart1->setAccessibleName(QStringLiteral("График биоритмов"));
  PaintBox1 = Place(new TPaintBox(Chart1), 1, 1, 643, 248);
  ProgressBar1 = ClockBar(page, 701, 23, QStringLiteral("Часы"));
  ProgressBar2 = ClockBar(page, 677, 59, QStringLiteral("Минуты"));
  ProgressBar3 = ClockBar(page, 653, 59, QStringLiteral("Секунды"));
  SpinEdit1 = Place(new TSpinEdit(page, 2, 16, 12), 144, 472, 57, 34);
  SpinEdit1->setFont(PageFont());
  SpinEdit1->setAccessibleName(QStringLiteral("Отображать дней"));
  Edit7 = PageEdit(page, 360, 376, 217, 32, QStringLiteral("Фамилия"));
  Edit8 = PageEdit(page, 360, 424, 217, 32, QStringLiteral("Имя"));
  Edit9 = PageEdit(page, 360, 472, 217, 32, QStringLiteral("Отчество"));
}

void TForm3::BuildPage2() {
  QWidget* page = Panel2;
  Image7 = PictureButton(page, 696, 8, 33, 33, QStringLiteral("Закрыть"));
  Image8 = PictureButton(page, 656, 8, 33, 33, QStringLiteral("Свернуть"));
  Label13 = PageLabel(page, QStringLiteral("Введите имя"), 14, 80);
  Label14 = PageLabel(page, QString(), 220, 112);
  Label15 = PageLabel(page, QString(), 200, 152);
  Label16 = PageLabel(page, QStringLiteral("Введите фамилию"), 14, 8);
  Label17 = PageLabel(page, QStringLiteral("Введите отчество"), 14, 184);
  Label18 = PageLabel(page, QStringLiteral("Введите дату рождения"), 230, 8);
  Label19 = PageLabel(page, QStringLiteral("Возраст "), 384, 40);
  for (TLabel* label : {Label13, Label16, Label17, Label18, Label19}) SetTextColour(label, kOlive);
  Image9 = PictureButton(page, 86, 144, 33, 33, QStringLiteral("Полное значение имени"));
  Image9->setToolTip(QStringLiteral("Полное значение имени"));
  Edit1 = PageEdit(page, 14, 112, 200, 32, QStringLiteral("Введите имя"));
  Edit2 = PageEdit(page, 14, 40, 200, 32, QStringLiteral("Введите фамилию"));
  Edit3 = PageEdit(page, 14, 216, 200, 32, QStringLiteral("Введите отчество"));
  DateTimePicker3 = PagePicker(page, TDateTimePicker::Style::DropDown, 238, 40, 129, QDate::currentDate(),
                               QStringLiteral("Введите дату рождения"));
  RichEdit1 = Place(new TRichEdit(page), 14, 248, 721, 0);
  RichEdit1->setFont(LayoutFont(kSerifFamily, 19, false, true));
  RichEdit1->setAccessibleName(QStringLiteral("Полное значение имени"));
  setTabOrder(Edit2, Edit1);
  setTabOrder(Edit1, Edit3);
  setTabOrder(Edit3, DateTimePicker3);
  setTabOrder(DateTimePicker3, RichEdit1);
}

void TForm3::BuildPage3() {
  QWidget* page = Panel3;
  Image11 = PictureButton(page, 656, 8, 33, 33, QStringLiteral("Свернуть"));
  Image12 = PictureButton(page, 696, 8, 33, 33, QStringLiteral("Закрыть"));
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
    heading->adjustSize();
  }
  Image13 = PictureButton(page, 16, 224, 33, 33, QStringLiteral("Числовая совместимость"));
  Image13->setToolTip(QStringLiteral("Числовая совместимость"));
  // The hint begins with a Latin C, as the layout has it.
  Image14 = PictureButton(page, 16, 264, 33, 33, QStringLiteral("Совместимость по Фэн-Шуй"));
  Image14->setToolTip(QStringLiteral("Cовместимость по Фэн-Шуй"));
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
  setTabOrder(Edit4, Edit5);
  setTabOrder(Edit5, Edit6);
  setTabOrder(Edit6, DateTimePicker4);
  setTabOrder(DateTimePicker4, Edit10);
  setTabOrder(Edit10, Edit11);
  setTabOrder(Edit11, Edit12);
  setTabOrder(Edit12, DateTimePicker5);
  setTabOrder(DateTimePicker5, RichEdit2);
}

void TForm3::ConnectHandlers() {
  Image1->OnMouseDown = [this](Qt::MouseButton, int x, int y) { Image1MouseDown(x, y); };
  Image1->OnMouseUp = [this](Qt::MouseButton, int x, int y) { Image1MouseUp(x, y); };
  Image5->OnClick = [this] { Image5Click(); };
  Image6->OnClick = [this] { Image6Click(); };
  Image10->OnClick = [this] { Image10Click(); };
  for (TImage* close : {Image2, Image7, Image12}) close->OnClick = [this] { Image2Click(); };
  for (TImage* minimise : {Image3, Image8, Image11}) minimise->OnClick = [this] { Image3Click(); };

  for (TCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) box->OnClick = [this] { CheckBoxClick(); };
  SpinEdit1->OnChange = [this] { SpinEdit1Change(); };
  PaintBox1->OnPaint = [this](QPainter& painter) { PaintBox1Paint(painter); };
  DateTimePicker1->OnChange = [this] { DateTimePicker1Change(); };
  DateTimePicker2->OnChange = [this] { DateTimePicker2Change(); };
  for (auto* control : {static_cast<QWidget*>(DateTimePicker1), static_cast<QWidget*>(DateTimePicker2)}) {
    static_cast<TDateTimePicker*>(control)->OnKeyPress = [this](char16_t& key) { FocusChartOnEnter(key); };
  }
  SpinEdit1->OnKeyPress = [this](char16_t& key) { FocusChartOnEnter(key); };
  Image4->OnMouseDown = [this](Qt::MouseButton, int, int) { Image4MouseDown(); };
  Image4->OnClick = [this] { Image4Click(); };
  Image4->OnMouseUp = [this](Qt::MouseButton, int, int) { Image4MouseUp(); };
  Edit7->OnChange = [this] { Edit7Change(); };
  Edit8->OnChange = [this] { Edit8Change(); };
  Edit9->OnChange = [this] { Edit9Change(); };

  Edit1->OnChange = [this] { Edit1Change(); };
  Edit2->OnChange = [this] { Edit2Change(); };
  Edit3->OnChange = [this] { Edit3Change(); };
  DateTimePicker3->OnChange = [this] { DateTimePicker3Change(); };
  Edit1->OnKeyPress = [this](char16_t& key) { Edit1KeyPress(key); };
  Edit2->OnKeyPress = [this](char16_t& key) { Edit2KeyPress(key); };
  Edit3->OnKeyPress = [this](char16_t& key) { Edit3KeyPress(key); };
  DateTimePicker3->OnKeyPress = [this](char16_t& key) { DateTimePicker3KeyPress(key); };
  Image9->OnClick = [this] { Image9Click(); };
  Image9->OnMouseDown = [this](Qt::MouseButton, int, int) { Image9MouseDown(); };
  Image9->OnMouseUp = [this](Qt::MouseButton, int, int) { Image9MouseUp(); };

  Image13->OnClick = [this] { Image13Click(); };
  Image14->OnClick = [this] { Image14Click(); };
  Edit4->OnChange = [this] { Edit4Change(); };
  Edit5->OnChange = [this] { Edit5Change(); };
  Edit6->OnChange = [this] { Edit6Change(); };
  DateTimePicker4->OnChange = [this] { DateTimePicker4Change(); };
  for (TEdit* partner : {Edit10, Edit11, Edit12}) partner->OnChange = [this] { CollapseForecast(); };
  DateTimePicker5->OnChange = [this] { CollapseForecast(); };
}

void TForm3::FormCreate() {
  // 1. The melody starts before any window is on screen.
  MelodyPlayer& player = MediaPlayer1();
  player.Close();
  player.SetFileName(AssetPath(u"\\bin\\ZaV_01.mp3"));
  player.Open();
  player.Play();
  // 2. Pictures.
  LoadPicture(Image1, u"\\bin\\Биоритмы_1.bmp");
  LoadPicture(Image2, u"\\bin\\siAlo2.ico");
  LoadPicture(Image3, u"\\bin\\siAlo3.ico");
  LoadPicture(Image4, u"\\bin\\batton_1.bmp");
  LoadPicture(Image5, u"\\bin\\закладка_1_1.bmp");
  LoadPicture(Image6, u"\\bin\\закладка_2_2.bmp");
  LoadPicture(Image10, u"\\bin\\закладка_3_2.bmp");
  LoadPicture(Image7, u"\\bin\\siAlo2.ico");
  LoadPicture(Image8, u"\\bin\\siAlo3.ico");
  LoadPicture(Image11, u"\\bin\\siAlo3.ico");
  LoadPicture(Image12, u"\\bin\\siAlo2.ico");
  // 3. The name dictionary.
  ValueListEditor1().LoadList(AssetPath(u"\\bin\\имя.txt"));
  // 4. The page buttons.
  LoadPicture(Image9, u"\\bin\\word.ico");
  LoadPicture(Image13, u"\\bin\\my icons.ico");
  LoadPicture(Image14, u"\\bin\\yin.ico");
  // 5. The drag state shared with the launcher.
  LauncherDragState().Reset();
  // 6. The clock bars' fill colours.
  SetBarColour(ProgressBar1, QColor(255, 0, 0));
  SetBarColour(ProgressBar2, QColor(255, 255, 0));
  SetBarColour(ProgressBar3, QColor(0, 0, 128));
  // 7. The chosen day is today.
  DateTimePicker2->SetDate(QDate::currentDate());
  // 8. Controls take the colour of the background's skin pixel.
  const QList<QWidget*> skinned = {
      CheckBox1, CheckBox2, CheckBox3, CheckBox4, Label1, Label4, Label5, Label6, SpinEdit1,
      DateTimePicker2, DateTimePicker1, Label2, Label3, Chart1, ProgressBar1, ProgressBar2, ProgressBar3,
      Label7, Edit7, Label9, Edit8, Label11, Edit9, Panel1, Panel2, Label13, Edit1, Label14, Edit2, Edit3,
      DateTimePicker3, RichEdit1, Panel3, Edit4, Edit5, Edit6, DateTimePicker4, Label25, Label26, Edit10,
      Edit11, Edit12, DateTimePicker5, RichEdit2};
  for (QWidget* control : skinned) SetBackgroundColour(control, SkinColour(Image1, 100, 100));
  // 9. The name page's birth date is today.
  DateTimePicker3->SetDate(QDate::currentDate());
  // 10. Shape.
  ApplySkin(this, Image1);
  // 11. Page 1 computed once.
  Action1Execute();
  Action2Execute();
  // 12. Top-most.
  ReassertTopMost(this);
}

void TForm3::FormActivate() {
  if (!Panel1->isHidden()) Chart1->setFocus();
}

void TForm3::Image5Click() {
  Panel2->hide();
  Panel1->show();
  Panel3->hide();
  LoadPicture(Image5, u"\\bin\\закладка_1_1.bmp");
  LoadPicture(Image6, u"\\bin\\закладка_2_2.bmp");
  LoadPicture(Image10, u"\\bin\\закладка_3_2.bmp");
  Action2Execute();
}

void TForm3::Image6Click() {
  Panel1->hide();
  Panel2->show();
  Panel3->hide();
  LoadPicture(Image5, u"\\bin\\закладка_1_2.bmp");
  LoadPicture(Image6, u"\\bin\\закладка_2_1.bmp");
  LoadPicture(Image10, u"\\bin\\закладка_3_2.bmp");
}

void TForm3::Image10Click() {
  LoadPicture(Image10, u"\\bin\\закладка_3_1.bmp");
  LoadPicture(Image5, u"\\bin\\закладка_1_2.bmp");
  LoadPicture(Image6, u"\\bin\\закладка_2_2.bmp");
  Panel3->show();
  Panel1->hide();
  Panel2->hide();
}

void TForm3::Image2Click() {
  if (!Panel2->isHidden() || !Panel3->isHidden()) {
    LoadPicture(Image6, u"\\bin\\закладка_2_2.bmp");
    LoadPicture(Image5, u"\\bin\\закладка_1_1.bmp");
    LoadPicture(Image10, u"\\bin\\закладка_3_2.bmp");
    Panel1->show();
    Panel2->hide();
    Panel3->hide();
  }
  RestoreLauncher();
  hide();
}

void TForm3::Image3Click() { MinimizeApplication(); }

void TForm3::Image1MouseDown(int x, int y) { LauncherDragState().Press(x, y); }

void TForm3::Image1MouseUp(int x, int y) { MoveByDrag(this, LauncherDragState(), x, y); }

void TForm3::Timer1Timer() {
  const QTime now = QTime::currentTime();
  const QLocale locale;
  const QString text = ClockText(now, locale);
  const ClockBars bars = ReadClockBars(text.toStdU16String(), now.hour(), now.minute(), now.second());
  ProgressBar1->setValue(bars.hours);
  ProgressBar2->setValue(bars.minutes);
  ProgressBar3->setValue(bars.seconds);
  if (Label1->Caption() != text) Label1->SetCaption(text);
  MelodyLoopCheck();
}

// The melody starts again once it has played to its end; nothing to check while none is open.
void TForm3::MelodyLoopCheck() {
  MelodyPlayer& player = MediaPlayer1();
  if (!player.IsOpen()) return;
  if (player.Length(0) == player.Position()) {
    player.GoToStart();
    player.Play();
  }
}

void TForm3::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) RunHandler([this] { FormActivate(); });
}

// A close from the window system (Alt+F4, a task bar or pager) does what its close picture does.
void TForm3::closeEvent(QCloseEvent* event) {
  event->ignore();
  RunHandler([this] { Image2Click(); });
}

}  // namespace tiravel
