#include <climits>
#include <gtest/gtest.h>
#include <string>

#include "names/ShortMeaning.h"
#include "platform/Cp1251.h"

using namespace tiravel;

namespace {

std::u16string Repeat(char16_t c, std::size_t n) { return std::u16string(n, c); }

}  // namespace

TEST(SplitShortMeaning, BreaksAfterTheLastBlankWithinFiftyFiveCharacters) {
  // 80 characters; framed, the blanks stand at positions 12, 50 and 62.
  std::u16string eighty = Repeat(u'ж', 80);
  eighty[10] = eighty[48] = eighty[60] = u' ';
  // 54 characters ending in a blank: framed position 55 is that blank.
  const std::u16string endsInBlank = Repeat(u'я', 53) + u" ";
  struct Row {
    const char* name;
    std::u16string meaning;
    std::u16string line1, line2;
  };
  const Row rows[] = {
      {"40 characters", u"Благодать, милость; " + Repeat(u'а', 20), u" Благодать, милость; " + Repeat(u'а', 20) + u" ",
       u""},
      {"80 characters", eighty, u" " + eighty.substr(0, 49), eighty.substr(49) + u" "},
      {"53 without blanks", Repeat(u'ы', 53), u" " + Repeat(u'ы', 53) + u" ", u""},
      {"54 without blanks", Repeat(u'ы', 54), u" ", Repeat(u'ы', 54) + u" "},
      {"100 without blanks", Repeat(u'q', 100), u" ", Repeat(u'q', 100) + u" "},
      {"blank at position 55", endsInBlank, u" " + endsInBlank, u" "},
      {"empty", u"", u"  ", u""},
  };
  for (const Row& row : rows) {
    const MeaningLines lines = SplitShortMeaning(row.meaning);
    EXPECT_EQ(ToUtf8(lines.line1), ToUtf8(row.line1)) << row.name;
    EXPECT_EQ(ToUtf8(lines.line2), ToUtf8(row.line2)) << row.name;
    EXPECT_LE(lines.line1.size(), 55u) << row.name;
  }
  EXPECT_EQ(SplitShortMeaning(eighty).line1.size(), 50u);
  EXPECT_EQ(SplitShortMeaning(eighty).line2.size(), 32u);
}
