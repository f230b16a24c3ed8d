#include "cli/PageInput.h"

#include <algorithm>

#include "compatibility/Compatibility.h"

namespace tiravel::cli {

std::u16string PageFirstName(std::u16string_view typed) {
  const std::size_t first = typed.find_first_not_of(u' ');
  return first == std::u16string_view::npos ? std::u16string() : std::u16string(typed.substr(first));
}

std::u16string PlainText(const RtfDocument& document) {
  std::u16string text;
  for (const RtfParagraph& paragraph : document.paragraphs) {
    for (const RtfRun& run : paragraph.runs) {
      for (const char16_t c : run.text) text += c == u'\u2028' ? u'\n' : c;
    }
    text += u'\n';
  }
  return text;
}

std::optional<Person> SplitPerson(std::u16string_view names) {
  std::vector<std::u16string> words;
  std::size_t at = 0;
  while ((at = names.find_first_not_of(u" \t", at)) != std::u16string_view::npos) {
    const std::size_t end = std::min(names.find_first_of(u" \t", at), names.size());
    words.emplace_back(names.substr(at, end - at));
    at = end;
  }
  if (words.size() > 3) return std::nullopt;
  words.resize(3);
  return Person{words[0], words[1], words[2]};
}

int PersonNumber(const Person& person) {
  return ReduceToDigit(static_cast<long long>(VowelSum(person.surname)) + VowelSum(person.firstName) +
                       VowelSum(person.patronymic));
}

std::vector<std::string> ForgottenNames(const Person& you, const Person& partner, Language language) {
  const struct {
    const std::u16string& name;
    std::string_view english, russian;
  } required[] = {
      {you.surname, "You forgot to enter your surname", "Вы забыли ввести свою фамилию"},
      {you.firstName, "You forgot to enter your first name", "Вы забыли ввести свое имя"},
      {you.patronymic, "You forgot to enter your patronymic", "Вы забыли ввести свое отчество"},
      {partner.surname, "You forgot to enter the partner's surname", "Вы забыли ввести фамилию партнера"},
      {partner.firstName, "You forgot to enter the partner's first name", "Вы забыли ввести имя партнера"},
      {partner.patronymic, "You forgot to enter the partner's patronymic", "Вы забыли ввести отчество партнера"},
  };
  std::vector<std::string> messages;
  for (const auto& r : required) {
    if (r.name.empty()) messages.push_back(Say(language, r.english, r.russian));
  }
  return messages;
}

}  // namespace tiravel::cli
