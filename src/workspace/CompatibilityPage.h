// The compatibility page: your name and birth date and your partner's, with the numerological
// forecast from the six names and the Feng-Shui forecast from the two birth years.
#pragma once

#include <string>

#include "widgets/Controls.h"
#include "workspace/LateControl.h"

namespace tiravel {

class NameValueList;
class Person;

class CompatibilityPage : public Panel {
 public:
  CompatibilityPage(QWidget* window, FieldBuilder& builder, Person& person, NameValueList& dictionary);
  void BuildFields();
  void TakeSkinColour(const QColor& skin);
  void TakeFieldsSkinColour(const QColor& skin);

  // Each names what is missing in a box of its own, or shows its forecast under the fields.
  void ShowNumerology();
  void ShowFengShui();
  // Any change of the fields closes the forecast shown.
  void CollapseForecast();

  TextField* Surname() const { return surname_; }
  TextField* FirstName() const { return firstName_; }
  TextField* Patronymic() const { return patronymic_; }
  DateField* BirthDate() const { return birthDate_; }
  TextField* PartnerSurname() const { return partnerSurname_; }
  TextField* PartnerFirstName() const { return partnerFirstName_; }
  TextField* PartnerPatronymic() const { return partnerPatronymic_; }
  DateField* PartnerBirthDate() const { return partnerBirthDate_; }
  TextView* Forecast() const { return forecast_; }
  Picture* NumerologyButton() const { return numerologyButton_; }
  Picture* FengShuiButton() const { return fengShuiButton_; }
  Picture* CloseButton() const { return closeButton_; }
  Picture* MinimiseButton() const { return minimiseButton_; }

 private:
  void ShowForecast(const std::u16string& key);

  Person& person_;
  NameValueList& dictionary_;
  Picture *minimiseButton_, *closeButton_, *numerologyButton_, *fengShuiButton_;
  AutoSizeLabel *yourHeading_, *partnerHeading_;
  LateControl<TextField> surname_, firstName_, patronymic_;
  LateControl<DateField> birthDate_;
  LateControl<TextField> partnerSurname_, partnerFirstName_, partnerPatronymic_;
  LateControl<DateField> partnerBirthDate_;
  LateControl<TextView> forecast_;
};

}  // namespace tiravel
