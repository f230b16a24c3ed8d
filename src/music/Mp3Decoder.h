// An MP3 file open in libmpg123, decoded to signed 16-bit stereo at the file's own rate.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct mpg123_handle_struct;

namespace tiravel {

class ReadableFile;

// Owns the decoder handle and the file it reads; closing, destroying or assigning over it
// releases both. Moving leaves the source closed. Lengths and positions are in sample frames.
class Mp3Decoder {
 public:
  static constexpr int kChannels = 2;
  static constexpr int kFrameBytes = kChannels * 2;

  // What one Read gave.
  struct Chunk {
    int64_t frames = 0;
    bool ended = false;  // the data is used up, or the rest of the file cannot be decoded
  };

  // Closed: Read and Rewind must not be called.
  Mp3Decoder();
  // Opens `path` and finds its exact length (gapless: encoder delay and padding removed), then
  // stands at the start. Throws AppError with the decoder's own text when the file cannot be played.
  explicit Mp3Decoder(const std::string& path);
  ~Mp3Decoder();
  Mp3Decoder(Mp3Decoder&& other) noexcept;
  Mp3Decoder& operator=(Mp3Decoder&& other) noexcept;
  Mp3Decoder(const Mp3Decoder&) = delete;
  Mp3Decoder& operator=(const Mp3Decoder&) = delete;

  void Close();
  bool IsOpen() const { return handle_ != nullptr; }
  int64_t Length() const { return length_; }
  long Rate() const { return rate_; }

  // Gives up to `frames` frames into `out` (frames * kFrameBytes bytes). The sound is decoded
  // ahead in blocks of kAheadFrames and handed out from there: the audio thread, woken for a
  // short buffer at a time, then decodes in one go every third of a second or so, instead of a
  // little at every wake-up with the decoder's tables gone cold.
  Chunk Read(uint8_t* out, int64_t frames);
  // Back to the first frame, dropping what was decoded ahead; false when the decoder could not seek.
  bool Rewind();

  static constexpr int64_t kAheadFrames = 16384;

 private:
  struct HandleDeleter {
    void operator()(mpg123_handle_struct* handle) const;
  };

  // The file outlives the handle that reads its descriptor: Close releases the handle first.
  class BlockReader;
  std::unique_ptr<ReadableFile> file_;
  std::unique_ptr<BlockReader> reader_;  // reads file_ for the decoder
  std::unique_ptr<mpg123_handle_struct, HandleDeleter> handle_;
  int64_t length_ = 0;
  long rate_ = 0;

  // Sound decoded and not yet handed out: frames [from, to) of `pcm`; `ended` once the decoder
  // has nothing after them.
  struct Ahead {
    std::vector<uint8_t> pcm;
    int64_t from = 0;
    int64_t to = 0;
    bool ended = false;
  };
  void DecodeAhead();
  Ahead ahead_;
};

}  // namespace tiravel
