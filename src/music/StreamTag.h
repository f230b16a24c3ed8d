#pragma once
// The Xing/Info tag that encoders put in the first frame of an MP3 stream: it gives the number of
// frames and of bytes of the whole stream, so the decoder knows the exact length without reading
// the file through.
#include <cstdint>
#include <string_view>

namespace tiravel {

// How many bytes of a file's head TagCoversStream needs at most besides an ID3v2 tag.
constexpr std::size_t kStreamTagHeadBytes = 256;

// The size of the ID3v2 tag at the start of `head` (0 when there is none).
uint64_t Id3v2Size(std::string_view head);

// True when `head` (the file's first bytes, from its very start) holds a Layer III frame right
// after any ID3v2 tag, carrying a Xing or Info tag with both the frame and the byte count, and the
// file, `file_size` bytes long, holds at least as many stream bytes as the tag counts. Then the
// tag's length can be trusted; a file cut short, or one without such a tag, has to be scanned.
bool TagCoversStream(std::string_view head, uint64_t file_size);

}  // namespace tiravel
