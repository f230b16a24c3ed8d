#include "music/StreamTag.h"

namespace tiravel {
namespace {

uint32_t Be32(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

}  // namespace

uint64_t Id3v2Size(std::string_view head) {
  if (head.size() < 10 || head.substr(0, 3) != "ID3") return 0;
  uint64_t size = 0;
  for (std::size_t i = 6; i < 10; ++i) {
    const auto byte = static_cast<unsigned char>(head[i]);
    if (byte & 0x80) return 0;  // not a synchsafe size: not a tag
    size = size << 7 | byte;
  }
  const bool footer = static_cast<unsigned char>(head[5]) & 0x10;
  return 10 + size + (footer ? 10 : 0);
}

bool TagCoversStream(std::string_view head, uint64_t file_size) {
  const uint64_t start = Id3v2Size(head);
  if (start + 4 > head.size()) return false;
  const auto at = static_cast<std::size_t>(start);
  const auto b1 = static_cast<unsigned char>(head[at + 1]);
  const auto b3 = static_cast<unsigned char>(head[at + 3]);
  if (static_cast<unsigned char>(head[at]) != 0xFF || (b1 & 0xE0) != 0xE0) return false;
  const int version = (b1 >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5, 1: reserved
  const int layer = (b1 >> 1) & 3;    // 1: Layer III
  const bool crc = (b1 & 1) == 0;
  if (version == 1 || layer != 1 || crc) return false;
  const bool mono = (b3 >> 6) == 3;
  const std::size_t side_info = version == 3 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  const std::size_t tag = at + 4 + side_info;
  if (tag + 16 > head.size()) return false;
  const std::string_view id = head.substr(tag, 4);
  if (id != "Xing" && id != "Info") return false;
  const uint32_t flags = Be32(head, tag + 4);
  if ((flags & 3) != 3) return false;
  const uint32_t frames = Be32(head, tag + 8);
  const uint32_t bytes = Be32(head, tag + 12);
  return frames > 0 && bytes > 0 && file_size >= start && file_size - start >= bytes;
}

}  // namespace tiravel
