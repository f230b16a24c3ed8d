// Form3: the workspace window — creation, page switching, the tick. Its controls are laid out in
// Unit3Layout.cpp.
#include "workspace/Unit3.h"

#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QLocale>
#include <QTime>
#include <string_view>
#include <utility>

#include "biorhythm/BiorhythmChart.h"
#include "music/MelodyPlayer.h"
#include "names/NameValueList.h"
#include "platform/AssetLoad.h"
#include "platform/AssetPath.h"
#include "platform/Fonts.h"
#include "platform/Handler.h"
#include "platform/ProgramActions.h"
#include "platform/Skin.h"
#include "workspace/ClockStrip.h"
#include "workspace/ClockText.h"

namespace tiravel {

int32_t DayCount = 0;

namespace {

constexpr int kTickMs = 50;
constexpr std::u16string_view kDictionary = u"\\bin\\имя.txt";

void SetBarColour(QProgressBar* bar, const QColor& colour) {
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Highlight, colour);
  bar->setPalette(palette);
}

}  // namespace

TForm3::TForm3()
    : valueList_(std::make_unique<NameValueList>()),
      player_(std::make_unique<MelodyPlayer>()),
      dictionaryLoad_(std::make_unique<BackgroundListLoad>(AssetPath(kDictionary))) {
  BuildFrame();
  BuildPage1();
  BuildPage2();
  BuildPage3();
  ConnectHandlers();

  Timer1 = new QTimer(this);
  Timer1->setInterval(kTickMs);
  connect(Timer1, &QTimer::timeout, this, [this] { RunHandler([this] { Timer1Timer(); }); });
  // The end of the melody, reported from the audio thread, runs the loop check on this thread at
  // once: waiting for the next tick would add up to a tick of silence to the loop.
  player_->SetEndNotification([this] {
    QMetaObject::invokeMethod(
        this, [this] { RunHandler([this] { MelodyLoopCheck(); }); }, Qt::QueuedConnection);
  });
}

TForm3::~TForm3() = default;

void TForm3::ConnectHandlers() {
  Image1->OnMouseDown = [this](Qt::MouseButton, int x, int y) { Image1MouseDown(x, y); };
  Image1->OnMouseUp = [this](Qt::MouseButton, int x, int y) { Image1MouseUp(x, y); };
  Image5->OnClick = [this] { Image5Click(); };
  Image6->OnClick = [this] { Image6Click(); };
  Image10->OnClick = [this] { Image10Click(); };
  for (TImage* close : {Image2, Image7, Image12}) close->OnClick = [this] { Image2Click(); };
  for (TImage* minimise : {Image3, Image8, Image11}) minimise->OnClick = [this] { Image3Click(); };
  for (TCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) box->OnClick = [this] { CheckBoxClick(); };
  Image4->OnMouseDown = [this](Qt::MouseButton, int, int) { Image4MouseDown(); };
  Image4->OnClick = [this] { Image4Click(); };
  Image4->OnMouseUp = [this](Qt::MouseButton, int, int) { Image4MouseUp(); };
  Image9->OnClick = [this] { Image9Click(); };
  Image9->OnMouseDown = [this](Qt::MouseButton, int, int) { Image9MouseDown(); };
  Image9->OnMouseUp = [this](Qt::MouseButton, int, int) { Image9MouseUp(); };
  Image13->OnClick = [this] { Image13Click(); };
  Image14->OnClick = [this] { Image14Click(); };
}

void TForm3::ConnectFieldHandlers() {
  SpinEdit1->OnChange = [this] { SpinEdit1Change(); };
  PaintBox1->OnPaint = [this](QPainter& painter) { PaintBox1Paint(painter); };
  DateTimePicker1->OnChange = [this] { DateTimePicker1Change(); };
  DateTimePicker2->OnChange = [this] { DateTimePicker2Change(); };
  for (TDateTimePicker* picker : std::initializer_list<TDateTimePicker*>{DateTimePicker1, DateTimePicker2}) {
    picker->OnKeyPress = [this](char16_t& key) { FocusChartOnEnter(key); };
  }
  SpinEdit1->OnKeyPress = [this](char16_t& key) { FocusChartOnEnter(key); };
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

  Edit4->OnChange = [this] { Edit4Change(); };
  Edit5->OnChange = [this] { Edit5Change(); };
  Edit6->OnChange = [this] { Edit6Change(); };
  DateTimePicker4->OnChange = [this] { DateTimePicker4Change(); };
  for (TEdit* partner : std::initializer_list<TEdit*>{Edit10, Edit11, Edit12})
    partner->OnChange = [this] { CollapseForecast(); };
  DateTimePicker5->OnChange = [this] { CollapseForecast(); };
}

void TForm3::EnsureFields() {
  if (fieldsBuilt_) return;
  fieldsBuilt_ = true;
  BuildFields();
  ConnectFieldHandlers();
  // What the window's creation did to the fields, in its order; a step that fails stops the rest,
  // as it would have stopped the creation.
  RunHandler([this] {
    for (const auto& step : std::exchange(fieldSteps_, {})) step();
  });
}

void TForm3::WhenFieldsBuilt(std::function<void()> step) {
  if (fieldsBuilt_) {
    step();
  } else {
    fieldSteps_.push_back(std::move(step));
  }
}

