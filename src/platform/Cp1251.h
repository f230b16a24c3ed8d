// Windows-1251 at the edges, UTF-16 inside; case folding for name look-ups.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tiravel {

// Every byte maps to one character (the few unassigned bytes map to U+FFFD).
std::u16string DecodeCp1251(std::string_view bytes);
char16_t DecodeCp1251Byte(unsigned char byte);

// Empty optional when a character has no Windows-1251 byte.
std::optional<std::string> EncodeCp1251(std::u16string_view text);

// Lower case for Latin A-Z, Cyrillic А-Я and Ё; every other character is returned unchanged.
char16_t FoldCase(char16_t c);

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b);

// UTF-8 <-> UTF-16 for sources kept in UTF-8 (tests, tools).
std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view text);

}  // namespace tiravel
