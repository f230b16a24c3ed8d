#include <gtest/gtest.h>

#include "compatibility/Compatibility.h"
#include "platform/Cp1251.h"

using namespace tiravel;

TEST(VowelValue, EveryCountedLetterAndTheLetterThatCountNothing) {
  struct Row {
    const char16_t* letters;
    int value;
  };
  const Row rows[] = {
      {u"АаИиAa", 1}, {u"Ыы", 2},     {u"УуYy", 3},   {u"Ээ", 4},
      {u"Юю", 5},     {u"ЕеЯяEe", 6}, {u"ОоЁёOo", 7}, {u"ЙйЪъЬьБбIiUu 1-.", 0},
  };
  for (const Row& row : rows) {
    for (const char16_t* p = row.letters; *p; ++p) {
      EXPECT_EQ(VowelValue(*p), row.value) << "letter U+" << std::hex << int(*p);
    }
  }
}

TEST(VowelSum, WorkedPersons) {
  EXPECT_EQ(VowelSum(u"Иванов"), 9);
  EXPECT_EQ(VowelSum(u"Иван"), 2);
  EXPECT_EQ(VowelSum(u"Иванович"), 10);
  EXPECT_EQ(VowelSum(u"Петрова"), 14);
  EXPECT_EQ(VowelSum(u"Мария"), 8);
  EXPECT_EQ(VowelSum(u"Ивановна"), 10);
  EXPECT_EQ(VowelSum(std::u16string(37, u'О')), 259);
  EXPECT_EQ(VowelSum(u""), 0);
}

TEST(ReduceToDigit, Table) {
  const std::pair<long long, int> rows[] = {{0, 0},  {9, 9},  {10, 1},  {19, 1},       {21, 3},
                                            {32, 5}, {99, 9}, {259, 7}, {999999999, 9}};
  for (auto [n, digit] : rows) EXPECT_EQ(ReduceToDigit(n), digit) << n;
  for (long long n = 1; n < 2000; ++n) EXPECT_EQ(ReduceToDigit(n), 1 + (n - 1) % 9) << n;
}

TEST(NumerologyKey, SmallerFirstInEitherOrder) {
  EXPECT_EQ(NumerologyKey(3, 5), u"3_5");
  EXPECT_EQ(NumerologyKey(5, 3), u"3_5");
  EXPECT_EQ(NumerologyKey(4, 4), u"4_4");
  EXPECT_EQ(NumerologyKey(0, 9), u"0_9");
  EXPECT_EQ(NumerologyKey(ReduceToDigit(9 + 2 + 10), ReduceToDigit(14 + 8 + 10)), u"3_5");
}

TEST(YearGroup, EveryLastDigit) {
  const int expected[10] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  for (int digit = 0; digit < 10; ++digit) {
    EXPECT_EQ(YearGroup(1980 + digit), expected[digit]) << digit;
    EXPECT_EQ(YearGroup(2000 + digit), expected[digit]) << digit;
  }
}

TEST(FengShuiKey, Examples) {
  EXPECT_EQ(FengShuiKey(YearGroup(1986), YearGroup(1989)), u"40_05");
  EXPECT_EQ(FengShuiKey(YearGroup(1989), YearGroup(1986)), u"40_05");
  EXPECT_EQ(FengShuiKey(YearGroup(2000), YearGroup(2001)), u"10_01");
  EXPECT_EQ(FengShuiKey(YearGroup(1990), YearGroup(1985)), u"10_03");
  EXPECT_EQ(FengShuiKey(YearGroup(2007), YearGroup(2007)), u"40_04");
}
