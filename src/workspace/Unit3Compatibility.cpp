// Form3, compatibility page: numerological and Feng-Shui forecasts.
#include "compatibility/Compatibility.h"
#include "names/NameValueList.h"
#include "platform/AssetPath.h"
#include "platform/Dialogs.h"
#include "platform/Handler.h"
#include "workspace/Unit3.h"

namespace tiravel {
namespace {

constexpr int kForecastHeight = 265;

int PersonNumber(const TEdit* surname, const TEdit* firstName, const TEdit* patronymic) {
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

void TForm3::ShowForecast(const std::u16string& key) {
  RichEdit2->clear();
  RichEdit2->append(QString::fromStdU16String(ValueListEditor1().LookUpValue(key)));
  RichEdit2->SetHeight(kForecastHeight);
  RichEdit2->ShowFromStart();
}

void TForm3::Image13Click() {
  const struct {
    TEdit* field;
    const char16_t* message;
  } required[] = {
      {Edit4, u"Вы забыли ввести свою фамилию"},  {Edit5, u"Вы забыли ввести свое имя"},
      {Edit6, u"Вы забыли ввести свое отчество"}, {Edit10, u"Вы забыли ввести фамилию партнера"},
      {Edit11, u"Вы забыли ввести имя партнера"}, {Edit12, u"Вы забыли ввести отчество партнера"},
  };
  bool missing = false;
  for (const auto& r : required) {
    if (r.field->text().isEmpty()) {
      AppDialogs().MessageBox(ApplicationTitle(), QString::fromUtf16(r.message));
      missing = true;
    }
  }
  DictionaryRestorer restorer(ValueListEditor1());
  if (!missing) {
    ValueListEditor1().LoadList(AssetPath(u"\\bin\\прогноз.txt"));
    const int user = PersonNumber(Edit4, Edit5, Edit6);
    const int partner = PersonNumber(Edit10, Edit11, Edit12);
    ShowForecast(NumerologyKey(user, partner));
  }
  restorer.Reload();
}

void TForm3::Image14Click() {
  const int user = YearGroup(DateTimePicker4->date().year());
  const int partner = YearGroup(DateTimePicker5->date().year());
  RichEdit2->SetHeight(0);
  DictionaryRestorer restorer(ValueListEditor1());
  ValueListEditor1().LoadList(AssetPath(u"\\bin\\прогноз.txt"));
  ShowForecast(FengShuiKey(user, partner));
  restorer.Reload();
}

void TForm3::CollapseForecast() { RichEdit2->SetHeight(0); }

void TForm3::Edit4Change() {
  Edit2->SetText(Edit4->text());
  CollapseForecast();
}

void TForm3::Edit5Change() {
  Edit1->SetText(Edit5->text());
  CollapseForecast();
}

void TForm3::Edit6Change() {
  Edit3->SetText(Edit6->text());
  CollapseForecast();
}

void TForm3::DateTimePicker4Change() {
  DateTimePicker3->SetDate(DateTimePicker4->date());
  DateTimePicker1->SetDate(DateTimePicker4->date());
  CollapseForecast();
}

}  // namespace tiravel
