// Plays arbitrary bytes as the melody file, looping as the player does: open, decode a bounded
// stretch, rewind, decode it again, twice. The decoder must neither crash nor hang, every read
// must give what it was asked for at most, the reads must come to an end the way the player waits
// for one, no stretch may hold more sound than the bytes can carry, and every loop after a rewind
// must be as long as the one before. (The first pass may differ from the loops after it: on a
// damaged stream libmpg123 itself finds a different end once it has read the stream through. Nor
// are the loops' samples compared: libmpg123 keeps decoder state across a seek, and a loop's
// samples may differ from the last one's in the last places.)
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "music/Mp3Decoder.h"
#include "platform/AppError.h"

namespace {

// The bytes live in a file that has no name on disk: nothing is left behind in /tmp whichever
// way the run ends. The decoder opens it again through the descriptor's /proc entry.
class ScratchFile {
 public:
  ScratchFile() {
    char name[] = "/tmp/tiravel-fuzz-mp3-XXXXXX";
    fd_ = ::mkstemp(name);
    if (fd_ < 0) std::abort();
    ::unlink(name);
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }

  const std::string& Hold(const uint8_t* data, size_t size) {
    if (::ftruncate(fd_, 0) != 0) std::abort();
    std::size_t done = 0;
    while (done < size) {
      const ssize_t wrote = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (wrote <= 0) std::abort();
      done += static_cast<std::size_t>(wrote);
    }
    return path_;
  }

 private:
  int fd_ = -1;
  std::string path_;
};

constexpr int64_t kReadFrames = 4096;
constexpr int kMaxReads = 48;
// The player reads again at once after a read that gave nothing and did not end; a stream must
// not keep it at that for long.
constexpr int kMaxEmptyReads = 8;
// No MPEG audio frame is shorter than its 4-byte header, and none gives more than 1152 sample
// frames.
constexpr int64_t kMostFramesPerByte = 1152 / 4;

// Reads up to kMaxReads times; returns how many frames it got.
int64_t DecodeStretch(tiravel::Mp3Decoder& decoder) {
  std::vector<uint8_t> buffer(static_cast<std::size_t>(kReadFrames * tiravel::Mp3Decoder::kFrameBytes));
  int64_t total = 0;
  int empty = 0;
  for (int i = 0; i < kMaxReads; ++i) {
    const tiravel::Mp3Decoder::Chunk chunk = decoder.Read(buffer.data(), kReadFrames);
    if (chunk.frames < 0 || chunk.frames > kReadFrames) std::abort();
    total += chunk.frames;
    if (chunk.ended) break;
    empty = chunk.frames == 0 ? empty + 1 : 0;
    if (empty > kMaxEmptyReads) std::abort();
  }
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchFile scratch;
  const std::string& path = scratch.Hold(data, size);
  tiravel::Mp3Decoder decoder;
  try {
    decoder = tiravel::Mp3Decoder(path);
  } catch (const tiravel::AppError&) {
    return 0;  // a file the decoder cannot play is refused with its text
  }
  if (!decoder.IsOpen() || decoder.Length() <= 0 || decoder.Rate() <= 0) std::abort();

  const int64_t mostFrames = static_cast<int64_t>(size) * kMostFramesPerByte;
  if (DecodeStretch(decoder) > mostFrames) std::abort();
  int64_t loops[2] = {0, 0};
  for (int64_t& loop : loops) {
    if (!decoder.Rewind()) return 0;
    loop = DecodeStretch(decoder);
    if (loop > mostFrames) std::abort();
  }
  if (loops[0] != loops[1]) std::abort();
  return 0;
}
