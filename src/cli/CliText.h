// The command line's own words in English or Russian, chosen by the locale.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tiravel::cli {

enum class Language { English, Russian };

// The language of messages for a locale's settings, read as the C library reads them: LC_ALL,
// then LC_MESSAGES, then LANG, the first that is set and not empty. Russian for a locale whose
// name begins with "ru", English otherwise. `get` is getenv or a stand-in for it.
Language LanguageFromEnvironment(const char* (*get)(const char*));

// One text in both languages, with each "{}" replaced by the next argument in turn.
std::string Say(Language language, std::string_view english, std::string_view russian,
                std::initializer_list<std::string_view> args = {});

}  // namespace tiravel::cli
