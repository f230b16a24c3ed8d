// The workspace's one melody player: an MP3 file decoded by libmpg123 and played through SDL audio.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

struct mpg123_handle_struct;

namespace tiravel {

class ReadableFile;

// Positions and lengths are counted in sample frames of the open file. Every operation is called
// from the user-interface thread; SDL's audio thread only pulls decoded sound through the callback.
// When no audio output can be opened the player still works: it plays silently, its position
// advancing with the clock, so the program's loop check behaves the same.
class MelodyPlayer {
 public:
  enum class Mode { NotOpen, Stopped, Playing, Paused };

  MelodyPlayer();
  ~MelodyPlayer();
  MelodyPlayer(const MelodyPlayer&) = delete;
  MelodyPlayer& operator=(const MelodyPlayer&) = delete;

  // Closes the open file; does nothing when none is open.
  void Close();

  // The path that the next Open opens.
  void SetFileName(const std::string& path);
  const std::string& FileName() const;

  // Closes first, then opens the recorded file; afterwards the player is open and stopped at the
  // start. Throws AppError with the decoder's own text when the file cannot be played; the player
  // then stays closed.
  void Open();

  // The following throw AppError("No MCI device open") while nothing is open.
  // Plays from the current position (from the start when at the end); returns at once.
  void Play();
  // Playing -> paused, paused -> playing; nothing in any other mode.
  void Pause();
  // Moves to the start and stops playing.
  void GoToStart();
  // Exact length of the open file; the file has one track, so every track number answers the same.
  int64_t Length(int track = 0) const;

  // Current position; equals Length() exactly once the melody has played to its end. 0 when closed.
  int64_t Position() const;
  Mode GetMode() const;
  bool IsOpen() const;

  // Called on the audio thread the moment the melody has played to its end (the position then
  // equals the length), so that the loop check need not wait for its next tick: it must only pass
  // the news on, never call the player. Set it while nothing plays.
  void SetEndNotification(std::function<void()> notify);

 private:
  static void AudioCallback(void* self, uint8_t* stream, int len);
  void FillOutput(uint8_t* stream, int len);
  void OpenOutput();
  void UpdateClock() const;  // silent playback: moves the position on with the clock
  void StartClock() const;
  void PauseOutput(bool pause);
  void SwitchToClockIfOutputLost() const;

  std::string file_name_;

  // Everything below is shared with the audio callback and guarded by mutex_.
  mutable std::mutex mutex_;
  mpg123_handle_struct* decoder_ = nullptr;
  std::unique_ptr<ReadableFile> file_;  // the decoder reads from its descriptor
  mutable Mode mode_ = Mode::NotOpen;
  mutable int64_t position_ = 0;
  int64_t length_ = 0;
  long rate_ = 0;
  std::function<void()> notify_end_;

  // SDL output; device_ is only changed by the UI thread, never while the callback can run.
  uint32_t device_ = 0;
  bool audio_subsystem_ = false;

  // Without output the position follows the clock from clock_start_position_ at clock_start_.
  mutable bool silent_ = false;
  mutable std::chrono::steady_clock::time_point clock_start_;
  mutable int64_t clock_start_position_ = 0;
};

}  // namespace tiravel
