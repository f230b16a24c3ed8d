// The sound card through SDL: one device that pulls signed 16-bit sound through a fill function on
// SDL's audio thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tiravel {

// Used from one thread (the user interface's); only the fill function runs on the audio thread.
// It stays at one address while open, so it is neither copied nor moved.
class AudioOutput {
 public:
  // Writes exactly `len` bytes of sound to `stream`.
  using Fill = std::function<void(uint8_t* stream, int len)>;

  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens the default device, paused, for `channels` channels at `rate` frames a second, asking
  // for `frames` frames per call of `fill`; SDL converts to whatever the device takes. Closes a
  // device open before. Returns SDL's reason when no device can be opened.
  std::optional<std::string> Open(long rate, int channels, uint16_t frames, Fill fill);
  // Waits for a running fill to return; afterwards `fill` is never called again.
  void Close();
  bool IsOpen() const { return device_ != 0; }

  // Starts or stops the calls of `fill`; nothing when no device is open.
  void Pause(bool pause);
  // An open device that has stopped for good (unplugged, or its server gone).
  bool Lost() const;

 private:
  static void Callback(void* self, uint8_t* stream, int len);

  Fill fill_;
  uint32_t device_ = 0;
  bool audio_subsystem_ = false;
};

}  // namespace tiravel
