#include "workspace/CompatibilityPage.h"

#include "compatibility/Compatibility.h"
#include "names/NameValueList.h"
#include "platform/AssetPath.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Handler.h"
#include "platform/Layout.h"
#include "workspace/PageControls.h"
#include "workspace/Person.h"

namespace tiravel {
namespace {

namespace place = layout::workspace::compatibility;

int PersonNumber(const TextField* surname, const TextField* firstName, const TextField* patronymic) {
  return ReduceToDigit(static_cast<long long>(VowelSum(surname->text().toStdU16String())) +
                       VowelSum(firstName->text().toStdU16String()) + VowelSum(patronymic->text().toStdU16String()));
}

// Whatever a forecast request did to the list, the name page must be able to look names up again.
// The dictionary goes back in every case; when it fails to load, the error is shown and the list
// keeps what it held before this request, which is the dictionary.
class DictionaryRestorer {
 public:
  explicit DictionaryRestorer(NameValueList& list) : list_(list), saved_(list) {}
  ~DictionaryRestorer() {
    if (!reloaded_) list_ = saved_;
  }
  // The request's own last step: load the dictionary back from its file.
  void Reload() {
    try {
      list_.LoadList(AssetPath(u"\\bin\\имя.txt"));
      reloaded_ = true;
    } catch (...) {
      list_ = saved_;
      reloaded_ = true;
      throw;
    }
  }

