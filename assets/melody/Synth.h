// Additive synthesis of the score: a soft bell-like piano for the tune, a harp playing the chords
// as broken chords, a round bass, and a small room reverb.
#pragma once

#include <cstdint>
#include <vector>

#include "Score.h"

namespace melody {

constexpr int kSampleRate = 44100;

// Interleaved stereo, left first.
struct Stereo {
  std::vector<float> samples;
  int64_t Frames() const { return static_cast<int64_t>(samples.size() / 2); }
};

Stereo RenderScore(const Score& score);

// A short soft chord of exactly `frames` frames, faded in and out: a test sound.
Stereo RenderShortChord(int64_t frames);

// 16-bit samples; values beyond full scale are clipped.
std::vector<int16_t> ToPcm16(const Stereo& sound);

}  // namespace melody
