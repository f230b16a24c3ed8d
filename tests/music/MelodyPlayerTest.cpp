// The melody player on short sounds made at build time, with SDL's dummy driver consuming the
// sound in real time. The tick helper does what the workspace timer does every 50 ms.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <mpg123.h>
#include <mutex>
#include <signal.h>
#include <string>
#include <thread>
#include <vector>

#include "music/MelodyPlayer.h"
#include "music/Mp3Decoder.h"
#include "music/SdlLibrary.h"
#include "platform/AppError.h"

namespace tiravel {
namespace {

using namespace std::chrono_literals;
using Mode = MelodyPlayer::Mode;

constexpr auto kTick = 50ms;

std::string Fixture(const char* name) { return std::string(MUSIC_FIXTURES) + "/" + name; }

// The workspace's loop check: back to the start and on again once the end is reached.
// Returns whether it restarted.
bool LoopCheck(MelodyPlayer& player) {
  if (player.Length(0) != player.Position()) return false;
  player.GoToStart();
  player.Play();
  return true;
}

// Waits until `done` holds, checking every 10 ms; false when `limit` passed first.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

void OpenShort(MelodyPlayer& player) {
  player.SetFileName(Fixture("short.mp3"));
  player.Open();
}

bool PlaysToTheEnd(MelodyPlayer& player) {
  return WaitFor([&] { return player.GetMode() == Mode::Stopped; }, 3s);
}

// Frames in a 16-bit stereo WAV written by our tool (44-byte header).
int64_t WavFrames(const std::string& path) { return static_cast<int64_t>((std::filesystem::file_size(path) - 44) / 4); }

TEST(MelodyPlayerOpen, OpensStoppedAtTheStartWithTheExactLength) {
  MelodyPlayer player;
  OpenShort(player);
  EXPECT_EQ(player.FileName(), Fixture("short.mp3"));
  EXPECT_TRUE(player.IsOpen());
  EXPECT_EQ(player.GetMode(), Mode::Stopped);
  EXPECT_EQ(player.Position(), 0);
  // Encoder delay and padding are removed: exactly the frames that were encoded.
  EXPECT_EQ(player.Length(0), MUSIC_SHORT_FRAMES);
}

// The length comes from the stream's tag or from a scan; either way it is the encoded length,
// also behind an ID3v2 tag and with bytes after the stream that are not sound, and playing ends
// exactly there.
TEST(MelodyPlayerOpen, TaggedAndPaddedFilesHaveTheEncodedLength) {
  for (const char* name : {"id3v2.mp3", "trailing-junk.mp3"}) {
    MelodyPlayer player;
    player.SetFileName(Fixture(name));
    player.Open();
    EXPECT_EQ(player.Length(0), MUSIC_SHORT_FRAMES) << name;
    player.Play();
    ASSERT_TRUE(PlaysToTheEnd(player)) << name;
    EXPECT_EQ(player.Position(), MUSIC_SHORT_FRAMES) << name;
  }
}

TEST(MelodyPlayerOpen, TheRealMelodyDecodesToItsRenderedLength) {
  MelodyPlayer player;
  player.SetFileName(std::string(TIRAVEL_BUILD_ASSETS) + "/ZaV_01.mp3");
  player.Open();
  EXPECT_EQ(player.Length(0), WavFrames(MUSIC_MELODY_WAV));
  EXPECT_GT(player.Length(0), 60 * 44100);
  EXPECT_LT(player.Length(0), 120 * 44100);
}

TEST(MelodyPlayerOpen, OpenAgainClosesAndStartsOver) {
  MelodyPlayer player;
  OpenShort(player);
  player.Play();
  ASSERT_TRUE(WaitFor([&] { return player.Position() > 0; }, 1s));
  player.Open();
  EXPECT_EQ(player.GetMode(), Mode::Stopped);
  EXPECT_EQ(player.Position(), 0);
}

// Descriptors open in this process (the listing's own one included, the same every time).
std::ptrdiff_t OpenDescriptors() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}

// Every frame from the decoder's position to its end; -1 when it does not end at its length.
int64_t DecodeToTheEnd(Mp3Decoder& decoder) {
  std::vector<uint8_t> buffer(1024 * Mp3Decoder::kFrameBytes);
  int64_t total = 0;
  for (int reads = 0; reads < 10000; ++reads) {
    const int64_t want = std::min<int64_t>(1024, decoder.Length() - total);
    if (want == 0) return total;
    const Mp3Decoder::Chunk chunk = decoder.Read(buffer.data(), want);
    total += chunk.frames;
    if (chunk.ended) return total == decoder.Length() ? total : -1;
  }
  return -1;
}

// The decoder owns its handle and file: a move hands both over, assigning over an open decoder and
// a failed open release theirs, and the one that holds them decodes to its exact length.
TEST(Mp3Decoder, MovesHandOverTheFileAndAssignmentsReleaseTheOldOne) {
  const std::ptrdiff_t before = OpenDescriptors();
  {
    Mp3Decoder first(Fixture("short.mp3"));
    Mp3Decoder second(Fixture("mono-22k.mp3"));
    EXPECT_EQ(OpenDescriptors(), before + 2);

    Mp3Decoder moved(std::move(first));
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(first.Length(), 0);
    ASSERT_TRUE(moved.IsOpen());
    EXPECT_EQ(moved.Length(), MUSIC_SHORT_FRAMES);
    EXPECT_EQ(moved.Rate(), 44100);
    EXPECT_EQ(OpenDescriptors(), before + 2);

    moved = std::move(second);
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(OpenDescriptors(), before + 1);
    EXPECT_EQ(moved.Rate(), 22050);
    EXPECT_EQ(DecodeToTheEnd(moved), moved.Length());
    ASSERT_TRUE(moved.Rewind());
    EXPECT_EQ(DecodeToTheEnd(moved), moved.Length());

    EXPECT_THROW(moved = Mp3Decoder(Fixture("text.mp3")), AppError);
    EXPECT_EQ(OpenDescriptors(), before + 1) << "the failed open keeps nothing open";
    moved = Mp3Decoder();
    EXPECT_EQ(OpenDescriptors(), before);
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

// The whole sound of a file as libmpg123 gives it, set up as the player's decoder is and with the
// file scanned through for its exact length.
std::vector<uint8_t> ReferenceSound(const std::string& path) {
  int err = MPG123_OK;
  mpg123_handle* handle = mpg123_new(nullptr, &err);
  mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
  mpg123_format_none(handle);
  for (const long rate : {22050L, 44100L}) mpg123_format(handle, rate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
  std::vector<uint8_t> sound;
  if (mpg123_open(handle, path.c_str()) == MPG123_OK && mpg123_scan(handle) == MPG123_OK) {
    std::vector<uint8_t> block(1 << 20);
    for (;;) {
      size_t got = 0;
      err = mpg123_read(handle, block.data(), block.size(), &got);
      sound.insert(sound.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
      if (err != MPG123_OK && err != MPG123_NEW_FORMAT) break;
    }
  }
  mpg123_close(handle);
  mpg123_delete(handle);
  return sound;
}

// The largest difference between two sounds' samples; -1 when their lengths differ.
int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  if (a.size() != b.size()) return -1;
  int largest = 0;
  for (std::size_t i = 0; i + 1 < a.size(); i += 2) {
    const auto sample = [](const std::vector<uint8_t>& sound, std::size_t at) {
      return static_cast<int16_t>(sound[at] | (sound[at + 1] << 8));
    };
    largest = std::max(largest, std::abs(sample(a, i) - sample(b, i)));
  }
  return largest;
}

// Read in pieces of any size, across the blocks the decoder decodes ahead, the decoder gives
// exactly the file's sound and says it has ended with its last frame (a file cut short ends
// before its announced length). After a rewind from the middle of a block it gives the sound
// from the start again: nothing decoded before the rewind is handed out. (libmpg123 itself
// may round a sample or two by one step differently after a seek.)
TEST(Mp3Decoder, GivesTheFilesSoundInPiecesOfAnySizeAndAgainAfterARewind) {
  for (const char* file : {"short.mp3", "mono-22k.mp3", "truncated.mp3"}) {
    SCOPED_TRACE(file);
    const std::vector<uint8_t> reference = ReferenceSound(Fixture(file));
    Mp3Decoder decoder(Fixture(file));
    ASSERT_GT(reference.size(), 0u);
    ASSERT_LE(static_cast<int64_t>(reference.size()), decoder.Length() * Mp3Decoder::kFrameBytes);
    // Up to `limit` frames; whether the decoder said it had ended.
    const auto read = [&](int64_t limit, bool& ended) {
      std::vector<uint8_t> sound;
      const int64_t pieces[] = {1, 1000, 4095, Mp3Decoder::kAheadFrames + 7, 333};
      ended = false;
      for (int i = 0; !ended && static_cast<int64_t>(sound.size()) < limit * Mp3Decoder::kFrameBytes && i < 100000;
           ++i) {
        std::vector<uint8_t> piece(static_cast<std::size_t>(pieces[i % 5] * Mp3Decoder::kFrameBytes));
        const Mp3Decoder::Chunk chunk = decoder.Read(piece.data(), pieces[i % 5]);
        sound.insert(sound.end(), piece.begin(),
                     piece.begin() + static_cast<std::ptrdiff_t>(chunk.frames * Mp3Decoder::kFrameBytes));
        ended = chunk.ended;
      }
      return sound;
    };
    bool ended = false;
    EXPECT_TRUE(read(decoder.Length(), ended) == reference);
    EXPECT_TRUE(ended);
    std::vector<uint8_t> rest(64);
    const Mp3Decoder::Chunk after = decoder.Read(rest.data(), 16);
    EXPECT_EQ(after.frames, 0);
    EXPECT_TRUE(after.ended);

    ASSERT_TRUE(decoder.Rewind());
    read(static_cast<int64_t>(reference.size()) / Mp3Decoder::kFrameBytes / 2 + 3, ended);
    ASSERT_TRUE(decoder.Rewind());
    const std::vector<uint8_t> again = read(decoder.Length(), ended);
    EXPECT_TRUE(ended);
    const int difference = LargestDifference(again, reference);
    EXPECT_GE(difference, 0) << again.size() << " bytes against " << reference.size();
    EXPECT_LE(difference, 1);
  }
}

// The player opens and plays without waiting for the sound library: while its loading is held the
// melody stands at its start, and it plays once the library may load. Closing a player whose
// output is still waiting for the library does not wait for ever.
TEST(MelodyPlayerOutput, OpensAtOnceAndPlaysOnceTheSoundLibraryMayLoad) {
  HoldSdlLoading();
  {
    MelodyPlayer player;
    OpenShort(player);
    player.Play();
    std::this_thread::sleep_for(4 * kTick);
    EXPECT_EQ(player.GetMode(), Mode::Playing);
    EXPECT_EQ(player.Position(), 0) << "played before the library could load";
  }  // closed while held
  HoldSdlLoading();
  MelodyPlayer player;
  OpenShort(player);
  player.Play();
  std::this_thread::sleep_for(2 * kTick);
  EXPECT_EQ(player.Position(), 0);
  StartLoadingSdl();
  EXPECT_TRUE(WaitFor([&] { return player.Position() > 0; }, 2s));
}

TEST(MelodyPlayerPlay, PlaysInRealTimeToExactlyTheLength) {
  MelodyPlayer player;
  OpenShort(player);
  player.Play();
  EXPECT_EQ(player.GetMode(), Mode::Playing);
  std::this_thread::sleep_for(150ms);
  const int64_t early = player.Position();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, player.Length(0)) << "the sound is consumed in real time, not at once";

  ASSERT_TRUE(PlaysToTheEnd(player));
  EXPECT_EQ(player.Position(), player.Length(0));
  // It stays at the end until told otherwise: the loop check must be able to see it.
  std::this_thread::sleep_for(2 * kTick);
  EXPECT_EQ(player.Position(), player.Length(0));
  EXPECT_EQ(player.GetMode(), Mode::Stopped);
}

// Mono at half the rate: the output converts, and positions count the file's own frames.
TEST(MelodyPlayerPlay, MonoAtAnotherRatePlaysToItsEnd) {
  MelodyPlayer player;
  player.SetFileName(Fixture("mono-22k.mp3"));
  player.Open();
  const int64_t expected = MUSIC_SHORT_FRAMES / 2;
  EXPECT_NEAR(static_cast<double>(player.Length(0)), expected, expected * 0.01);
  const auto start = std::chrono::steady_clock::now();
  player.Play();
  ASSERT_TRUE(PlaysToTheEnd(player));
  EXPECT_EQ(player.Position(), player.Length(0));
  EXPECT_GT(std::chrono::steady_clock::now() - start, 500ms) << "played at the file's own rate";
}

TEST(MelodyPlayerPlay, PlayAtTheEndStartsFromTheBeginning) {
  MelodyPlayer player;
  OpenShort(player);
  player.Play();
  ASSERT_TRUE(PlaysToTheEnd(player));
  player.Play();
  EXPECT_EQ(player.GetMode(), Mode::Playing);
  EXPECT_LT(player.Position(), player.Length(0) / 2);
  ASSERT_TRUE(PlaysToTheEnd(player));
  EXPECT_EQ(player.Position(), player.Length(0));
}

TEST(MelodyPlayerPlay, PauseTogglesAndHoldsThePosition) {
  MelodyPlayer player;
  OpenShort(player);
  player.Pause();  // stopped: nothing
  EXPECT_EQ(player.GetMode(), Mode::Stopped);

  player.Play();
  ASSERT_TRUE(WaitFor([&] { return player.Position() > 0; }, 1s));
  player.Pause();
  EXPECT_EQ(player.GetMode(), Mode::Paused);
  const int64_t held = player.Position();
  std::this_thread::sleep_for(150ms);
  EXPECT_EQ(player.Position(), held);

  player.Pause();
  EXPECT_EQ(player.GetMode(), Mode::Playing);
  EXPECT_TRUE(WaitFor([&] { return player.Position() > held; }, 1s));
}

TEST(MelodyPlayerLoop, RestartsWithinOneTickOfTheEnd) {
  MelodyPlayer player;
  OpenShort(player);
  player.Play();
  int restarts = 0;
  bool restarted_last_tick = false;
  // About three rounds of the 0.75 s sound.
  for (int tick = 0; tick < 50; ++tick) {
    std::this_thread::sleep_for(kTick);
    if (restarted_last_tick) {
      // One tick after the restart it plays again, near the beginning.
      EXPECT_EQ(player.GetMode(), Mode::Playing) << "tick " << tick;
      EXPECT_LT(player.Position(), player.Length(0) / 2) << "tick " << tick;
    }
    restarted_last_tick = LoopCheck(player);
    if (restarted_last_tick) {
      ++restarts;
      EXPECT_EQ(player.Position(), 0);
    }
  }
  EXPECT_GE(restarts, 2);
}

// Music off is Pause then Go to start.
void MusicOff(MelodyPlayer& player) {
  player.Pause();
  player.GoToStart();
}

TEST(MelodyPlayerLoop, MusicOffStaysSilentOverManyTicks) {
  MelodyPlayer player;
  OpenShort(player);
  player.Play();
  std::this_thread::sleep_for(200ms);
  MusicOff(player);
  // Longer than the whole sound: nothing may restart it.
  for (int tick = 0; tick < 25; ++tick) {
    std::this_thread::sleep_for(kTick);
    EXPECT_FALSE(LoopCheck(player)) << "tick " << tick;
    EXPECT_EQ(player.Position(), 0) << "tick " << tick;
    EXPECT_EQ(player.GetMode(), Mode::Stopped) << "tick " << tick;
  }
}

TEST(MelodyPlayerLoop, MusicOnAfterOffStartsFromTheBeginning) {
  MelodyPlayer player;
  OpenShort(player);
  player.Play();
  ASSERT_TRUE(WaitFor([&] { return player.Position() > player.Length(0) / 2; }, 2s));
  const int64_t reached = player.Position();
  MusicOff(player);
  player.Play();
  EXPECT_EQ(player.GetMode(), Mode::Playing);
  std::this_thread::sleep_for(100ms);
  EXPECT_GT(player.Position(), 0);
  EXPECT_LT(player.Position(), reached);
}

TEST(MelodyPlayerClosed, OperationsThatNeedAFileSayNoDeviceIsOpen) {
  const std::pair<const char*, std::function<void(MelodyPlayer&)>> operations[] = {
      {"Play", [](MelodyPlayer& p) { p.Play(); }},
      {"Pause", [](MelodyPlayer& p) { p.Pause(); }},
      {"GoToStart", [](MelodyPlayer& p) { p.GoToStart(); }},
      {"Length", [](MelodyPlayer& p) { (void)p.Length(0); }},
  };
  for (bool was_open : {false, true}) {
    MelodyPlayer player;
    if (was_open) {
      OpenShort(player);
      player.Play();
      player.Close();
    }
    player.Close();  // nothing open: nothing happens
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(player.GetMode(), Mode::NotOpen);
    EXPECT_EQ(player.Position(), 0);
    for (const auto& [name, operation] : operations) {
      try {
        operation(player);
        ADD_FAILURE() << name << " did not throw (was open: " << was_open << ")";
      } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "No MCI device open") << name;
      }
    }
  }
}

// Whether `text` is one of the decoder's own descriptions of a failure.
bool IsDecoderText(const std::string& text) {
  for (int code = MPG123_BAD_OUTFORMAT; code < 100; ++code)
    if (text == mpg123_plain_strerror(code)) return true;
  return false;
}

// Files that cannot be played: Open throws the decoder's own text and the player stays closed,
// even when a playing melody was open before.
TEST(MelodyPlayerClosed, UnplayableFilesLeaveThePlayerClosed) {
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"missing", Fixture("missing.mp3")}, {"no name", ""},
      {"empty", Fixture("empty.mp3")},     {"text", Fixture("text.mp3")},
      {"folder", Fixture("folder.mp3")},   {"first frame cut", Fixture("header-only.mp3")},
  };
  for (const auto& c : cases) {
    std::string text_here;
    // Opened by the player, then opened ahead on a second thread: the same text either way.
    for (const bool ahead : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (ahead ? ", opened ahead" : ""));
      MelodyPlayer player;
      OpenShort(player);
      player.Play();
      MelodyOpenAhead opening(c.path);
      player.SetFileName(c.path);
      try {
        ahead ? player.Open(opening) : player.Open();
        ADD_FAILURE() << "opened";
      } catch (const AppError& e) {
        EXPECT_TRUE(IsDecoderText(e.what())) << e.what();
        if (ahead) {
          EXPECT_EQ(e.what(), text_here);
        } else {
          text_here = e.what();
        }
      }
      EXPECT_FALSE(player.IsOpen());
      EXPECT_EQ(player.GetMode(), Mode::NotOpen);
      EXPECT_EQ(player.Position(), 0);
      EXPECT_THROW(player.Play(), AppError);
    }
  }
}

