// Reads arbitrary bytes as RTF; the reader must neither crash nor hang, and keeps no empty runs.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "names/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tiravel::LooksLikeRtf(bytes);
  tiravel::IsLoadableAsPlainText(bytes);
  const tiravel::RtfDocument doc = tiravel::ParseRtf(bytes);
  std::size_t characters = 0;
  for (const auto& paragraph : doc.paragraphs) {
    for (const auto& run : paragraph.runs) {
      if (run.text.empty()) std::abort();
      if (run.format.halfPoints <= 0) std::abort();
      characters += run.text.size();
    }
  }
  if (characters > size || doc.paragraphs.size() > size + 1) std::abort();
  return 0;
}
