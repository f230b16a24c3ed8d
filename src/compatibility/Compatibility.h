// Numerological and Feng-Shui keys of the forecast file.
#pragma once

#include <string>
#include <string_view>

namespace tiravel {

// Sum of the vowel values of a text (Cyrillic vowels and the Latin look-alikes A, E, O, Y).
int VowelSum(std::u16string_view text);
int VowelValue(char16_t c);

// Repeated digit sum down to one digit: 0 for 0, else 1 + (n - 1) mod 9.
int ReduceToDigit(long long n);

// "a_b" with the smaller number first.
std::u16string NumerologyKey(int userNumber, int partnerNumber);

// 1..5 from the last digit of the year: 0-1, 2-3, 4-5, 6-7, 8-9.
int YearGroup(int year);

// "g0_0h" with the smaller group first, e.g. 10_02.
std::u16string FengShuiKey(int userGroup, int partnerGroup);

}  // namespace tiravel
