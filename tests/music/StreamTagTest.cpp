// The Xing/Info tag check that decides whether a melody must be scanned through for its length.
#include <gtest/gtest.h>
#include <string>

#include "music/StreamTag.h"

namespace tiravel {
namespace {

// A file head: optional ID3v2 tag of `id3_body` bytes, one frame header, side information of the
// right size, then the tag with its flags, frame count and byte count.
struct Head {
  std::string id3;          // "" or a whole ID3v2 tag
  unsigned char b1 = 0xFB;  // MPEG-1 Layer III, no CRC
  unsigned char b3 = 0x44;  // joint stereo
  std::size_t side_info = 32;
  std::string id = "Info";
  uint32_t flags = 0x0F;
  uint32_t frames = 30;
  uint32_t bytes = 5000;

  std::string Bytes() const {
    std::string out = id3;
    out += {'\xFF', static_cast<char>(b1), '\x90', static_cast<char>(b3)};
    out.append(side_info, '\0');
    out += id;
    for (uint32_t value : {flags, frames, bytes})
      for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
    out.append(100, '\0');
    return out;
  }
};

std::string Id3(uint32_t body, bool footer = false) {
  std::string tag = "ID3";
  tag += {'\x04', '\x00', static_cast<char>(footer ? 0x10 : 0x00)};
  for (int shift = 21; shift >= 0; shift -= 7) tag += static_cast<char>((body >> shift) & 0x7F);
  tag.append(body + (footer ? 10 : 0), 'x');
  return tag;
}

TEST(StreamTag, Id3v2SizeCountsHeaderBodyAndFooter) {
  EXPECT_EQ(Id3v2Size(Id3(0)), 10u);
  EXPECT_EQ(Id3v2Size(Id3(300)), 310u);
  EXPECT_EQ(Id3v2Size(Id3(300, true)), 320u);
  EXPECT_EQ(Id3v2Size(std::string_view("ID3\x04\x00\x00\x00\x00\x02\x80", 10)), 0u)
      << "size byte with its high bit set";
  EXPECT_EQ(Id3v2Size("ID3"), 0u);
  EXPECT_EQ(Id3v2Size("\xFF\xFB\x90\x44"), 0u);
}

TEST(StreamTag, TrustsOnlyACompleteTagOverAWholeStream) {
  struct Case {
    const char* what;
    Head head;
    uint64_t file_size;
    bool trusted;
  };
  Head mono_mpeg2;
  mono_mpeg2.b1 = 0xF3;  // MPEG-2 Layer III
  mono_mpeg2.b3 = 0xC4;  // mono
  mono_mpeg2.side_info = 9;
  Head mono_mpeg1 = Head{};
  mono_mpeg1.b3 = 0xC4;
  mono_mpeg1.side_info = 17;
  Head xing;
  xing.id = "Xing";
  Head tagged;
  tagged.id3 = Id3(500);
  Head wrong_side_info;
  wrong_side_info.side_info = 17;  // stereo MPEG-1 has 32 bytes of side information
  Head with_crc;
  with_crc.b1 = 0xFA;
  Head layer2;
  layer2.b1 = 0xFD;
  Head reserved_version;
  reserved_version.b1 = 0xEB;
  Head no_bytes;
  no_bytes.flags = 0x01;
  Head no_frames;
  no_frames.flags = 0x02;
  Head zero_frames;
  zero_frames.frames = 0;
  Head vbri;
  vbri.id = "VBRI";
  Head no_sync = Head{};
  const Case cases[] = {
      {"whole file", Head{}, 5000, true},
      {"longer file (an ID3v1 tag at the end)", Head{}, 5128, true},
      {"file cut short", Head{}, 4999, false},
      {"Xing instead of Info", xing, 5000, true},
      {"MPEG-1 mono", mono_mpeg1, 5000, true},
      {"MPEG-2 mono", mono_mpeg2, 5000, true},
      {"behind an ID3v2 tag", tagged, 5510, true},
      {"behind an ID3v2 tag, cut short", tagged, 5509, false},
      {"tag not where the side information ends", wrong_side_info, 5000, false},
      {"frame with a checksum", with_crc, 5000, false},
      {"Layer II", layer2, 5000, false},
      {"reserved version", reserved_version, 5000, false},
      {"no byte count", no_bytes, 5000, false},
      {"no frame count", no_frames, 5000, false},
      {"zero frames", zero_frames, 5000, false},
      {"other tag", vbri, 5000, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TagCoversStream(c.head.Bytes(), c.file_size), c.trusted) << c.what;

  std::string unsynced = no_sync.Bytes();
  unsynced[0] = '\0';
  EXPECT_FALSE(TagCoversStream(unsynced, 5000)) << "no frame at the start";
  const std::string whole = Head{}.Bytes();
  for (std::size_t cut : {0, 3, 20, 40, 51})
    EXPECT_FALSE(TagCoversStream(whole.substr(0, cut), 5000)) << "head of " << cut << " bytes";
}

}  // namespace
}  // namespace tiravel