// A file opened ahead is the player's open file when it is the recorded one; any other recorded
// file is opened as without it.
TEST(MelodyPlayerOpen, AFileOpenedAheadIsTakenOnlyForTheRecordedFile) {
  for (const char* recorded : {"short.mp3", "truncated.mp3"}) {
    SCOPED_TRACE(recorded);
    const int64_t length = Mp3Decoder(Fixture(recorded)).Length();
    MelodyOpenAhead opening(Fixture("short.mp3"));
    MelodyPlayer player;
    player.SetFileName(Fixture(recorded));
    player.Open(opening);
    EXPECT_TRUE(player.IsOpen());
    EXPECT_EQ(player.GetMode(), Mode::Stopped);
    EXPECT_EQ(player.Position(), 0);
    EXPECT_EQ(player.Length(0), length);
    player.Play();
    EXPECT_TRUE(PlaysToTheEnd(player));
    EXPECT_EQ(player.Position(), player.Length(0));
  }
}

TEST(MelodyPlayerClosed, AMissingFileIsAFileAccessError) {
  MelodyPlayer player;
  player.SetFileName(Fixture("missing.mp3"));
  try {
    player.Open();
    ADD_FAILURE() << "opened";
  } catch (const AppError& e) {
    EXPECT_STREQ(e.what(), mpg123_plain_strerror(MPG123_BAD_FILE));
  }
}

