#include "music/Mp3Decoder.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <mpg123.h>
#include <utility>
#include <vector>

#include "music/StreamTag.h"
#include "platform/AppError.h"
#include "platform/FileReader.h"

namespace tiravel {
namespace {

// Codes that report a state rather than a failure.
bool IsFailureCode(int code) {
  return code != MPG123_OK && code != MPG123_ERR && code != MPG123_DONE && code != MPG123_NEW_FORMAT &&
         code != MPG123_NEED_MORE;
}

// The decoder's own text for its failure; "Unknown error code" when it has none.
std::string DecoderErrorText(mpg123_handle* decoder, int code) {
  int err = code;
  if (!IsFailureCode(err) && decoder != nullptr) err = mpg123_errcode(decoder);
  if (!IsFailureCode(err)) return "Unknown error code";
  const char* text = mpg123_plain_strerror(err);
  if (text == nullptr || *text == '\0') return "Unknown error code";
  return text;
}

// Whether the file's Xing/Info tag already gives the exact length, so the file need not be read
// through (which takes a good part of the start-up for a melody of some minutes). Tags behind an
// ID3v2 tag of more than a megabyte (large cover pictures) are not looked for.
bool LengthKnownFromTag(const ReadableFile& file) {
  constexpr uint64_t kLargestId3 = uint64_t(1) << 20;
  constexpr std::size_t kHead = 4096;
  std::string head = file.ReadAt(0, kHead);
  const uint64_t id3 = Id3v2Size(head);
  if (id3 + kStreamTagHeadBytes > head.size() && id3 <= kLargestId3 && head.size() == kHead)
    head = file.ReadAt(0, static_cast<std::size_t>(id3 + kStreamTagHeadBytes));
  return TagCoversStream(head, file.Size());
}

}  // namespace

// The decoder asks for a few hundred bytes at a time (a frame's header, then its body); served
// from 64 KiB blocks, that is a system call on the audio thread every few seconds of sound instead
// of two for every frame.
class Mp3Decoder::BlockReader {
 public:
  explicit BlockReader(const ReadableFile& file) : file_(file), block_(kBlock) {}

  static ssize_t Read(void* self, void* out, size_t count) {
    return static_cast<BlockReader*>(self)->ReadAt(static_cast<unsigned char*>(out), count);
  }

  static off_t Seek(void* self, off_t offset, int whence) {
    auto* reader = static_cast<BlockReader*>(self);
    const off_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<off_t>(reader->position_)
                       : whence == SEEK_END ? static_cast<off_t>(reader->file_.Size())
                                            : -1;
    if (base < 0 || (offset < 0 && -offset > base)) return -1;
    reader->position_ = static_cast<std::size_t>(base + offset);
    return static_cast<off_t>(reader->position_);
  }

 private:
  static constexpr std::size_t kBlock = std::size_t(64) << 10;

  ssize_t ReadAt(unsigned char* out, std::size_t count) {
    try {
      std::size_t done = 0;
      while (done < count) {
        if (position_ < blockStart_ || position_ >= blockStart_ + blockSize_) {
          blockStart_ = position_;
          blockSize_ = file_.ReadInto(position_, block_.data(), block_.size());
          if (blockSize_ == 0) break;  // the end of the file
        }
        const std::size_t from = position_ - blockStart_;
        const std::size_t take = std::min(count - done, blockSize_ - from);
        std::memcpy(out + done, block_.data() + from, take);
        done += take;
        position_ += take;
      }
      return static_cast<ssize_t>(done);
    } catch (const std::exception&) {
      blockSize_ = 0;
      return -1;  // the decoder takes a failed read as a damaged rest of the file
    }
  }

  const ReadableFile& file_;
  std::vector<unsigned char> block_;
  std::size_t blockStart_ = 0;
  std::size_t blockSize_ = 0;
  std::size_t position_ = 0;
};

void Mp3Decoder::HandleDeleter::operator()(mpg123_handle* handle) const {
  mpg123_close(handle);
  mpg123_delete(handle);
}

Mp3Decoder::Mp3Decoder() = default;

Mp3Decoder::Mp3Decoder(const std::string& path) {
  int err = MPG123_OK;
  handle_.reset(mpg123_new(nullptr, &err));
  if (!handle_) throw AppError(DecoderErrorText(nullptr, err));
  mpg123_handle* const decoder = handle_.get();
  mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);

