#include <climits>
#include <gtest/gtest.h>

#include "biorhythm/DayCountText.h"
#include "biorhythm/DaysSinceBirth.h"
#include "platform/Cp1251.h"

using namespace tiravel;

TEST(DaysSinceBirth, WorkedExamplesFromTheDefaultBirthDate) {
  const CalendarDate birth{2007, 11, 29};
  struct Row {
    CalendarDate chosen;
    int32_t count;
    const char16_t* text;
  };
  const Row rows[] = {
      {{2007, 11, 29}, 0, u"Прошло 0 дней с момента рождения"},
      {{2007, 11, 30}, 1, u"Прошло 1 день с момента рождения"},
      {{2007, 12, 1}, 2, u"Прошло 2 дня с момента рождения"},
      {{2007, 12, 10}, 11, u"Прошло 11 дней с момента рождения"},
      {{2007, 12, 20}, 21, u"Прошло 21 день с момента рождения"},
      {{2008, 3, 9}, 101, u"Прошло 101 день с момента рождения"},
      {{2008, 11, 29}, 366, u"Прошло 366 дней с момента рождения"},
      {{2007, 11, 28}, -1, u"Прошло -1 день с момента рождения"},
  };
  for (const Row& row : rows) {
    const int32_t count = DaysSinceBirth(birth, row.chosen);
    EXPECT_EQ(count, row.count) << ToUtf8(row.text);
    EXPECT_EQ(DaysSinceBirthText(count), row.text) << count;
  }
}

TEST(DaysSinceBirth, LeapDays) {
  struct Row {
    CalendarDate birth, chosen;
    int32_t count;
  };
  const Row rows[] = {
      {{2008, 2, 28}, {2008, 3, 1}, 2},     {{2008, 2, 29}, {2009, 3, 1}, 366}, {{2007, 2, 28}, {2007, 3, 1}, 1},
      {{2008, 1, 10}, {2008, 12, 31}, 356}, {{2007, 3, 1}, {2008, 3, 1}, 366},  {{2008, 3, 1}, {2009, 3, 1}, 365},
      {{1900, 2, 28}, {1900, 3, 1}, 1},     {{2000, 2, 28}, {2000, 3, 1}, 2},   {{1899, 12, 30}, {2007, 11, 29}, 39415},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(DaysSinceBirth(row.birth, row.chosen), row.count) << row.birth.year;
    EXPECT_EQ(DaysSinceBirth(row.chosen, row.birth), -row.count) << row.birth.year;
  }
}

TEST(DaysSinceBirthText, WordFollowsTheLastTwoDigitsOfTheAbsoluteCount) {
  const std::pair<int32_t, const char16_t*> rows[] = {
      {1, u"день"},   {21, u"день"},  {101, u"день"},  {1001, u"день"}, {91, u"день"},  {11, u"дней"},
      {111, u"дней"}, {211, u"дней"}, {1011, u"дней"}, {2, u"дня"},     {3, u"дня"},    {4, u"дня"},
      {22, u"дня"},   {23, u"дня"},   {24, u"дня"},    {102, u"дня"},   {103, u"дня"},  {104, u"дня"},
      {94, u"дня"},   {12, u"дней"},  {13, u"дней"},   {14, u"дней"},   {112, u"дней"}, {113, u"дней"},
      {114, u"дней"}, {100, u"дней"}, {1000, u"дней"}, {0, u"дней"},    {5, u"дней"},   {20, u"дней"},
      {25, u"дней"},  {99, u"дней"},  {-1, u"день"},   {-22, u"дня"},   {-12, u"дней"}, {-101, u"день"},
  };
  for (auto [count, word] : rows) {
    const std::string digits = std::to_string(count);
    const std::u16string expected =
        u"Прошло " + std::u16string(digits.begin(), digits.end()) + u" " + word + u" с момента рождения";
    EXPECT_EQ(DaysSinceBirthText(count), expected) << count;
  }
  EXPECT_EQ(DaysSinceBirthText(-22), u"Прошло -22 дня с момента рождения");
  EXPECT_EQ(DaysSinceBirthText(-2147483647 - 1), u"Прошло -2147483648 дней с момента рождения");
  EXPECT_EQ(DaysSinceBirthText(2147483647), u"Прошло 2147483647 дней с момента рождения");
}

TEST(AgeCaption, WordFollowsTheCountWithTheSignKept) {
  const std::pair<int32_t, const char*> rows[] = {
      {1, "Возраст 1 день"},
      {2, "Возраст 2 дня"},
      {4, "Возраст 4 дня"},
      {5, "Возраст 5 дней"},
      {22, "Возраст 22 дня"},
      {11, "Возраст 11 дней"},
      {12, "Возраст 12 дней"},
      {0, "Возраст 0 дней"},
      {-1, "Возраст -1 день"},
      {-22, "Возраст -22 дня"},
      {-12, "Возраст -12 дней"},
      {101, "Возраст 101 день"},
      {104, "Возраст 104 дня"},
      {111, "Возраст 111 дней"},
      {112, "Возраст 112 дней"},
      {1000, "Возраст 1000 дней"},
      {1021, "Возраст 1021 день"},
      {INT32_MAX, "Возраст 2147483647 дней"},
      {INT32_MIN, "Возраст -2147483648 дней"},
  };
  for (auto [count, caption] : rows) EXPECT_EQ(ToUtf8(AgeCaption(count)), caption) << count;
}
