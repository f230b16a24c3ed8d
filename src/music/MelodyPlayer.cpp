#include "music/MelodyPlayer.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <system_error>

#include "music/StreamTag.h"
#include "platform/AppError.h"
#include "platform/FileReader.h"

namespace tiravel {
namespace {

constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * 2;  // signed 16-bit stereo
// About 23 ms per callback at 44.1 kHz: the silence after the melody's last sound, until the
// restart reaches the output, is at most the rest of one such buffer.
constexpr Uint16 kOutputFrames = 1024;

[[noreturn]] void ThrowNotOpen() { throw AppError("No MCI device open"); }

// Codes that report a state rather than a failure.
bool IsFailureCode(int code) {
  return code != MPG123_OK && code != MPG123_ERR && code != MPG123_DONE &&
         code != MPG123_NEW_FORMAT && code != MPG123_NEED_MORE;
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

// Said once per run, however often a file is opened without an output.
void ReportSilentPlayback(const char* why) {
  static std::atomic<bool> reported{false};
  if (reported.exchange(true)) return;
  std::fprintf(stderr, "tiravel: no audio output (%s); the melody plays silently.\n", why);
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

struct DecoderDeleter {
  void operator()(mpg123_handle* decoder) const {
    mpg123_close(decoder);
    mpg123_delete(decoder);
  }
};

}  // namespace

MelodyPlayer::MelodyPlayer() = default;

MelodyPlayer::~MelodyPlayer() { Close(); }

void MelodyPlayer::Close() {
  // The device is closed first and without our lock: SDL waits for a running callback, which may
  // itself be waiting for the lock.
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (audio_subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_subsystem_ = false;
  }
  std::lock_guard lock(mutex_);
  if (decoder_ != nullptr) DecoderDeleter()(decoder_);
  decoder_ = nullptr;
  file_.reset();
  mode_ = Mode::NotOpen;
  position_ = 0;
  length_ = 0;
  rate_ = 0;
  silent_ = false;
}

void MelodyPlayer::SetFileName(const std::string& path) { file_name_ = path; }

const std::string& MelodyPlayer::FileName() const { return file_name_; }

void MelodyPlayer::Open() {
  Close();

  int err = MPG123_OK;
  std::unique_ptr<mpg123_handle, DecoderDeleter> decoder(mpg123_new(nullptr, &err));
  if (!decoder) throw AppError(DecoderErrorText(nullptr, err));
  mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);

  // Native rate, always 16-bit stereo: mono files are spread to both channels by the decoder.
  mpg123_format_none(decoder.get());
  const long* rates = nullptr;
  size_t rate_count = 0;
  mpg123_rates(&rates, &rate_count);
  for (size_t i = 0; i < rate_count; ++i)
    mpg123_format(decoder.get(), rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);

  // The decoder reads from our own descriptor: only a regular file is opened, and without blocking
  // (a FIFO in its place would otherwise hold the open forever). A file that cannot be opened gets
  // the decoder's text for a file it cannot read.
  std::unique_ptr<ReadableFile> file;
  try {
    file = std::make_unique<ReadableFile>(file_name_, std::numeric_limits<std::size_t>::max());
  } catch (const FileReadError&) {
    throw AppError(DecoderErrorText(decoder.get(), MPG123_BAD_FILE));
  }
  if ((err = mpg123_open_fd(decoder.get(), file->Descriptor())) != MPG123_OK)
    throw AppError(DecoderErrorText(decoder.get(), err));
  // The length is exact (gapless: encoder delay and padding removed) when the stream's tag counts
  // the whole file; otherwise the file is scanned through.
  if (!LengthKnownFromTag(*file) && (err = mpg123_scan(decoder.get())) != MPG123_OK)
    throw AppError(DecoderErrorText(decoder.get(), err));
  long rate = 0;
  int channels = 0, encoding = 0;
  if ((err = mpg123_getformat(decoder.get(), &rate, &channels, &encoding)) != MPG123_OK)
    throw AppError(DecoderErrorText(decoder.get(), err));
  const off_t length = mpg123_length(decoder.get());
  if (length <= 0 || rate <= 0) throw AppError(DecoderErrorText(decoder.get(), MPG123_ERR));
  if ((err = static_cast<int>(mpg123_seek(decoder.get(), 0, SEEK_SET))) < 0)
    throw AppError(DecoderErrorText(decoder.get(), err));

  {
    std::lock_guard lock(mutex_);
    decoder_ = decoder.release();
    file_ = std::move(file);
    length_ = length;
    rate_ = rate;
    position_ = 0;
    mode_ = Mode::Stopped;
  }
  OpenOutput();
}

void MelodyPlayer::OpenOutput() {
  if (!audio_subsystem_) {
    // The program ends through its windows and the session; SDL must not swallow SIGINT/SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      ReportSilentPlayback(SDL_GetError());
      silent_ = true;
      return;
    }
    audio_subsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = static_cast<int>(rate_);
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = kOutputFrames;
  want.callback = &MelodyPlayer::AudioCallback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No format changes allowed: SDL converts, so the callback always speaks the decoder's format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    ReportSilentPlayback(SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_subsystem_ = false;
    silent_ = true;
  }
}

void MelodyPlayer::AudioCallback(void* self, uint8_t* stream, int len) {
  static_cast<MelodyPlayer*>(self)->FillOutput(stream, len);
}

void MelodyPlayer::FillOutput(uint8_t* stream, int len) {
  std::lock_guard lock(mutex_);
  int filled = 0;
  while (mode_ == Mode::Playing && filled < len) {
    const int64_t frames_left = length_ - position_;
    const int want = static_cast<int>(
        std::min<int64_t>((len - filled) / kFrameBytes, frames_left) * kFrameBytes);
    size_t got = 0;
    const int err = want > 0 ? mpg123_read(decoder_, stream + filled, static_cast<size_t>(want), &got)
                             : MPG123_DONE;
    const int64_t frames = static_cast<int64_t>(got) / kFrameBytes;
    filled += static_cast<int>(frames * kFrameBytes);
    position_ += frames;
    // The end of the data or a damaged rest of the file both end the melody: the position then
    // equals the length exactly, which is how the program recognises the end.
    const bool stuck = err != MPG123_OK && err != MPG123_NEW_FORMAT && got == 0;
    if (position_ >= length_ || err == MPG123_DONE || stuck) {
      position_ = length_;
      mode_ = Mode::Stopped;
      if (notify_end_) notify_end_();
    }
  }
  std::memset(stream + filled, 0, static_cast<size_t>(len - filled));
}

void MelodyPlayer::PauseOutput(bool pause) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, pause ? 1 : 0);
}

