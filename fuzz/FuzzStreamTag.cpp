// Reads arbitrary bytes as a file's head behind an 8-byte file size and checks the stream tag's
// verdict against what the tag itself says: trusted only when the file holds every byte the tag
// counts, whatever lies past the bytes the check may read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "music/StreamTag.h"

namespace {

uint32_t Be32(std::string_view bytes, std::size_t at) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The stream bytes a "Xing"/"Info" tag at `tag` counts when it carries both counts; 0 otherwise.
uint64_t CountedBytes(std::string_view head, std::size_t tag) {
  if (tag + 16 > head.size()) return 0;
  const std::string_view id = head.substr(tag, 4);
  if (id != "Xing" && id != "Info") return 0;
  if ((Be32(head, tag + 4) & 3) != 3 || Be32(head, tag + 8) == 0) return 0;
  return Be32(head, tag + 12);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  uint64_t fileSize = 0;
  for (std::size_t i = 0; i < 8; ++i) fileSize = fileSize << 8 | data[i];
  const std::string_view head(reinterpret_cast<const char*>(data) + 8, size - 8);

  // The ID3v2 size comes from the first ten bytes alone, and a tag has at least its header.
  const uint64_t start = tiravel::Id3v2Size(head);
  if (start != tiravel::Id3v2Size(head.substr(0, 10))) std::abort();
  if (start != 0 && (start < 10 || head.substr(0, 3) != "ID3")) std::abort();

  const bool trusted = tiravel::TagCoversStream(head, fileSize);
  // The check reads no further than kStreamTagHeadBytes past the ID3v2 tag.
  if (start + tiravel::kStreamTagHeadBytes < head.size()) {
    const std::string_view needed = head.substr(0, static_cast<std::size_t>(start + tiravel::kStreamTagHeadBytes));
    if (tiravel::TagCoversStream(needed, fileSize) != trusted) std::abort();
  }
  if (!trusted) {
    // A larger file may hold what this one lacks, but a smaller one never holds more.
    if (fileSize > 0 && tiravel::TagCoversStream(head, fileSize / 2)) std::abort();
    return 0;
  }

  // A trusted head begins with a frame header right after the ID3v2 tag, and one of the places a
  // Layer III frame's side information can end holds a tag whose byte count the file covers
  // exactly: one byte less and it is no longer trusted.
  const auto at = static_cast<std::size_t>(start);
  if (at + 4 > head.size() || static_cast<unsigned char>(head[at]) != 0xFF) std::abort();
  bool exact = false;
  for (const std::size_t sideInfo : {9, 17, 32}) {
    const uint64_t counted = CountedBytes(head, at + 4 + sideInfo);
    if (counted == 0 || fileSize - start < counted) continue;
    if (tiravel::TagCoversStream(head, start + counted) && !tiravel::TagCoversStream(head, start + counted - 1))
      exact = true;
  }
  if (!exact) std::abort();
  if (fileSize < UINT64_MAX && !tiravel::TagCoversStream(head, fileSize + 1)) std::abort();
  return 0;
}
