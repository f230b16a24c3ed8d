#include "workspace/NameMeaningPage.h"

#include <QTextCharFormat>
#include <optional>

#include "biorhythm/DayCountText.h"
#include "names/NameValueList.h"
#include "names/RtfReader.h"
#include "names/RtfToDocument.h"
#include "names/ShortMeaning.h"
#include "platform/AppError.h"
#include "platform/AssetPath.h"
#include "platform/Cp1251.h"
#include "platform/Dialogs.h"
#include "platform/FileReader.h"
#include "platform/Fonts.h"
#include "platform/Handler.h"
#include "platform/Layout.h"
#include "widgets/Controls.h"
#include "workspace/BiorhythmPage.h"
#include "workspace/PageControls.h"
#include "workspace/Person.h"

namespace tiravel {
namespace {

namespace place = layout::workspace::nameMeaning;

const QColor kOlive(128, 128, 0);
// A text about one name is a few kilobytes. The view shows a text up to this size within about a
// second, whatever a crafted file makes of it; anything larger is no text the view should take.
constexpr std::size_t kMaxTextSize = 256u << 10;

// The per-name file's bytes, or nothing when it cannot be opened for reading.
std::optional<std::string> ReadPerNameFile(const std::u16string& firstName) {
  const std::optional<std::string> path = PerNameTextPath(firstName);
  if (!path) return std::nullopt;
  try {
    return ReadFileBytes(*path, kMaxTextSize);
  } catch (const FileReadError& error) {
    // Missing, or no file to read (a folder, a FIFO, a device): the program's own message.
    if (error.Fault() == FileFault::NotFound || error.Fault() == FileFault::NotRegular) return std::nullopt;
    throw AppError("Failed to Load Stream");
  }
}

}  // namespace

NameMeaningPage::NameMeaningPage(QWidget* window, FieldBuilder& builder, Person& person, NameValueList& dictionary,
                                 BiorhythmPage& biorhythms)
    : Panel(window, Panel::Bevel::RaisedAndLowered),
      person_(person),
      dictionary_(dictionary),
      biorhythms_(biorhythms),
      firstName_(builder),
      surname_(builder),
      patronymic_(builder),
      birthDate_(builder),
      fullText_(builder) {
  closeButton_ = PictureButton(this, layout::workspace::pageClose, QStringLiteral("Закрыть"));
  minimiseButton_ = PictureButton(this, layout::workspace::pageMinimise, QStringLiteral("Свернуть"));
  firstNameCaption_ = PageLabel(this, QStringLiteral("Введите имя"), place::firstNameCaption);
  meaningLines_[0] = PageLabel(this, QString(), place::meaningLines[0]);
  meaningLines_[1] = PageLabel(this, QString(), place::meaningLines[1]);
  AutoSizeLabel* surnameCaption = PageLabel(this, QStringLiteral("Введите фамилию"), place::surnameCaption);
  AutoSizeLabel* patronymicCaption = PageLabel(this, QStringLiteral("Введите отчество"), place::patronymicCaption);
  AutoSizeLabel* birthDateCaption = PageLabel(this, QStringLiteral("Введите дату рождения"), place::birthDateCaption);
  age_ = PageLabel(this, QStringLiteral("Возраст "), place::age);
  for (AutoSizeLabel* label : {firstNameCaption_, surnameCaption, patronymicCaption, birthDateCaption, age_}) {
    SetTextColour(label, kOlive);
  }
  fullTextButton_ = PictureButton(this, place::fullTextButton, QStringLiteral("Полное значение имени"));
  fullTextButton_->setToolTip(QStringLiteral("Полное значение имени"));
  fullTextButton_->onClick = [this] { ShowFullText(); };
  // Pressing and letting go show the same picture.
  fullTextButton_->onMouseDown = [this](Qt::MouseButton, int, int) {
    LoadPicture(fullTextButton_, u"\\bin\\word.ico");
  };
  fullTextButton_->onMouseUp = [this](Qt::MouseButton, int, int) { LoadPicture(fullTextButton_, u"\\bin\\word.ico"); };
}

void NameMeaningPage::BuildFields() {
  firstName_ = PageEdit(this, place::firstName, QStringLiteral("Введите имя"));
  surname_ = PageEdit(this, place::surname, QStringLiteral("Введите фамилию"));
  patronymic_ = PageEdit(this, place::patronymic, QStringLiteral("Введите отчество"));
  birthDate_ = PageDateField(this, DateField::Style::DropDown, place::birthDate, QDate::currentDate(),
                             QStringLiteral("Введите дату рождения"));
  fullText_ = Place(new TextView(this), {place::fullText.left, place::fullText.top, place::fullText.width, 0});
  fullText_->setFont(LayoutFont(kSerifFamily, 19, false, true));
  fullText_->setAccessibleName(QStringLiteral("Полное значение имени"));
  ChainTabOrder({surname_, firstName_, patronymic_, birthDate_, fullText_});

  firstName_->onChange = [this] { FirstNameChanged(); };
  surname_->onChange = [this] { person_.NameChanged(Person::Surname, surname_); };
  patronymic_->onChange = [this] { person_.NameChanged(Person::Patronymic, patronymic_); };
  birthDate_->onChange = [this] { BirthDateChanged(); };
  // Enter goes round the fields: surname, first name, patronymic, birth date.
  const auto enterMovesTo = [](QWidget* next) {
    return [next](char16_t& key) {
      if (key == 13) next->setFocus();
    };
  };
  surname_->onKeyPress = enterMovesTo(firstName_);
  firstName_->onKeyPress = enterMovesTo(patronymic_);
  patronymic_->onKeyPress = enterMovesTo(birthDate_);
  birthDate_->onKeyPress = enterMovesTo(surname_);
  person_.Bind(Person::Surname, surname_);
  person_.Bind(Person::FirstName, firstName_);
  person_.Bind(Person::Patronymic, patronymic_);
  person_.BindBirthDate(birthDate_);
}

void NameMeaningPage::TakeSkinColour(const QColor& skin) {
  for (QWidget* control : std::initializer_list<QWidget*>{this, firstNameCaption_, meaningLines_[0]}) {
    SetBackgroundColour(control, skin);
  }
}

void NameMeaningPage::TakeFieldsSkinColour(const QColor& skin) {
  for (QWidget* field : std::initializer_list<QWidget*>{firstName_, surname_, patronymic_, birthDate_, fullText_}) {
    SetBackgroundColour(field, skin);
  }
}

// A leading blank goes at once; the short meaning follows the name, and the full text of the
// name before closes.
void NameMeaningPage::FirstNameChanged() {
  fullText_->SetHeight(0);
  fullText_->clear();
  if (firstName_->text().startsWith(QLatin1Char(' '))) firstName_->SetText(firstName_->text().mid(1));
  const MeaningLines lines = SplitShortMeaning(dictionary_.LookUpValue(firstName_->text().toStdU16String()));
  meaningLines_[0]->SetCaption(QString::fromStdU16String(lines.line1));
  meaningLines_[1]->SetCaption(QString::fromStdU16String(lines.line2));
  person_.NameChanged(Person::FirstName, firstName_);
}

void NameMeaningPage::BirthDateChanged() {
  person_.BirthDateChanged(birthDate_);
  biorhythms_.CountDays();
  age_->SetCaption(QString::fromStdU16String(AgeCaption(biorhythms_.DayCount())));
}

void NameMeaningPage::ShowFullText() {
  if (fullText_->Height() != 0) return;
  const QString name = firstName_->text();
  if (name.isEmpty()) {
    AppDialogs().MessageBox(ApplicationTitle(), QStringLiteral("Вы забыли ввести имя"));
    return;
  }
  const std::optional<std::string> bytes = ReadPerNameFile(name.toStdU16String());
  if (!bytes) {
    AppDialogs().MessageBox(ApplicationTitle(), QStringLiteral("нет данных о имени \"") + name + QLatin1Char('"'));
    return;
  }
  if (LooksLikeRtf(*bytes)) {
    FillTextDocument(fullText_->document(), ParseRtf(*bytes));
  } else if (IsLoadableAsPlainText(*bytes)) {
    // Plain text takes the view's own font: setPlainText would reuse the format at the cursor,
    // which an RTF text shown before may have left (its heading's).
    fullText_->setCurrentCharFormat(QTextCharFormat());
    fullText_->setPlainText(QString::fromStdU16String(DecodeCp1251(*bytes)));
  } else {
    throw AppError("Failed to Load Stream");
  }
  for (int i = 1; i <= 4 * place::fullText.height; ++i) fullText_->SetHeight(i / 4);
  fullText_->ShowFromStart();
}

}  // namespace tiravel
