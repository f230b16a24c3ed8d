// The workspace window: creation, page switching, the tick.
#include "shell/WorkspaceWindow.h"

#include <QAccessible>
#include <QDate>
#include <QEvent>
#include <QTime>
#include <string_view>
#include <utility>

#include "music/MelodyPlayer.h"
#include "names/NameValueList.h"
#include "platform/AssetPath.h"
#include "platform/Fonts.h"
#include "platform/Handler.h"
#include "platform/ProgramActions.h"
#include "widgets/Controls.h"

namespace tiravel {
namespace {

// The tick comes this long after each second begins: late enough never to fall in the second
// before, soon enough that the clock's change is not seen late.
constexpr int kTickAfterSecondMs = 2;
constexpr std::u16string_view kDictionary = u"\\bin\\имя.txt";
constexpr std::u16string_view kMelody = u"\\bin\\ZaV_01.mp3";

std::unique_ptr<BackgroundListLoad>& EarlyDictionaryLoad() {
  static std::unique_ptr<BackgroundListLoad> load;
  return load;
}

std::unique_ptr<MelodyOpenAhead>& EarlyMelodyOpen() {
  static std::unique_ptr<MelodyOpenAhead> open;
  return open;
}

// The reading started early when there is one, for the dictionary the asset folder has now.
std::unique_ptr<BackgroundListLoad> DictionaryLoad() {
  std::unique_ptr<BackgroundListLoad> load = std::exchange(EarlyDictionaryLoad(), nullptr);
  if (load == nullptr || load->Path() != AssetPath(kDictionary)) {
    load = std::make_unique<BackgroundListLoad>(AssetPath(kDictionary));
  }
  return load;
}

// A screen reader names the workspace by the page it shows and hears which tab is the current
// one. Watching the page itself keeps this true whichever handler shows it, and when a handler
// stops half-way (a tab picture missing) after the pages have changed.
class PageAnnouncer : public QObject {
 public:
  PageAnnouncer(QWidget* page, QWidget* window, Picture* tab, const QString& windowName)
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
  Picture* tab_;
  QString windowName_;
};

}  // namespace

WorkspaceWindow::WorkspaceWindow()
    : SkinnedWindow(QStringLiteral("Тиравель"), QStringLiteral("Тиравель — биоритмы"), layout::workspace::size),
      dictionary_(std::make_unique<NameValueList>()),
      player_(std::make_unique<MelodyPlayer>()),
      dictionaryLoad_(DictionaryLoad()) {
  setFont(LayoutFont(kSansFamily, 11));
  move(layout::workspace::createdAt.x, layout::workspace::createdAt.y);
  biorhythmTab_ = PictureButton(this, layout::workspace::tabs[0], QStringLiteral("Страница биоритмов"));
  nameMeaningTab_ = PictureButton(this, layout::workspace::tabs[1], QStringLiteral("Страница значения имени"));
  compatibilityTab_ = PictureButton(this, layout::workspace::tabs[2], QStringLiteral("Страница совместимости"));
  FieldBuilder& builder = *this;
  biorhythms_ = new BiorhythmPage(this, builder, person_);
  nameMeaning_ = new NameMeaningPage(this, builder, person_, *dictionary_, *biorhythms_);
  compatibility_ = new CompatibilityPage(this, builder, person_, *dictionary_);
  for (Panel* page : std::initializer_list<Panel*>{biorhythms_, nameMeaning_, compatibility_}) {
    SetPlace(page, layout::workspace::panels);
  }
  nameMeaning_->hide();
  compatibility_->hide();
  const struct {
    Panel* page;
    Picture* tab;
    const char* windowName;
  } pages[] = {{biorhythms_, biorhythmTab_, "Тиравель — биоритмы"},
               {nameMeaning_, nameMeaningTab_, "Тиравель — значение имени"},
               {compatibility_, compatibilityTab_, "Тиравель — совместимость"}};
  for (const auto& p : pages) {
    p.tab->isCurrentTab = [page = p.page] { return !page->isHidden(); };
    new PageAnnouncer(p.page, this, p.tab, QString::fromUtf8(p.windowName));
  }

  DragByBackground();
  biorhythmTab_->onClick = [this] { ShowBiorhythms(); };
  nameMeaningTab_->onClick = [this] { ShowNameMeaning(); };
  compatibilityTab_->onClick = [this] { ShowCompatibility(); };
  for (Picture* close : {biorhythms_->CloseButton(), nameMeaning_->CloseButton(), compatibility_->CloseButton()}) {
    close->onClick = [this] { CloseWindow(); };
  }
  for (Picture* minimise :
       {biorhythms_->MinimiseButton(), nameMeaning_->MinimiseButton(), compatibility_->MinimiseButton()}) {
    minimise->onClick = [this] { Minimise(); };
  }

  tick_ = new QTimer(this);
  tick_->setSingleShot(true);
  tick_->setTimerType(Qt::PreciseTimer);
  connect(tick_, &QTimer::timeout, this, [this] {
    ArmTick();
    RunHandler([this] { Tick(); });
  });
  // The melody loops on the audio thread without a gap. Where that cannot be (no output, or a
  // file that cannot go back to its start) its end, reported from the audio thread, restarts it
  // on this thread at once: waiting for the next tick would add up to a tick of silence.
  player_->SetLooping(true);
  player_->SetEndNotification([this] {
    QMetaObject::invokeMethod(
        this, [this] { RunHandler([this] { player_->LoopAtEnd(); }); }, Qt::QueuedConnection);
  });
}

WorkspaceWindow::~WorkspaceWindow() = default;

void WorkspaceWindow::StartReadingAhead() {
  EarlyDictionaryLoad() = std::make_unique<BackgroundListLoad>(AssetPath(kDictionary));
  EarlyMelodyOpen() = std::make_unique<MelodyOpenAhead>(AssetPath(kMelody));
}

void WorkspaceWindow::EnsureFields() {
  if (fieldsBuilt_) return;
  fieldsBuilt_ = true;
  biorhythms_->BuildFields();
  nameMeaning_->BuildFields();
  compatibility_->BuildFields();
  // What the window's creation did to the fields, in its order; a step that fails stops the rest,
  // as it would have stopped the creation.
  RunHandler([this] {
    for (const auto& step : std::exchange(fieldSteps_, {})) step();
  });
}

void WorkspaceWindow::WhenFieldsBuilt(std::function<void()> step) {
  if (fieldsBuilt_) {
    step();
  } else {
    fieldSteps_.push_back(std::move(step));
  }
}

// The tick shows the clock and backs up the melody's report of its end. The clock's text changes
// only as a second begins, so the tick comes then, once a second, and not in between (the melody
// loops by itself, and reports an end it cannot loop over at once). While the window is hidden
// nobody sees the clock and the report alone keeps the melody looping, so the tick sleeps; it
// ticks at once as the window shows, which then shows the right time from its first frame.
void WorkspaceWindow::ArmTick() { tick_->start(1000 - QTime::currentTime().msec() + kTickAfterSecondMs); }

void WorkspaceWindow::setVisible(bool visible) {
  if (visible) EnsureFields();
  QWidget::setVisible(visible);
  if (tick_ == nullptr || visible == tick_->isActive()) return;
  if (visible) {
    ArmTick();
    RunHandler([this] { Tick(); });
  } else {
    tick_->stop();
  }
}

void WorkspaceWindow::Create() {
  // 1. The melody starts before any window is on screen.
  MelodyPlayer& player = Melody();
  player.Close();
  player.SetFileName(AssetPath(kMelody));
  if (std::unique_ptr<MelodyOpenAhead> ahead = std::exchange(EarlyMelodyOpen(), nullptr)) {
    player.Open(*ahead);  // opened since the program started, unless the asset folder changed
  } else {
    player.Open();
  }
  player.Play();
  // 2. Pictures.
  LoadPicture(Background(), u"\\bin\\Биоритмы_1.bmp");
  LoadPicture(biorhythms_->CloseButton(), u"\\bin\\siAlo2.ico");
  LoadPicture(biorhythms_->MinimiseButton(), u"\\bin\\siAlo3.ico");
  LoadPicture(biorhythms_->TodayButton(), u"\\bin\\batton_1.bmp");
  LoadPicture(biorhythmTab_, u"\\bin\\закладка_1_1.bmp");
  LoadPicture(nameMeaningTab_, u"\\bin\\закладка_2_2.bmp");
  LoadPicture(compatibilityTab_, u"\\bin\\закладка_3_2.bmp");
  LoadPicture(nameMeaning_->CloseButton(), u"\\bin\\siAlo2.ico");
  LoadPicture(nameMeaning_->MinimiseButton(), u"\\bin\\siAlo3.ico");
  LoadPicture(compatibility_->MinimiseButton(), u"\\bin\\siAlo3.ico");
  LoadPicture(compatibility_->CloseButton(), u"\\bin\\siAlo2.ico");
  // 3. The name dictionary, read on a second thread since the window was built.
  const std::string dictionary = AssetPath(kDictionary);
  if (dictionaryLoad_ && dictionaryLoad_->Path() == dictionary) {
    std::exchange(dictionaryLoad_, nullptr)->TakeInto(Dictionary());
  } else {
    Dictionary().LoadList(dictionary);
  }
  // 4. The page buttons.
  LoadPicture(nameMeaning_->FullTextButton(), u"\\bin\\word.ico");
  LoadPicture(compatibility_->NumerologyButton(), u"\\bin\\my icons.ico");
  LoadPicture(compatibility_->FengShuiButton(), u"\\bin\\yin.ico");
  // 5. The clock bars' fill colours.
  biorhythms_->ColourClockBars();
  // 6. The chosen day is today.
  WhenFieldsBuilt([this, today = QDate::currentDate()] { biorhythms_->ChosenDay()->SetDate(today); });
  // 7. Controls take the colour of the background's skin pixel.
  const QColor skin = SkinColourAt(layout::workspace::skinPixel);
  biorhythms_->TakeSkinColour(skin);
  nameMeaning_->TakeSkinColour(skin);
  compatibility_->TakeSkinColour(skin);
  WhenFieldsBuilt([this, skin] {
    biorhythms_->TakeFieldsSkinColour(skin);
    nameMeaning_->TakeFieldsSkinColour(skin);
    compatibility_->TakeFieldsSkinColour(skin);
  });
  // 8. The name page's birth date is today.
  WhenFieldsBuilt([this, today = QDate::currentDate()] { nameMeaning_->BirthDate()->SetDate(today); });
  // 9. Shape.
  ApplySkin();
  // 10. The biorhythm page computed once.
  WhenFieldsBuilt([this] {
    biorhythms_->CountDays();
    biorhythms_->DrawCurves();
  });
  // 11. Top-most.
  ReassertTopMost(this);
}

void WorkspaceWindow::Activated() {
  if (!biorhythms_->isHidden()) {
    biorhythms_->Chart()->setFocus();
    return;
  }
  // The name and compatibility pages: the first field in Tab order, unless the user is in a field
  // of the page already (coming back from a box, or from another program).
  QWidget* page = !nameMeaning_->isHidden() ? static_cast<QWidget*>(nameMeaning_) : compatibility_;
  QWidget* first = page == nameMeaning_ ? static_cast<QWidget*>(nameMeaning_->Surname())
                                        : static_cast<QWidget*>(compatibility_->Surname());
  QWidget* focused = focusWidget();
  if (focused == nullptr || !page->isAncestorOf(focused)) first->setFocus(Qt::ActiveWindowFocusReason);
}

// A page switched to while the window is active: the keyboard follows it, instead of staying in a
// field of the page now hidden (from the menu, the window's activation does the same).
void WorkspaceWindow::FocusShownPage() {
  if (isActiveWindow()) Activated();
}

void WorkspaceWindow::ShowBiorhythms() {
  nameMeaning_->hide();
  biorhythms_->show();
  compatibility_->hide();
  LoadPicture(biorhythmTab_, u"\\bin\\закладка_1_1.bmp");
  LoadPicture(nameMeaningTab_, u"\\bin\\закладка_2_2.bmp");
  LoadPicture(compatibilityTab_, u"\\bin\\закладка_3_2.bmp");
  biorhythms_->DrawCurves();
  FocusShownPage();
}

void WorkspaceWindow::ShowNameMeaning() {
  biorhythms_->hide();
  nameMeaning_->show();
  compatibility_->hide();
  LoadPicture(biorhythmTab_, u"\\bin\\закладка_1_2.bmp");
  LoadPicture(nameMeaningTab_, u"\\bin\\закладка_2_1.bmp");
  LoadPicture(compatibilityTab_, u"\\bin\\закладка_3_2.bmp");
  FocusShownPage();
}

void WorkspaceWindow::ShowCompatibility() {
  LoadPicture(compatibilityTab_, u"\\bin\\закладка_3_1.bmp");
  LoadPicture(biorhythmTab_, u"\\bin\\закладка_1_2.bmp");
  LoadPicture(nameMeaningTab_, u"\\bin\\закладка_2_2.bmp");
  compatibility_->show();
  biorhythms_->hide();
  nameMeaning_->hide();
  FocusShownPage();
}

void WorkspaceWindow::CloseWindow() {
  if (!nameMeaning_->isHidden() || !compatibility_->isHidden()) {
    LoadPicture(nameMeaningTab_, u"\\bin\\закладка_2_2.bmp");
    LoadPicture(biorhythmTab_, u"\\bin\\закладка_1_1.bmp");
    LoadPicture(compatibilityTab_, u"\\bin\\закладка_3_2.bmp");
    biorhythms_->show();
    nameMeaning_->hide();
    compatibility_->hide();
  }
  SkinnedWindow::CloseWindow();
}

void WorkspaceWindow::Tick() {
  biorhythms_->ShowTime();
  player_->LoopAtEnd();
}

void WorkspaceWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) RunHandler([this] { Activated(); });
}

}  // namespace tiravel
