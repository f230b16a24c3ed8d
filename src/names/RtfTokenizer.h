// RTF bytes cut into tokens: group braces, control words with their parameter, control symbols,
// \'hh bytes and runs of plain text. The tokenizer knows nothing of what a word means; it only
// keeps \binN's raw bytes, which may hold braces and backslashes, out of the token stream.
#pragma once

#include <cstddef>
#include <string_view>

namespace tiravel {

struct RtfToken {
  enum class Kind {
    End,         // no more input
    GroupOpen,   // {
    GroupClose,  // }
    Word,        // \word or \wordN: `word`, `hasArg`, `arg`
    Symbol,      // \ and a character that is not a letter: `symbol`
    HexByte,     // \'h or \'hh: `byte`
    Text,        // plain bytes up to the next brace or backslash: `text`
    Binary,      // \bin, with the N raw bytes that follow it already passed over
  };

  Kind kind = Kind::End;
  std::string_view word;  // at most kMaxWordLength letters; longer words are cut
  bool hasArg = false;
  long long arg = 0;  // within +-kMaxArg
  char symbol = 0;
  unsigned char byte = 0;
  std::string_view text;
};

class RtfTokenizer {
 public:
  static constexpr std::size_t kMaxWordLength = 32;
  static constexpr long long kMaxArg = 1'000'000'000'000LL;

  explicit RtfTokenizer(std::string_view in) : in_(in) {}

  // The next token; End once the input is used up, and on every call after that.
  RtfToken Next();

 private:
  RtfToken Control();

  std::string_view in_;
  std::size_t pos_ = 0;
};

}  // namespace tiravel
