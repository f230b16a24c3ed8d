// The person the three pages are about. Each page has its own fields for the surname, first name,
// patronymic and birth date; a change in one of them shows at once in the same field of the other
// pages. A name field's text goes out through its change handler, so each page also does what it
// does on a change of its own field; a date goes out without one, as a date set from code.
#pragma once

#include <array>
#include <vector>

namespace tiravel {

class DateField;
class TextField;

class Person {
 public:
  enum Part { Surname, FirstName, Patronymic };

  // The fields show the part in the order they are bound.
  void Bind(Part part, TextField* field);
  void BindBirthDate(DateField* field);

  // The field's page calls these from the field's change handler.
  void NameChanged(Part part, const TextField* from) const;
  void BirthDateChanged(const DateField* from) const;

 private:
  std::array<std::vector<TextField*>, 3> names_;
  std::vector<DateField*> birthDates_;
};

}  // namespace tiravel
