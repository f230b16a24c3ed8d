#include <algorithm>
#include <gtest/gtest.h>

#include "biorhythm/WeekdayStrip.h"
#include "platform/Cp1251.h"

using namespace tiravel;

namespace {

// The texts of one row, left to right.
std::vector<std::u16string> Row(const StripLayout& layout, int top) {
  std::vector<StripText> row;
  for (const StripText& t : layout.texts) {
    if (t.top == top) row.push_back(t);
  }
  std::sort(row.begin(), row.end(), [](const StripText& a, const StripText& b) { return a.left < b.left; });
  std::vector<std::u16string> texts;
  for (const StripText& t : row) texts.push_back(t.text);
  return texts;
}

std::vector<std::u16string> Texts(std::initializer_list<const char16_t*> items) { return {items.begin(), items.end()}; }

}  // namespace

TEST(WeekdayStrip, StepTableOnTheChartClientArea) {
  struct Row {
    int span, step, leftmost, rightmost;
  };
  const Row rows[] = {
      {2, 152, 14, 624}, {3, 101, 15, 623}, {4, 76, 14, 624},  {5, 60, 18, 620},  {6, 50, 18, 620},
      {7, 43, 17, 621},  {8, 38, 14, 624},  {9, 33, 21, 617},  {10, 30, 18, 620}, {11, 27, 21, 617},
      {12, 25, 18, 620}, {13, 23, 19, 619}, {14, 21, 24, 614}, {15, 20, 18, 620}, {16, 19, 14, 624},
  };
  for (const Row& row : rows) {
    const StripLayout layout = LayoutWeekdayStrip(643, 248, {2024, 3, 13}, row.span);
    EXPECT_EQ(layout.barLeft, 322);
    EXPECT_EQ(layout.barTop, 0);
    EXPECT_EQ(layout.barRight, 324);
    EXPECT_EQ(layout.barBottom, 218);
    ASSERT_EQ(layout.texts.size(), std::size_t(2 * (2 * row.span + 1))) << row.span;
    // Each day: its number on the upper row, its name just under it at the same left edge.
    for (std::size_t i = 0; i < layout.texts.size(); i += 2) {
      EXPECT_EQ(layout.texts[i].top, 98);
      EXPECT_EQ(layout.texts[i + 1].top, 118);
      EXPECT_EQ(layout.texts[i].left, layout.texts[i + 1].left);
    }
    EXPECT_EQ(layout.texts[0].left, 320) << "the chosen day starts 2 pixels left of the bar";
    EXPECT_EQ(layout.texts[2].left - 320, row.step) << row.span;
    EXPECT_EQ(321 - 3 - layout.texts[4].left, row.step) << row.span;
    int leftmost = layout.texts[0].left, rightmost = leftmost;
    for (const StripText& t : layout.texts) {
      leftmost = std::min(leftmost, t.left);
      rightmost = std::max(rightmost, t.left);
    }
    EXPECT_EQ(leftmost, row.leftmost) << row.span;
    EXPECT_EQ(rightmost, row.rightmost) << row.span;
  }
}

// The chosen day comes first; then, day by day outwards, the later day before the earlier one.
TEST(WeekdayStrip, DrawingOrder) {
  const StripLayout layout = LayoutWeekdayStrip(643, 248, {2024, 3, 13}, 2);
  const std::pair<int, const char16_t*> expected[] = {
      {320, u"13"}, {320, u"ср"}, {472, u"14"}, {472, u"чт"}, {166, u"12"},
      {166, u"вт"}, {624, u"15"}, {624, u"пт"}, {14, u"11"},  {14, u"пн"},
  };
  ASSERT_EQ(layout.texts.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(layout.texts[i].left, expected[i].first) << i;
    EXPECT_EQ(layout.texts[i].text, expected[i].second) << i;
  }
}

TEST(WeekdayStrip, RowsReadAcrossWeeksMonthsAndYears) {
  struct Case {
    CalendarDate chosen;
    int span;
    std::vector<std::u16string> numbers, names;
  };
  const Case cases[] = {
      {{2024, 3, 13}, 2, Texts({u"11", u"12", u"13", u"14", u"15"}), Texts({u"пн", u"вт", u"ср", u"чт", u"пт"})},
      {{2024, 3, 1}, 2, Texts({u"28", u"29", u"1", u"2", u"3"}), Texts({u"ср", u"чт", u"пт", u"сб", u"вс"})},
      {{2023, 3, 1}, 2, Texts({u"27", u"28", u"1", u"2", u"3"}), Texts({u"пн", u"вт", u"ср", u"чт", u"пт"})},
      {{2024, 1, 1},
       3,
       Texts({u"29", u"30", u"31", u"1", u"2", u"3", u"4"}),
       Texts({u"пт", u"сб", u"вс", u"пн", u"вт", u"ср", u"чт"})},
  };
  for (const Case& c : cases) {
    const StripLayout layout = LayoutWeekdayStrip(643, 248, c.chosen, c.span);
    EXPECT_EQ(Row(layout, 98), c.numbers) << c.chosen.year << '-' << c.chosen.month;
    EXPECT_EQ(Row(layout, 118), c.names) << c.chosen.year << '-' << c.chosen.month;
  }
  const StripLayout wide = LayoutWeekdayStrip(643, 248, {2024, 3, 13}, 16);
  EXPECT_EQ(Row(wide, 98).size(), 33u);
  EXPECT_EQ(Row(wide, 98).front(), u"26");
  EXPECT_EQ(Row(wide, 98).back(), u"29");
}

// Halves are exact and then truncated toward zero, so odd and tiny sizes round that way.
TEST(WeekdayStrip, OddAndTinySizes) {
  struct Row {
    int width, height, cx, numberTop, nameTop, step;
  };
  const Row rows[] = {
      {644, 249, 322, 98, 118, 152},  // 124.5 - 26 = 98.5
      {645, 250, 322, 99, 119, 152},
      {40, 11, 20, -20, -0, 1},   // -20.5 and -0.5 truncate toward zero
      {20, 10, 10, -21, -1, -3},  // (10 - 17) / 2 = -3.5
  };
  for (const Row& row : rows) {
    const StripLayout layout = LayoutWeekdayStrip(row.width, row.height, {2024, 3, 13}, 2);
    EXPECT_EQ(layout.barLeft, row.cx + 1) << row.width;
    EXPECT_EQ(layout.barBottom, row.height - 30) << row.width;
    EXPECT_EQ(layout.texts[0].left, row.cx - 1) << row.width;
    EXPECT_EQ(layout.texts[0].top, row.numberTop) << row.height;
    EXPECT_EQ(layout.texts[1].top, row.nameTop) << row.height;
    EXPECT_EQ(layout.texts[2].left - layout.texts[0].left, row.step) << row.width;
  }
}
