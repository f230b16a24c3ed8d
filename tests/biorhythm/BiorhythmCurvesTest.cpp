#include <cmath>
#include <gtest/gtest.h>

#include "biorhythm/BiorhythmCurves.h"

using namespace tiravel;

namespace {
constexpr std::array<bool, 4> kAllShown = {true, true, true, true};
constexpr std::array<bool, 4> kNoneShown = {false, false, false, false};
}  // namespace

TEST(BiorhythmValue, Samples) {
  const double expectedAtOne[4] = {0.2698, 0.2225, 0.1893, 0.1646};
  for (std::size_t cycle = 0; cycle < 4; ++cycle) {
    EXPECT_NEAR(BiorhythmValue(1, kHalfCycles[cycle]), expectedAtOne[cycle], 5e-5) << cycle;
    EXPECT_EQ(BiorhythmValue(0, kHalfCycles[cycle]), 0.0) << cycle;
    EXPECT_GT(BiorhythmValue(1, kHalfCycles[cycle]), 0.0) << "rising at birth, " << cycle;
  }
  EXPECT_NEAR(BiorhythmValue(7, 14), 1.0, 1e-12);
  EXPECT_NEAR(BiorhythmValue(23, 11.5), 0.0, 1e-12);
  EXPECT_NEAR(BiorhythmValue(38, 19), 0.0, 1e-12);
  EXPECT_NEAR(BiorhythmValue(-7, 14), -1.0, 1e-12);
  EXPECT_NEAR(BiorhythmValue(10000 * 28 + 7, 14), 1.0, 1e-9);
}

TEST(ComputeSeries, SizesAndRangeForEverySpan) {
  for (int span : {2, 12, 16}) {
    const auto series = ComputeSeries(500, span, kAllShown);
    const std::size_t days = 2 * span + 1;
    ASSERT_EQ(series[0].size(), days + 2) << span;
    for (std::size_t s = 1; s < 5; ++s) EXPECT_EQ(series[s].size(), days) << span;
    for (std::size_t i = 0; i < days; ++i) {
      EXPECT_EQ(series[0][i].x, 500 - span + int(i));
      EXPECT_EQ(series[0][i].y, 0.0);
      EXPECT_EQ(series[0][i].rgb, kBlack);
    }
    const ChartPoint& top = series[0][days];
    const ChartPoint& bottom = series[0][days + 1];
    EXPECT_EQ(top.x, 500 + span);
    EXPECT_EQ(top.y, 1.1);
    EXPECT_EQ(bottom.x, 500 + span);
    EXPECT_EQ(bottom.y, -1.1);
    EXPECT_EQ(top.rgb, kFuchsia);
    EXPECT_EQ(bottom.rgb, kFuchsia);
  }
}

TEST(ComputeSeries, CurvesColoursLabelsAndTheMiddleDay) {
  const int span = 12;
  const int32_t dayCount = 5000;
  const auto series = ComputeSeries(dayCount, span, kAllShown);
  const uint32_t colours[5] = {kBlack, 0xFF0000, 0x008000, 0x0000FF, 0xFF00FF};
  for (std::size_t s = 1; s < 5; ++s) {
    for (std::size_t i = 0; i < series[s].size(); ++i) {
      const ChartPoint& p = series[s][i];
      EXPECT_EQ(p.x, series[0][i].x);
      EXPECT_EQ(p.y, BiorhythmValue(int32_t(p.x), kHalfCycles[s - 1]));
      EXPECT_EQ(p.rgb, colours[s]);
    }
    EXPECT_EQ(series[s][span].x, dayCount) << "the chosen day is the middle point";
  }
  for (const auto& points : series) {
    for (const ChartPoint& p : points) EXPECT_EQ(p.label, u" ");
  }
}

TEST(ComputeSeries, HiddenCyclesLeaveTheZeroLineAndTheOthersAlone) {
  const auto all = ComputeSeries(-5, 12, kAllShown);
  const auto none = ComputeSeries(-5, 12, kNoneShown);
  for (std::size_t s = 1; s < 5; ++s) EXPECT_TRUE(none[s].empty());
  ASSERT_EQ(none[0].size(), all[0].size());
  for (std::size_t i = 0; i < all[0].size(); ++i) {
    EXPECT_EQ(none[0][i].x, all[0][i].x);
    EXPECT_EQ(none[0][i].y, all[0][i].y);
    EXPECT_EQ(none[0][i].rgb, all[0][i].rgb);
  }

  const auto some = ComputeSeries(-5, 12, {false, true, false, true});
  EXPECT_TRUE(some[1].empty());
  EXPECT_TRUE(some[3].empty());
  for (std::size_t s : {2u, 4u}) {
    ASSERT_EQ(some[s].size(), all[s].size());
    for (std::size_t i = 0; i < all[s].size(); ++i) EXPECT_EQ(some[s][i].y, all[s][i].y);
  }
  // Day 0, the birth date, lies in the span: every curve passes through 0 there.
  for (std::size_t s = 1; s < 5; ++s) {
    EXPECT_EQ(all[s][12 + 5].x, 0.0);
    EXPECT_EQ(all[s][12 + 5].y, 0.0);
  }
}

// What a screen reader says about the chart: the chosen day and the shown cycles in whole percent,
// rounded to the nearest (not cut), negatives with a true minus sign, no "−0".
TEST(ChartDescription, DayAndShownCyclesInPercent) {
  const struct {
    const char* name;
    int32_t dayCount;
    std::array<bool, 4> shown;
    std::u16string expected;
  } cases[] = {
      {"all cycles", 7, kAllShown,
       u"День 7: Физический: 94\u00A0%, Эмоциональный: 100\u00A0%, Интеллектуальный: 97\u00A0%, "
       u"Интуитивный: 92\u00A0%"},
      {"before birth", -7, kAllShown,
       u"День \u22127: Физический: \u221294\u00A0%, Эмоциональный: \u2212100\u00A0%, "
       u"Интеллектуальный: \u221297\u00A0%, Интуитивный: \u221292\u00A0%"},
      {"birth date", 0, kAllShown,
       u"День 0: Физический: 0\u00A0%, Эмоциональный: 0\u00A0%, Интеллектуальный: 0\u00A0%, Интуитивный: 0\u00A0%"},
      {"a hair below zero and a half rounded away",
       23,
       {true, false, true, false},
       u"День 23: Физический: 0\u00A0%, Интеллектуальный: \u221295\u00A0%"},
      {"two of four",
       12345,
       {false, true, false, true},
       u"День 12345: Эмоциональный: \u221262\u00A0%, Интуитивный: \u221274\u00A0%"},
      {"none shown", 12345, kNoneShown, u"День 12345: кривые не выбраны"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChartDescription(c.dayCount, c.shown), c.expected) << c.name;
  }
}
