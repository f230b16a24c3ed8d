#include "names/RtfTokenizer.h"

#include <algorithm>

namespace tiravel {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

RtfToken RtfTokenizer::Next() {
  RtfToken token;
  if (pos_ >= in_.size()) return token;
  const char c = in_[pos_];
  if (c == '{' || c == '}') {
    ++pos_;
    token.kind = c == '{' ? RtfToken::Kind::GroupOpen : RtfToken::Kind::GroupClose;
    return token;
  }
  if (c == '\\') {
    ++pos_;
    return Control();
  }
  const std::size_t end = std::min(in_.find_first_of("{}\\", pos_), in_.size());
  token.kind = RtfToken::Kind::Text;
  token.text = in_.substr(pos_, end - pos_);
  pos_ = end;
  return token;
}

// Whatever follows a backslash. A backslash at the very end of the input is nothing.
RtfToken RtfTokenizer::Control() {
  RtfToken token;
  if (pos_ >= in_.size()) return token;
  const char c = in_[pos_];
  if (!IsLetter(c)) {
    ++pos_;
    token.kind = RtfToken::Kind::Symbol;
    token.symbol = c;
    if (c != '\'') return token;
    int value = 0;
    int digits = 0;
    for (; digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0; ++digits) {
      value = value * 16 + HexValue(in_[pos_++]);
    }
    if (digits > 0) {  // without digits it stays a symbol that means nothing
      token.kind = RtfToken::Kind::HexByte;
      token.byte = static_cast<unsigned char>(value);
    }
    return token;
  }

  const std::size_t start = pos_;
  while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
  token.kind = RtfToken::Kind::Word;
  token.word = in_.substr(start, std::min(pos_ - start, kMaxWordLength));
  const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1]);
  if (negative) ++pos_;
  while (pos_ < in_.size() && IsDigit(in_[pos_])) {
    token.arg = std::min(token.arg * 10 + (in_[pos_] - '0'), kMaxArg);
    token.hasArg = true;
    ++pos_;
  }
  if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the word's delimiter, not text
  if (negative) token.arg = -token.arg;
  if (token.word == "bin") {
    token.kind = RtfToken::Kind::Binary;
    if (token.hasArg && token.arg > 0) {
      pos_ += static_cast<std::size_t>(std::min<long long>(token.arg, static_cast<long long>(in_.size() - pos_)));
    }
  }
  return token;
}

}  // namespace tiravel