// The tick shows the clock and backs up the melody's report of its end. While the window is
// hidden nobody sees the clock and the report alone keeps the melody looping, so the tick sleeps;
// it ticks at once as the window shows, which then shows the right time from its first frame.
void TForm3::setVisible(bool visible) {
  if (visible) EnsureFields();
  QWidget::setVisible(visible);
  if (Timer1 == nullptr || visible == Timer1->isActive()) return;
  if (visible) {
    Timer1->start();
    RunHandler([this] { Timer1Timer(); });
  } else {
    Timer1->stop();
  }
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
  // 3. The name dictionary, read on a second thread since the window was built.
  const std::string dictionary = AssetPath(kDictionary);
  if (dictionaryLoad_ && dictionaryLoad_->Path() == dictionary) {
    std::exchange(dictionaryLoad_, nullptr)->TakeInto(ValueListEditor1());
  } else {
    ValueListEditor1().LoadList(dictionary);
  }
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
  WhenFieldsBuilt([this, today = QDate::currentDate()] { DateTimePicker2->SetDate(today); });
  // 8. Controls take the colour of the background's skin pixel.
  const QColor skin = SkinColour(Image1, layout::workspace::skinPixel.x, layout::workspace::skinPixel.y);
  for (QWidget* control : std::initializer_list<QWidget*>{
           CheckBox1, CheckBox2,    CheckBox3,    CheckBox4,    Label1,  Label4, Label5,  Label6,
           Label3,    ProgressBar1, ProgressBar2, ProgressBar3, Label7,  Label9, Label11, Panel1,
           Panel2,    Label13,      Label14,      Panel3,       Label25, Label26}) {
    SetBackgroundColour(control, skin);
  }
  WhenFieldsBuilt([this, skin] {
    for (QWidget* field : std::initializer_list<QWidget*>{
             SpinEdit1, DateTimePicker2, DateTimePicker1, Label2,    Chart1, Edit7, Edit8, Edit9,           Edit1,
             Edit2,     Edit3,           DateTimePicker3, RichEdit1, Edit4,  Edit5, Edit6, DateTimePicker4, Edit10,
             Edit11,    Edit12,          DateTimePicker5, RichEdit2}) {
      SetBackgroundColour(field, skin);
    }
  });
  // 9. The name page's birth date is today.
  WhenFieldsBuilt([this, today = QDate::currentDate()] { DateTimePicker3->SetDate(today); });
  // 10. Shape.
  ApplySkin(this, Image1);
  // 11. Page 1 computed once.
  WhenFieldsBuilt([this] {
    Action1Execute();
    Action2Execute();
  });
  // 12. Top-most.
  ReassertTopMost(this);
}

void TForm3::FormActivate() {
  if (!Panel1->isHidden()) {
    Chart1->setFocus();
    return;
  }
  // The name and compatibility pages: the first field in Tab order, unless the user is in a field
  // of the page already (coming back from a box, or from another program).
  QWidget* page = !Panel2->isHidden() ? static_cast<QWidget*>(Panel2) : Panel3;
  QWidget* first = page == Panel2 ? static_cast<QWidget*>(Edit2) : static_cast<QWidget*>(Edit4);
  QWidget* focused = focusWidget();
  if (focused == nullptr || !page->isAncestorOf(focused)) first->setFocus(Qt::ActiveWindowFocusReason);
}

// A page switched to while the window is active: the keyboard follows it, instead of staying in a
// field of the page now hidden (from the menu, the window's activation does the same).
void TForm3::FocusShownPage() {
  if (isActiveWindow()) FormActivate();
}

void TForm3::Image5Click() {
  Panel2->hide();
  Panel1->show();
  Panel3->hide();
  LoadPicture(Image5, u"\\bin\\закладка_1_1.bmp");
  LoadPicture(Image6, u"\\bin\\закладка_2_2.bmp");
  LoadPicture(Image10, u"\\bin\\закладка_3_2.bmp");
  Action2Execute();
  FocusShownPage();
}

void TForm3::Image6Click() {
  Panel1->hide();
  Panel2->show();
  Panel3->hide();
  LoadPicture(Image5, u"\\bin\\закладка_1_2.bmp");
  LoadPicture(Image6, u"\\bin\\закладка_2_1.bmp");
  LoadPicture(Image10, u"\\bin\\закладка_3_2.bmp");
  FocusShownPage();
}

void TForm3::Image10Click() {
  LoadPicture(Image10, u"\\bin\\закладка_3_1.bmp");
  LoadPicture(Image5, u"\\bin\\закладка_1_2.bmp");
  LoadPicture(Image6, u"\\bin\\закладка_2_2.bmp");
  Panel3->show();
  Panel1->hide();
  Panel2->hide();
  FocusShownPage();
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
  // The clock and its bars change with the second. The local time costs a look at the time zone
  // each time it is asked for, so it is asked for once a second, not on every tick.
  const qint64 second = QDateTime::currentSecsSinceEpoch();
  if (second != clockSecond_) {
    clockSecond_ = second;
    const QTime now = QTime::currentTime();
    const QLocale locale;
    const QString text = ClockText(now, locale);
    const ClockBars bars = ReadClockBars(text.toStdU16String(), now.hour(), now.minute(), now.second());
    ProgressBar1->setValue(bars.hours);
    ProgressBar2->setValue(bars.minutes);
    ProgressBar3->setValue(bars.seconds);
    if (Label1->Caption() != text) Label1->SetCaption(text);
  }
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
