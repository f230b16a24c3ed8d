#include "compatibility/Compatibility.h"

#include <algorithm>
#include <string>

#include "platform/Cp1251.h"

namespace tiravel {
namespace {

std::u16string Digits(long long n) {
  std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}

}  // namespace

int VowelValue(char16_t c) {
  switch (FoldCase(c)) {
    case u'а':
    case u'и':
    case u'a':
      return 1;
    case u'ы':
      return 2;
    case u'у':
    case u'y':
      return 3;
    case u'э':
      return 4;
    case u'ю':
      return 5;
    case u'е':
    case u'я':
    case u'e':
      return 6;
    case u'о':
    case u'ё':
    case u'o':
      return 7;
    default:
      return 0;
  }
}

int VowelSum(std::u16string_view text) {
  int sum = 0;
  for (char16_t c : text) sum += VowelValue(c);
  return sum;
}

int ReduceToDigit(long long n) {
  while (n > 9) {
    long long digits = 0;
    for (; n > 0; n /= 10) digits += n % 10;
    n = digits;
  }
  return static_cast<int>(n);
}

std::u16string NumerologyKey(int userNumber, int partnerNumber) {
  auto [low, high] = std::minmax(userNumber, partnerNumber);
  return Digits(low) + u"_" + Digits(high);
}

int YearGroup(int year) { return (year % 10) / 2 + 1; }

std::u16string FengShuiKey(int userGroup, int partnerGroup) {
  auto [low, high] = std::minmax(userGroup, partnerGroup);
  return Digits(low) + u"0_0" + Digits(high);
}

}  // namespace tiravel
