// Loads arbitrary bytes as a name=value file and checks the look-up index against the lines.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "names/NameValueList.h"
#include "platform/AppError.h"
#include "platform/Cp1251.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tiravel::NameValueList list;
  try {
    list.LoadFromBytes(bytes);
  } catch (const tiravel::AppError&) {
    // A repeated name: the lines before it stay and must still be found.
  }
  if (list.Lines().size() > size + 1) std::abort();
  bool sawEquals = false;
  for (const std::u16string& line : list.Lines()) {
    const std::size_t equals = line.find(u'=');
    if (equals == std::u16string::npos) continue;
    const std::u16string_view name = std::u16string_view(line).substr(0, equals);
    const std::u16string_view value = std::u16string_view(line).substr(equals + 1);
    // Names are unique, so every named line is the one its name finds; only the first line
    // that begins with "=" answers the empty key.
    if (equals > 0 || !sawEquals) {
      if (list.LookUpValue(name) != value) std::abort();
    }
    if (equals == 0) sawEquals = true;
  }
  if (!sawEquals && !list.LookUpValue(u"").empty()) std::abort();
  list.LookUpValue(tiravel::DecodeCp1251(bytes.substr(0, 64)));
  return 0;
}
