// The workspace's one melody player: an MP3 file decoded by libmpg123 and played through SDL audio.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <string>

#include "music/AudioOutput.h"
#include "music/Mp3Decoder.h"
#include "music/SilentClock.h"

namespace tiravel {

class MelodyOpenAhead;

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
  // The same with the file opened ahead (see MelodyOpenAhead), when it is the recorded file.
  void Open(MelodyOpenAhead& ahead);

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

  // The melody starts again from its start once it has played to its end; nothing happens while
  // none is open.
  void LoopAtEnd();

  // While set, a melody that has played to its end starts again at its start on the audio thread,
  // in the same output buffer, so the loop adds no silence; LoopAtEnd then finds nothing to do
  // while an output plays. It stays set over Open and Close. A round that gives no sound at all,
  // or a file that cannot go back to its start, still ends the melody as without it.
  void SetLooping(bool looping);

  // Called on the audio thread the moment the melody has played to its end (the position then
  // equals the length), so that the loop check need not wait for its next tick: it must only pass
  // the news on, never call the player. Set it while nothing plays.
  void SetEndNotification(std::function<void()> notify);

 private:
  void Adopt(Mp3Decoder decoder);  // the open file's decoder, after Close
  void FillOutput(uint8_t* stream, int len);
  // The following are called with mutex_ held.
  bool ClockCounts() const;  // playing without an output that counts the sound
  int64_t CurrentPosition() const;
  void SettleClock();  // takes the position from the clock; notices an output that was lost

  std::string file_name_;

  // Opened and closed only by the UI thread, and closed without mutex_ held.
  AudioOutput output_;

  // Everything below is shared with the audio callback and guarded by mutex_.
  mutable std::mutex mutex_;
  Mp3Decoder decoder_;
  Mode mode_ = Mode::NotOpen;
  int64_t position_ = 0;
  std::function<void()> notify_end_;
  bool looping_ = false;
  // Without output the position follows the clock, which the callback also keeps at the sound it
  // last took, so that it can go on from there should the output be lost.
  bool silent_ = false;
  SilentClock clock_;
};

// A melody file opened on a second thread, started ahead of the moment the player opens it: the
// decoder reads the file's start, and the whole file when no tag gives its exact length.
class MelodyOpenAhead {
 public:
  explicit MelodyOpenAhead(std::string path);
  const std::string& Path() const { return path_; }
  // Waits for the opening, then gives the opened file, or throws what opening it threw. Once only.
  Mp3Decoder Take();

 private:
  std::string path_;
  std::future<Mp3Decoder> decoder_;
};

}  // namespace tiravel
