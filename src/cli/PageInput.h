// The name page's and the compatibility page's handling of what is typed, for the command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliText.h"
#include "names/RtfReader.h"

namespace tiravel::cli {

// The first name as the name page keeps it: the page removes every leading blank the moment it
// is typed; letter case and trailing blanks stay, so "Анна " finds nothing, as on the page.
std::u16string PageFirstName(std::u16string_view typed);

// A read RTF document as plain text: its paragraphs one a line, its line breaks kept, tabs kept,
// no formatting.
std::u16string PlainText(const RtfDocument& document);

struct Person {
  std::u16string surname, firstName, patronymic;
};

// "Фамилия Имя Отчество", split at blanks; names left out at the end stay empty. Nothing when
// there are more than three words.
std::optional<Person> SplitPerson(std::u16string_view names);

// The numerological person number: the vowel sums of the three names, reduced to one digit.
int PersonNumber(const Person& person);

// The page's messages for the names left empty, in the page's order.
std::vector<std::string> ForgottenNames(const Person& you, const Person& partner, Language language);

}  // namespace tiravel::cli
