// Writes a name text (heading, paragraphs, **bold** spans) as RTF the way a word processor saves it.
#pragma once

#include <string>
#include <string_view>

namespace tiravel {

// `source` is UTF-8: the heading on the first line, then paragraphs separated by blank lines.
// Returns the RTF bytes (7-bit; Cyrillic as \'hh in code page 1251).
std::string WriteNameTextRtf(std::string_view source);

}  // namespace tiravel
