// The sound card through SDL: one device that pulls signed 16-bit sound through a fill function on
// SDL's audio thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tiravel {

struct SdlAudioFunctions;

// Used from one thread (the user interface's). The device opens on a thread of its own, so that
// neither loading SDL nor reaching a sound server holds up the caller; the fill function runs on
// SDL's audio thread. It stays at one address while open, so it is neither copied nor moved.
class AudioOutput {
 public:
  // Writes exactly `len` bytes of sound to `stream`.
  using Fill = std::function<void(uint8_t* stream, int len)>;
  // How an open ended: nothing, or SDL's reason when no device could be opened. Called on the
  // opening thread, before Close returns.
  using Opened = std::function<void(const std::optional<std::string>& failure)>;

  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Closes a device open before, then starts opening the default device for `channels` channels
  // at `rate` frames a second, asking for `frames` frames per call of `fill`; SDL converts to
  // whatever the device takes. The device starts as the last Pause asked (paused until then), and
  // `opened` says how the open ended.
  void Open(long rate, int channels, uint16_t frames, Fill fill, Opened opened);
  // Waits for an open under way and for a running fill to return; afterwards `fill` is never
  // called again.
  void Close();

  // Starts or stops the calls of `fill`, now or as soon as the device is open.
  void Pause(bool pause);
  // An open device that has stopped for good (unplugged, or its server gone).
  bool Lost() const;

 private:
  std::optional<std::string> OpenDevice(long rate, int channels, uint16_t frames);
  static void Callback(void* self, uint8_t* stream, int len);

  Fill fill_;
  std::thread opening_;
  std::atomic<const SdlAudioFunctions*> sdl_{nullptr};  // set by the first open
  std::atomic<uint32_t> device_{0};
  bool audio_subsystem_ = false;  // by the opening thread, then by Close once it has joined it
  // Pausing and the opening thread's start of the device, one at a time.
  std::mutex pause_mutex_;
  bool paused_ = true;
};

}  // namespace tiravel
