// The application title derived from the executable's file name.
#pragma once

#include <string>
#include <string_view>

namespace tiravel {

// "PROG.EXE" -> "Prog", "tiravel" -> "tiravel": cut before the first full stop,
// every letter after the first in lower case.
std::u16string ApplicationTitleFromFileName(std::u16string_view fileName);

}  // namespace tiravel