 private:
  NameValueList& list_;
  NameValueList saved_;
  bool reloaded_ = false;
};

}  // namespace

CompatibilityPage::CompatibilityPage(QWidget* window, FieldBuilder& builder, Person& person, NameValueList& dictionary)
    : Panel(window, Panel::Bevel::Raised),
      person_(person),
      dictionary_(dictionary),
      surname_(builder),
      firstName_(builder),
      patronymic_(builder),
      birthDate_(builder),
      partnerSurname_(builder),
      partnerFirstName_(builder),
      partnerPatronymic_(builder),
      partnerBirthDate_(builder),
      forecast_(builder) {
  minimiseButton_ = PictureButton(this, layout::workspace::pageMinimise, QStringLiteral("Свернуть"));
  closeButton_ = PictureButton(this, layout::workspace::pageClose, QStringLiteral("Закрыть"));
  for (const auto& captions : {place::yourCaptions, place::partnerCaptions}) {
    PageLabel(this, QStringLiteral("Фамилия"), captions[0]);
    PageLabel(this, QStringLiteral("Имя"), captions[1]);
    PageLabel(this, QStringLiteral("Отчество"), captions[2]);
    PageLabel(this, QStringLiteral("Дата рождения"), captions[3]);
  }
  yourHeading_ = PageLabel(this, QStringLiteral("Информация о вас"), place::yourHeading);
  partnerHeading_ = PageLabel(this, QStringLiteral("Информация о партнере"), place::partnerHeading);
  for (AutoSizeLabel* heading : {yourHeading_, partnerHeading_}) {
    heading->setFont(LayoutFont(kSansFamily, 24, true, true, true));
    heading->SizeToCaption();
  }
  numerologyButton_ = PictureButton(this, place::numerologyButton, QStringLiteral("Числовая совместимость"));
  numerologyButton_->setToolTip(QStringLiteral("Числовая совместимость"));
  // The hint begins with a Latin C, as the layout has it.
  fengShuiButton_ = PictureButton(this, place::fengShuiButton, QStringLiteral("Совместимость по Фэн-Шуй"));
  fengShuiButton_->setToolTip(QStringLiteral("Cовместимость по Фэн-Шуй"));
  numerologyButton_->onClick = [this] { ShowNumerology(); };
  fengShuiButton_->onClick = [this] { ShowFengShui(); };
}

void CompatibilityPage::BuildFields() {
  surname_ = PageEdit(this, place::surname, QStringLiteral("Ваша фамилия"));
  firstName_ = PageEdit(this, place::firstName, QStringLiteral("Ваше имя"));
  patronymic_ = PageEdit(this, place::patronymic, QStringLiteral("Ваше отчество"));
  birthDate_ = PageDateField(this, DateField::Style::DropDown, place::birthDate, QDate(2007, 12, 9),
                             QStringLiteral("Ваша дата рождения"));
  partnerSurname_ = PageEdit(this, place::partnerSurname, QStringLiteral("Фамилия партнера"));
  partnerFirstName_ = PageEdit(this, place::partnerFirstName, QStringLiteral("Имя партнера"));
  partnerPatronymic_ = PageEdit(this, place::partnerPatronymic, QStringLiteral("Отчество партнера"));
  partnerBirthDate_ = PageDateField(this, DateField::Style::DropDown, place::partnerBirthDate, QDate(2007, 12, 9),
                                    QStringLiteral("Дата рождения партнера"));
  forecast_ = Place(new TextView(this), {place::forecast.left, place::forecast.top, place::forecast.width, 0});
  forecast_->setFont(LayoutFont(kSerifFamily, 24, false, true));
  forecast_->setAccessibleName(QStringLiteral("Прогноз совместимости"));
  ChainTabOrder({surname_, firstName_, patronymic_, birthDate_, partnerSurname_, partnerFirstName_, partnerPatronymic_,
                 partnerBirthDate_, forecast_});

  const struct {
    TextField* field;
    Person::Part part;
  } yours[] = {{surname_, Person::Surname}, {firstName_, Person::FirstName}, {patronymic_, Person::Patronymic}};
  for (const auto& y : yours) {
    y.field->onChange = [this, field = y.field, part = y.part] {
      person_.NameChanged(part, field);
      CollapseForecast();
    };
    person_.Bind(y.part, y.field);
  }
  birthDate_->onChange = [this] {
    person_.BirthDateChanged(birthDate_);
    CollapseForecast();
  };
  person_.BindBirthDate(birthDate_);
  for (TextField* partner : {partnerSurname_.get(), partnerFirstName_.get(), partnerPatronymic_.get()}) {
    partner->onChange = [this] { CollapseForecast(); };
  }
  partnerBirthDate_->onChange = [this] { CollapseForecast(); };
}

void CompatibilityPage::TakeSkinColour(const QColor& skin) {
  for (QWidget* control : std::initializer_list<QWidget*>{this, yourHeading_, partnerHeading_}) {
    SetBackgroundColour(control, skin);
  }
}

void CompatibilityPage::TakeFieldsSkinColour(const QColor& skin) {
  for (QWidget* field :
       std::initializer_list<QWidget*>{surname_, firstName_, patronymic_, birthDate_, partnerSurname_,
                                       partnerFirstName_, partnerPatronymic_, partnerBirthDate_, forecast_}) {
    SetBackgroundColour(field, skin);
  }
}

void CompatibilityPage::ShowForecast(const std::u16string& key) {
  forecast_->clear();
  forecast_->append(QString::fromStdU16String(dictionary_.LookUpValue(key)));
  forecast_->SetHeight(place::forecast.height);
  forecast_->ShowFromStart();
}

void CompatibilityPage::ShowNumerology() {
  const struct {
    TextField* field;
    const char16_t* message;
  } required[] = {
      {surname_, u"Вы забыли ввести свою фамилию"},
      {firstName_, u"Вы забыли ввести свое имя"},
      {patronymic_, u"Вы забыли ввести свое отчество"},
      {partnerSurname_, u"Вы забыли ввести фамилию партнера"},
      {partnerFirstName_, u"Вы забыли ввести имя партнера"},
      {partnerPatronymic_, u"Вы забыли ввести отчество партнера"},
  };
  bool missing = false;
  for (const auto& r : required) {
    if (r.field->text().isEmpty()) {
      AppDialogs().MessageBox(ApplicationTitle(), QString::fromUtf16(r.message));
      missing = true;
    }
  }
  DictionaryRestorer restorer(dictionary_);
  if (!missing) {
    dictionary_.LoadList(AssetPath(u"\\bin\\прогноз.txt"));
    const int user = PersonNumber(surname_, firstName_, patronymic_);
    const int partner = PersonNumber(partnerSurname_, partnerFirstName_, partnerPatronymic_);
    ShowForecast(NumerologyKey(user, partner));
  }
  restorer.Reload();
}

void CompatibilityPage::ShowFengShui() {
  const int user = YearGroup(birthDate_->date().year());
  const int partner = YearGroup(partnerBirthDate_->date().year());
  forecast_->SetHeight(0);
  DictionaryRestorer restorer(dictionary_);
  dictionary_.LoadList(AssetPath(u"\\bin\\прогноз.txt"));
  ShowForecast(FengShuiKey(user, partner));
  restorer.Reload();
}

void CompatibilityPage::CollapseForecast() { forecast_->SetHeight(0); }

}  // namespace tiravel
