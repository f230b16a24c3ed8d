// tiravel-melody: renders the program's background melody from its score to a WAV file.
//   tiravel-melody SCORE OUT.wav          the whole melody
//   tiravel-melody --short FRAMES OUT.wav a short chord of exactly FRAMES frames (test sound)
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Score.h"
#include "Synth.h"
#include "Wav.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: tiravel-melody SCORE OUT.wav | tiravel-melody --short FRAMES OUT.wav\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    melody::Stereo sound;
    std::string out;
    if (argc == 4 && std::string(argv[1]) == "--short") {
      const long long frames = std::stoll(argv[2]);
      if (frames <= 0 || frames > 10LL * melody::kSampleRate)
        throw std::runtime_error("the short sound takes 1 to 441000 frames");
      sound = melody::RenderShortChord(frames);
      out = argv[3];
    } else if (argc == 3) {
      std::ifstream in(argv[1]);
      if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
      sound = melody::RenderScore(melody::ParseScore(in));
      out = argv[2];
    } else {
      return Usage();
    }
    melody::WriteWav(out, melody::ToPcm16(sound), 2, melody::kSampleRate);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tiravel-melody: %s\n", e.what());
    return 1;
  }
}
