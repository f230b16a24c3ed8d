// CPU cost of the background melody: the player running for a while under the workspace's 50 ms
// loop check, and the decoder alone. Prints figures; never fails.
//   bench_music [SECONDS [FILE.mp3]]     (SDL_AUDIODRIVER defaults to dummy, real-time output)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mpg123.h>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include "music/MelodyPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void BenchPlayback(const std::string& path, double seconds) {
  tiravel::MelodyPlayer player;
  player.SetFileName(path);
  const double cpu_open = CpuSeconds();
  const auto open_start = Clock::now();
  player.Open();
  std::printf("open (the length from the stream's tag, or a scan): %.1f ms wall, %.1f ms CPU\n",
              Since(open_start) * 1e3, (CpuSeconds() - cpu_open) * 1e3);
  std::printf("length: %lld frames\n", static_cast<long long>(player.Length(0)));

  const double cpu_start = CpuSeconds();
  const auto start = Clock::now();
  player.Play();
  int restarts = 0;
  auto next_tick = start;
  while (Since(start) < seconds) {
    next_tick += std::chrono::milliseconds(50);
    std::this_thread::sleep_until(next_tick);
    if (player.Length(0) == player.Position()) {
      player.GoToStart();
      player.Play();
      ++restarts;
    }
  }
  const double wall = Since(start);
  const double cpu = CpuSeconds() - cpu_start;
  std::printf("playback: %.1f s of audio, %d restarts, %.3f s CPU\n", wall, restarts, cpu);
  std::printf("  CPU seconds per minute of audio: %.3f  (%.2f %% of one core)\n", cpu / wall * 60, cpu / wall * 100);
}

void BenchDecode(const std::string& path) {
  int err = MPG123_OK;
  mpg123_handle* decoder = mpg123_new(nullptr, &err);
  if (decoder == nullptr) return;
  mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
  if (mpg123_open(decoder, path.c_str()) != MPG123_OK) {
    std::printf("decode: cannot open: %s\n", mpg123_strerror(decoder));
    mpg123_delete(decoder);
    return;
  }
  long rate = 0;
  int channels = 0, encoding = 0;
  mpg123_getformat(decoder, &rate, &channels, &encoding);
  std::vector<unsigned char> buffer(16384);
  const double cpu_start = CpuSeconds();
  const auto start = Clock::now();
  long long bytes = 0;
  size_t got = 0;
  while ((err = mpg123_read(decoder, buffer.data(), buffer.size(), &got)) == MPG123_OK || err == MPG123_NEW_FORMAT)
    bytes += static_cast<long long>(got);
  bytes += static_cast<long long>(got);
  const double wall = Since(start);
  const double cpu = CpuSeconds() - cpu_start;
  const int bytes_per_frame = channels * mpg123_encsize(encoding);
  const double audio =
      bytes_per_frame > 0 && rate > 0 ? static_cast<double>(bytes) / bytes_per_frame / static_cast<double>(rate) : 0;
  std::printf("decode only: %.1f s of audio in %.3f s wall, %.3f s CPU\n", audio, wall, cpu);
  if (cpu > 0 && audio > 0)
    std::printf("  %.0f x real time; CPU seconds per minute of audio: %.4f\n", audio / cpu, cpu / audio * 60);
  mpg123_close(decoder);
  mpg123_delete(decoder);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
  const std::string path = argc > 2 ? argv[2] : TIRAVEL_MELODY_MP3;
  std::printf("bench_music: %s, SDL_AUDIODRIVER=%s\n", path.c_str(), std::getenv("SDL_AUDIODRIVER"));
  try {
    BenchPlayback(path, seconds > 0 ? seconds : 20.0);
  } catch (const std::exception& e) {
    std::printf("playback: %s\n", e.what());
  }
  BenchDecode(path);
  std::printf("peak resident memory: %ld KiB\n", PeakRssKb());
  return 0;
}
