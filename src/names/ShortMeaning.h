// The name page's texts: the short meaning on two label lines, and the age in days.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tiravel {

struct MeaningLines {
  std::u16string line1;
  std::u16string line2;
};

// The meaning framed by one blank on each side, broken after the last blank among its first
// 55 characters.
MeaningLines SplitShortMeaning(std::u16string_view meaning);

}  // namespace tiravel
