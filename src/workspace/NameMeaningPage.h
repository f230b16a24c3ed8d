// The name page: the first name's short meaning as it is typed, the full text about the name, and
// the age in days from the birth date.
#pragma once

#include "widgets/Controls.h"
#include "workspace/LateControl.h"

namespace tiravel {

class BiorhythmPage;
class NameValueList;
class Person;

class NameMeaningPage : public Panel {
 public:
  NameMeaningPage(QWidget* window, FieldBuilder& builder, Person& person, NameValueList& dictionary,
                  BiorhythmPage& biorhythms);
  void BuildFields();
  void TakeSkinColour(const QColor& skin);
  void TakeFieldsSkinColour(const QColor& skin);

  // Opens the full text about the first name under the fields (once; a change of the name closes it).
  void ShowFullText();

  TextField* Surname() const { return surname_; }
  TextField* FirstName() const { return firstName_; }
  TextField* Patronymic() const { return patronymic_; }
  DateField* BirthDate() const { return birthDate_; }
  TextView* FullText() const { return fullText_; }
  AutoSizeLabel* MeaningFirstLine() const { return meaningLines_[0]; }
  AutoSizeLabel* MeaningSecondLine() const { return meaningLines_[1]; }
  AutoSizeLabel* Age() const { return age_; }
  Picture* FullTextButton() const { return fullTextButton_; }
  Picture* CloseButton() const { return closeButton_; }
  Picture* MinimiseButton() const { return minimiseButton_; }

 private:
  void FirstNameChanged();
  void BirthDateChanged();

  Person& person_;
  NameValueList& dictionary_;
  BiorhythmPage& biorhythms_;
  Picture *closeButton_, *minimiseButton_, *fullTextButton_;
  AutoSizeLabel* firstNameCaption_;
  AutoSizeLabel* meaningLines_[2];
  AutoSizeLabel* age_;
  LateControl<TextField> firstName_, surname_, patronymic_;
  LateControl<DateField> birthDate_;
  LateControl<TextView> fullText_;
};

}  // namespace tiravel