void MelodyPlayer::StartClock() const {
  clock_start_ = std::chrono::steady_clock::now();
  clock_start_position_ = position_;
}

void MelodyPlayer::UpdateClock() const {
  if (!silent_ || mode_ != Mode::Playing) return;
  const auto elapsed = std::chrono::steady_clock::now() - clock_start_;
  const int64_t frames =
      std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * rate_ / 1000000;
  position_ = std::min(length_, clock_start_position_ + frames);
  if (position_ == length_) mode_ = Mode::Stopped;
}

// An output that disappears while playing (a device unplugged) stops calling back; the melody
// then goes on silently so that the loop check still sees it end.
void MelodyPlayer::SwitchToClockIfOutputLost() const {
  if (device_ == 0 || silent_ || mode_ != Mode::Playing) return;
  if (SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED) return;
  ReportSilentPlayback("the output device was lost");
  silent_ = true;
  StartClock();
}

void MelodyPlayer::Play() {
  {
    std::lock_guard lock(mutex_);
    if (mode_ == Mode::NotOpen) ThrowNotOpen();
    UpdateClock();
    if (position_ == length_) {
      mpg123_seek(decoder_, 0, SEEK_SET);
      position_ = 0;
    }
    mode_ = Mode::Playing;
    StartClock();
  }
  PauseOutput(false);
}

void MelodyPlayer::Pause() {
  bool pause = false;
  {
    std::lock_guard lock(mutex_);
    if (mode_ == Mode::NotOpen) ThrowNotOpen();
    UpdateClock();
    if (mode_ == Mode::Playing) {
      mode_ = Mode::Paused;
      pause = true;
    } else if (mode_ == Mode::Paused) {
      mode_ = Mode::Playing;
      StartClock();
    } else {
      return;
    }
  }
  PauseOutput(pause);
}

void MelodyPlayer::GoToStart() {
  {
    std::lock_guard lock(mutex_);
    if (mode_ == Mode::NotOpen) ThrowNotOpen();
    mpg123_seek(decoder_, 0, SEEK_SET);
    position_ = 0;
    mode_ = Mode::Stopped;
  }
  PauseOutput(true);
}

int64_t MelodyPlayer::Length(int /*track*/) const {
  std::lock_guard lock(mutex_);
  if (mode_ == Mode::NotOpen) ThrowNotOpen();
  return length_;
}

int64_t MelodyPlayer::Position() const {
  std::lock_guard lock(mutex_);
  SwitchToClockIfOutputLost();
  UpdateClock();
  return position_;
}

MelodyPlayer::Mode MelodyPlayer::GetMode() const {
  std::lock_guard lock(mutex_);
  SwitchToClockIfOutputLost();
  UpdateClock();
  return mode_;
}

void MelodyPlayer::SetEndNotification(std::function<void()> notify) {
  std::lock_guard lock(mutex_);
  notify_end_ = std::move(notify);
}

bool MelodyPlayer::IsOpen() const {
  std::lock_guard lock(mutex_);
  return mode_ != Mode::NotOpen;
}

}  // namespace tiravel