  // Native rate, always 16-bit stereo: mono files are spread to both channels by the decoder.
  mpg123_format_none(decoder);
  const long* rates = nullptr;
  size_t rate_count = 0;
  mpg123_rates(&rates, &rate_count);
  for (size_t i = 0; i < rate_count; ++i) mpg123_format(decoder, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);

  // The decoder reads from our own descriptor: only a regular file is opened, and without blocking
  // (a FIFO in its place would otherwise hold the open forever). A file that cannot be opened gets
  // the decoder's text for a file it cannot read.
  try {
    file_ = std::make_unique<ReadableFile>(path, std::numeric_limits<std::size_t>::max());
  } catch (const FileReadError&) {
    throw AppError(DecoderErrorText(decoder, MPG123_BAD_FILE));
  }
  reader_ = std::make_unique<BlockReader>(*file_);
  if ((err = mpg123_replace_reader_handle(decoder, &BlockReader::Read, &BlockReader::Seek, nullptr)) != MPG123_OK ||
      (err = mpg123_open_handle(decoder, reader_.get())) != MPG123_OK) {
    throw AppError(DecoderErrorText(decoder, err));
  }
  // The length is exact when the stream's tag counts the whole file; otherwise the file is
  // scanned through.
  if (!LengthKnownFromTag(*file_) && (err = mpg123_scan(decoder)) != MPG123_OK)
    throw AppError(DecoderErrorText(decoder, err));
  long rate = 0;
  int channels = 0, encoding = 0;
  if ((err = mpg123_getformat(decoder, &rate, &channels, &encoding)) != MPG123_OK)
    throw AppError(DecoderErrorText(decoder, err));
  const off_t length = mpg123_length(decoder);
  if (length <= 0 || rate <= 0) throw AppError(DecoderErrorText(decoder, MPG123_ERR));
  if ((err = static_cast<int>(mpg123_seek(decoder, 0, SEEK_SET))) < 0) throw AppError(DecoderErrorText(decoder, err));
  length_ = length;
  rate_ = rate;
}

Mp3Decoder::~Mp3Decoder() { Close(); }

Mp3Decoder::Mp3Decoder(Mp3Decoder&& other) noexcept
    : file_(std::move(other.file_)),
      reader_(std::move(other.reader_)),
      handle_(std::move(other.handle_)),
      length_(std::exchange(other.length_, 0)),
      rate_(std::exchange(other.rate_, 0)),
      ahead_(std::exchange(other.ahead_, {})) {}

Mp3Decoder& Mp3Decoder::operator=(Mp3Decoder&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::move(other.handle_);
    reader_ = std::move(other.reader_);
    file_ = std::move(other.file_);
    length_ = std::exchange(other.length_, 0);
    rate_ = std::exchange(other.rate_, 0);
    ahead_ = std::exchange(other.ahead_, {});
  }
  return *this;
}

void Mp3Decoder::Close() {
  handle_.reset();
  reader_.reset();
  file_.reset();
  length_ = 0;
  rate_ = 0;
  ahead_ = {};
}

void Mp3Decoder::DecodeAhead() {
  if (ahead_.pcm.empty()) ahead_.pcm.resize(static_cast<std::size_t>(kAheadFrames * kFrameBytes));
  size_t got = 0;
  const int err = mpg123_read(handle_.get(), ahead_.pcm.data(), ahead_.pcm.size(), &got);
  ahead_.from = 0;
  ahead_.to = static_cast<int64_t>(got) / kFrameBytes;
  // A damaged rest of the file gives nothing more, just as the end of the data does.
  ahead_.ended = err == MPG123_DONE || (err != MPG123_OK && err != MPG123_NEW_FORMAT && got == 0);
}

Mp3Decoder::Chunk Mp3Decoder::Read(uint8_t* out, int64_t frames) {
  if (ahead_.from == ahead_.to && !ahead_.ended) DecodeAhead();
  Chunk chunk;
  chunk.frames = std::min(frames, ahead_.to - ahead_.from);
  if (chunk.frames > 0) {
    std::memcpy(out, ahead_.pcm.data() + ahead_.from * kFrameBytes,
                static_cast<std::size_t>(chunk.frames * kFrameBytes));
    ahead_.from += chunk.frames;
  }
  chunk.ended = ahead_.ended && ahead_.from == ahead_.to;
  return chunk;
}

bool Mp3Decoder::Rewind() {
  ahead_.from = ahead_.to = 0;
  ahead_.ended = false;
  return mpg123_seek(handle_.get(), 0, SEEK_SET) >= 0;
}

}  // namespace tiravel