// A file cut after a few frames plays what it has, and its end is still recognised.
TEST(MelodyPlayerClosed, TruncatedFilePlaysWhatItHasToItsEnd) {
  MelodyPlayer player;
  player.SetFileName(Fixture("truncated.mp3"));
  player.Open();
  EXPECT_GT(player.Length(0), 0);
  EXPECT_LT(player.Length(0), MUSIC_SHORT_FRAMES);
  player.Play();
  ASSERT_TRUE(PlaysToTheEnd(player));
  EXPECT_EQ(player.Position(), player.Length(0));
  EXPECT_TRUE(LoopCheck(player));
  EXPECT_EQ(player.GetMode(), Mode::Playing);
}

TEST(MelodyPlayerThreads, CloseAndDestroyWhilePlaying) {
  for (int round = 0; round < 12; ++round) {
    MelodyPlayer player;
    OpenShort(player);
    player.Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(round % 4 * 15));
    if (round % 2 == 0) player.Close();
    // odd rounds: the destructor closes while the sound plays
  }
  MelodyPlayer player;
  for (int round = 0; round < 6; ++round) {
    OpenShort(player);  // reopening closes the playing file first
    player.Play();
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(player.GetMode(), Mode::Playing);
}

// Without any audio output the file still opens and "plays" silently with the clock, so the
// loop goes on as with sound.
// The silence between two rounds, measured in what the output really received (SDL's disk driver
// writes every buffer it pulls to a file, in real time). Looping on the audio thread, the rounds
// follow each other sample by sample: the only silences are the fixtures' own, under 10 ms.
// Restarted by the loop check (the way without an output that counts), the end is reported as it
// happens and the check runs at once, on top of its ticks, as the workspace does: the longest run
// of silent frames must stay within one timer tick, for every round.
TEST(MelodyPlayerLoop, TheGapBetweenRoundsStaysWithinATick) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  const std::string saved_driver = saved != nullptr ? saved : "";
  const std::string capture =
      (std::filesystem::temp_directory_path() / ("tiravel-loop-" + std::to_string(getpid()) + ".raw")).string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);

  // Looping on the audio thread, as the workspace asks, and restarted only by the loop check.
  const struct {
    bool looping;
    const char* file;
  } cases[] = {{true, "short.mp3"}, {true, "truncated.mp3"}, {false, "short.mp3"}, {false, "truncated.mp3"}};
  for (const auto& [looping, file] : cases) {
    SCOPED_TRACE(std::string(file) + (looping ? ", looping on the audio thread" : ", restarted by the loop check"));
    std::filesystem::remove(capture);
    int rounds = 0;
    int restarts_by_check = 0;
    {
      MelodyPlayer player;
      std::mutex mutex;
      std::condition_variable ended;
      bool end = false;
      player.SetLooping(looping);
      player.SetEndNotification([&] {
        std::lock_guard lock(mutex);
        end = true;
        ended.notify_one();
      });
      player.SetFileName(Fixture(file));
      player.Open();
      player.Play();
      const int wanted = 20;
      int64_t last_position = 0;
      const auto limit = std::chrono::steady_clock::now() + 60s;
      while (rounds < wanted && std::chrono::steady_clock::now() < limit) {
        {
          // The workspace's thread: woken by the end, or by its tick (more often while looping,
          // to see each new round as the position going back).
          std::unique_lock lock(mutex);
          ended.wait_for(lock, looping ? 5ms : kTick, [&] { return end; });
          end = false;
        }
        const int64_t position = player.Position();
        if (looping && position < last_position) ++rounds;
        last_position = position;
        if (LoopCheck(player)) {
          ++rounds;
          ++restarts_by_check;
          last_position = 0;
        }
      }
      EXPECT_EQ(rounds, wanted);
      // A looping melody never reaches its end: the loop check has nothing to do.
      EXPECT_EQ(restarts_by_check, looping ? 0 : wanted);
      std::this_thread::sleep_for(3 * kTick);
      player.SetEndNotification(nullptr);
    }
    // Signed 16-bit stereo at 44.1 kHz: the longest run of all-zero frames after the first sound.
    std::ifstream in(capture, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t frames = bytes.size() / 4;
    const auto* data = reinterpret_cast<const int16_t*>(bytes.data());
    std::size_t first = 0;
    while (first < frames && data[2 * first] == 0 && data[2 * first + 1] == 0) ++first;
    std::size_t last = frames;
    while (last > first && data[2 * last - 2] == 0 && data[2 * last - 1] == 0) --last;
    std::size_t longest = 0, run = 0, runs = 0;
    for (std::size_t f = first; f < last; ++f) {
      if (data[2 * f] == 0 && data[2 * f + 1] == 0) {
        ++run;
      } else {
        if (run > 441) ++runs;  // a silence of more than 10 ms
        longest = std::max(longest, run);
        run = 0;
      }
    }
    const double longest_ms = 1000.0 * static_cast<double>(longest) / 44100.0;
    std::printf("%s%s: %d rounds, %.1f s captured, longest silence %.1f ms, %zu silences over 10 ms\n", file,
                looping ? " (looping)" : "", rounds, static_cast<double>(frames) / 44100.0, longest_ms, runs);
    EXPECT_GT(frames, 44100u) << file;
    EXPECT_LE(longest_ms, looping ? 10.0 : 50.0) << file;
  }
  std::filesystem::remove(capture);
  unsetenv("SDL_DISKAUDIOFILE");
  if (saved != nullptr)
    setenv("SDL_AUDIODRIVER", saved_driver.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

TEST(MelodyPlayerSilent, WithoutOutputThePositionFollowsTheClock) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  const std::string saved_driver = saved != nullptr ? saved : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);

  testing::internal::CaptureStderr();
  {
    MelodyPlayer player;
    OpenShort(player);
    OpenShort(player);
    EXPECT_EQ(player.Length(0), MUSIC_SHORT_FRAMES);
    player.Play();
    std::this_thread::sleep_for(200ms);
    const int64_t early = player.Position();
    EXPECT_GT(early, 44100 / 10);
    EXPECT_LT(early, player.Length(0));

    player.Pause();
    const int64_t held = player.Position();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(player.Position(), held);
    player.Pause();

    ASSERT_TRUE(PlaysToTheEnd(player));
    EXPECT_EQ(player.Position(), player.Length(0));
    EXPECT_TRUE(LoopCheck(player));
    EXPECT_EQ(player.GetMode(), Mode::Playing);
    MusicOff(player);
    std::this_thread::sleep_for(2 * kTick);
    EXPECT_EQ(player.Position(), 0);
  }
  const std::string said = testing::internal::GetCapturedStderr();

  if (saved != nullptr)
    setenv("SDL_AUDIODRIVER", saved_driver.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");

  // Said once, however often a file is opened.
  const std::string notice = "the melody plays silently";
  const size_t first = said.find(notice);
  EXPECT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find(notice, first + 1), std::string::npos) << said;
}

// The audio library must leave SIGINT and SIGTERM alone: the program is ended by them too.
TEST(MelodyPlayerOpen, LeavesTerminationSignalsToTheProgram) {
  MelodyPlayer player;
  OpenShort(player);
  player.Play();
  for (int signal : {SIGINT, SIGTERM}) {
    struct sigaction action {};
    ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
  }
}

}  // namespace
}  // namespace tiravel
