#include "cli/CliText.h"

namespace tiravel::cli {

Language LanguageFromEnvironment(const char* (*get)(const char*)) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = get(name);
    if (value == nullptr || *value == '\0') continue;
    return std::string_view(value).substr(0, 2) == "ru" ? Language::Russian : Language::English;
  }
  return Language::English;
}

std::string Say(Language language, std::string_view english, std::string_view russian,
                std::initializer_list<std::string_view> args) {
  const std::string_view pattern = language == Language::Russian ? russian : english;
  std::string text;
  auto arg = args.begin();
  std::size_t from = 0;
  for (std::size_t at = pattern.find("{}"); at != std::string_view::npos; at = pattern.find("{}", from)) {
    text.append(pattern.substr(from, at - from));
    if (arg != args.end()) text.append(*arg++);
    from = at + 2;
  }
  text.append(pattern.substr(from));
  return text;
}

}  // namespace tiravel::cli
