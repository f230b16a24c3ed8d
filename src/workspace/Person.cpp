#include "workspace/Person.h"

#include "widgets/Controls.h"

namespace tiravel {

void Person::Bind(Part part, TextField* field) { names_[part].push_back(field); }

void Person::BindBirthDate(DateField* field) { birthDates_.push_back(field); }

// Each field's own change handler may change the text further (the name page drops a leading
// blank), so every field is given the text as it stands then.
void Person::NameChanged(Part part, const TextField* from) const {
  for (TextField* field : names_[part]) {
    if (field != from) field->SetText(from->text());
  }
}

void Person::BirthDateChanged(const DateField* from) const {
  for (DateField* field : birthDates_) {
    if (field != from) field->SetDate(from->date());
  }
}

}  // namespace tiravel
