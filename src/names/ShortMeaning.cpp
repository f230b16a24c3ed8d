#include "names/ShortMeaning.h"

#include <algorithm>
#include <string>

namespace tiravel {

MeaningLines SplitShortMeaning(std::u16string_view meaning) {
  // Appended in order: u" " + std::u16string(...) inserts before the copy, which GCC 12 at -O3
  // takes for an overlapping memcpy and warns about (-Wrestrict, a false positive).
  std::u16string framed;
  framed.reserve(meaning.size() + 2);
  framed.append(1, u' ').append(meaning).append(1, u' ');
  constexpr std::size_t kFirstLine = 55;
  const std::size_t head = std::min(framed.size(), kFirstLine);
  const std::size_t p = std::u16string_view(framed).substr(0, head).rfind(u' ');  // never npos: framed[0] is a blank
  return {framed.substr(0, p + 1), framed.substr(p + 1)};
}

}  // namespace tiravel
