#include "music/MelodyPlayer.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/AppError.h"

namespace tiravel {
namespace {

constexpr int kFrameBytes = Mp3Decoder::kFrameBytes;
// About 46 ms per callback at 44.1 kHz: the audio thread wakes some 22 times a second, and a
// pause or a new melody is heard within about that long. A looping melody starts again inside the
// buffer; only a restart by LoopAtEnd waits for the rest of the buffer in silence.
constexpr uint16_t kOutputFrames = 2048;

[[noreturn]] void ThrowNotOpen() { throw AppError("No MCI device open"); }

// Said once per run, however often a file is opened without an output.
void ReportSilentPlayback(const char* why) {
  static std::atomic<bool> reported{false};
  if (reported.exchange(true)) return;
  std::fprintf(stderr, "tiravel: no audio output (%s); the melody plays silently.\n", why);
}

}  // namespace

MelodyPlayer::MelodyPlayer() = default;

MelodyPlayer::~MelodyPlayer() { Close(); }

void MelodyPlayer::Close() {
  // The output is closed first and without our lock: SDL waits for a running callback, which may
  // itself be waiting for the lock.
  output_.Close();
  std::lock_guard lock(mutex_);
  decoder_.Close();
  mode_ = Mode::NotOpen;
  position_ = 0;
  silent_ = false;
  clock_ = SilentClock();
}

void MelodyPlayer::SetFileName(const std::string& path) { file_name_ = path; }

const std::string& MelodyPlayer::FileName() const { return file_name_; }

void MelodyPlayer::Open() {
  Close();
  Adopt(Mp3Decoder(file_name_));
}

void MelodyPlayer::Open(MelodyOpenAhead& ahead) {
  if (ahead.Path() != file_name_) return Open();
  Close();
  Adopt(ahead.Take());
}

MelodyOpenAhead::MelodyOpenAhead(std::string path)
    : path_(std::move(path)), decoder_(std::async(std::launch::async, [path = path_] { return Mp3Decoder(path); })) {}

Mp3Decoder MelodyOpenAhead::Take() { return decoder_.get(); }

void MelodyPlayer::Adopt(Mp3Decoder decoder) {
  const long rate = decoder.Rate();
  {
    std::lock_guard lock(mutex_);
    clock_ = SilentClock(rate, decoder.Length());
    decoder_ = std::move(decoder);
    position_ = 0;
    mode_ = Mode::Stopped;
  }
  // The output opens beside the caller: until it is open the melody stands at its position, and
  // when none can be opened it goes on silently from there, counted by the clock.
  output_.Open(
      rate, Mp3Decoder::kChannels, kOutputFrames, [this](uint8_t* stream, int len) { FillOutput(stream, len); },
      [this](const std::optional<std::string>& failure) {
        if (!failure) return;
        ReportSilentPlayback(failure->c_str());
        std::lock_guard lock(mutex_);
        silent_ = true;
        if (mode_ == Mode::Playing) clock_.Start(position_);
      });
}

void MelodyPlayer::FillOutput(uint8_t* stream, int len) {
  std::lock_guard lock(mutex_);
  const int64_t length = decoder_.Length();
  int filled = 0;
  while (mode_ == Mode::Playing && filled < len) {
    const int64_t want = std::min<int64_t>((len - filled) / kFrameBytes, length - position_);
    const Mp3Decoder::Chunk chunk = want > 0 ? decoder_.Read(stream + filled, want) : Mp3Decoder::Chunk{0, true};
    filled += static_cast<int>(chunk.frames * kFrameBytes);
    position_ += chunk.frames;
    // The end of the data or a damaged rest of the file both end the melody: the position then
    // equals the length exactly, which is how the program recognises the end. A looping melody
    // goes on from its start instead, unless this round gave nothing (it would only spin).
    if (position_ >= length || chunk.ended) {
      if (looping_ && position_ > 0 && decoder_.Rewind()) {
        position_ = 0;
        continue;
      }
      position_ = length;
      mode_ = Mode::Stopped;
      if (notify_end_) notify_end_();
    }
  }
  if (mode_ == Mode::Playing) clock_.Start(position_);
  std::memset(stream + filled, 0, static_cast<size_t>(len - filled));
}

// An output that disappears while playing (a device unplugged) stops calling back; the melody
// then goes on silently, so that the loop check still sees it end.
bool MelodyPlayer::ClockCounts() const { return mode_ == Mode::Playing && (silent_ || output_.Lost()); }

int64_t MelodyPlayer::CurrentPosition() const { return ClockCounts() ? clock_.Position() : position_; }

void MelodyPlayer::SettleClock() {
  if (!ClockCounts()) return;
  if (!silent_) {
    ReportSilentPlayback("the output device was lost");
    silent_ = true;
  }
  position_ = clock_.Position();
  if (position_ == decoder_.Length()) mode_ = Mode::Stopped;
}

void MelodyPlayer::Play() {
  {
    std::lock_guard lock(mutex_);
    if (mode_ == Mode::NotOpen) ThrowNotOpen();
    SettleClock();
    if (position_ == decoder_.Length()) {
      decoder_.Rewind();
      position_ = 0;
    }
    mode_ = Mode::Playing;
    clock_.Start(position_);
  }
  output_.Pause(false);
}

void MelodyPlayer::Pause() {
  bool pause = false;
  {
    std::lock_guard lock(mutex_);
    if (mode_ == Mode::NotOpen) ThrowNotOpen();
    SettleClock();
    if (mode_ == Mode::Playing) {
      mode_ = Mode::Paused;
      pause = true;
    } else if (mode_ == Mode::Paused) {
      mode_ = Mode::Playing;
      clock_.Start(position_);
    } else {
      return;
    }
  }
  output_.Pause(pause);
}

void MelodyPlayer::GoToStart() {
  {
    std::lock_guard lock(mutex_);
    if (mode_ == Mode::NotOpen) ThrowNotOpen();
    decoder_.Rewind();
    position_ = 0;
    mode_ = Mode::Stopped;
  }
  output_.Pause(true);
}

int64_t MelodyPlayer::Length(int /*track*/) const {
  std::lock_guard lock(mutex_);
  if (mode_ == Mode::NotOpen) ThrowNotOpen();
  return decoder_.Length();
}

int64_t MelodyPlayer::Position() const {
  std::lock_guard lock(mutex_);
  return CurrentPosition();
}

MelodyPlayer::Mode MelodyPlayer::GetMode() const {
  std::lock_guard lock(mutex_);
  if (ClockCounts() && clock_.Position() == decoder_.Length()) return Mode::Stopped;
  return mode_;
}

void MelodyPlayer::SetLooping(bool looping) {
  std::lock_guard lock(mutex_);
  looping_ = looping;
}

void MelodyPlayer::SetEndNotification(std::function<void()> notify) {
  std::lock_guard lock(mutex_);
  notify_end_ = std::move(notify);
}

bool MelodyPlayer::IsOpen() const {
  std::lock_guard lock(mutex_);
  return mode_ != Mode::NotOpen;
}

void MelodyPlayer::LoopAtEnd() {
  if (!IsOpen()) return;
  if (Length(0) == Position()) {
    GoToStart();
    Play();
  }
}

}  // namespace tiravel
