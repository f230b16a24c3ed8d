#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace melody {
namespace {

struct Partial {
  double ratio;  // of the fundamental
  double gain;
  double decay;  // seconds for the partial to fall by 1/e
};

struct Timbre {
  std::vector<Partial> partials;
  double attack;   // seconds
  double release;  // seconds to 1/e after the note ends
};

// Upper partials fade sooner than the fundamental, which is what makes a struck string sound soft.
const Timbre kBell{{{1, 1.0, 2.6}, {2, 0.32, 1.4}, {3, 0.12, 0.9}, {4, 0.06, 0.6}, {5.02, 0.03, 0.4}}, 0.008, 0.22};
const Timbre kHarp{{{1, 1.0, 1.7}, {2, 0.45, 0.9}, {3, 0.2, 0.55}, {4, 0.09, 0.35}}, 0.004, 0.35};
const Timbre kBass{{{1, 1.0, 3.0}, {2, 0.18, 1.2}}, 0.02, 0.4};

double Frequency(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

// Adds one note; `pan` runs from -1 (left) to 1 (right) at equal power.
void AddNote(Stereo& out, const Timbre& timbre, int pitch, double start, double length, double gain, double pan) {
  const double rate = kSampleRate;
  const double angle = (pan + 1) * std::numbers::pi / 4;
  const double left = gain * std::cos(angle);
  const double right = gain * std::sin(angle);
  const int64_t first = std::llround(start * rate);
  const int64_t held = std::llround(length * rate);
  const int64_t ring = held + std::llround(timbre.release * 8 * rate);
  const int64_t last = std::min<int64_t>(first + ring, out.Frames());
  const double release_step = std::exp(-1.0 / (timbre.release * rate));
  const double attack_frames = timbre.attack * rate;

  for (const Partial& p : timbre.partials) {
    const double f = Frequency(pitch) * p.ratio;
    if (f > rate * 0.45) continue;
    // A rotating phasor instead of sin() per sample keeps rendering fast.
    const double w = 2 * std::numbers::pi * f / rate;
    const double cw = std::cos(w), sw = std::sin(w);
    double x = 1, y = 0;
    double level = p.gain;
    const double decay_step = std::exp(-1.0 / (p.decay * rate));
    for (int64_t n = first; n < last; ++n) {
      const int64_t t = n - first;
      double v = y * level;
      if (t < attack_frames) v *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack_frames);
      out.samples[2 * n] += static_cast<float>(v * left);
      out.samples[2 * n + 1] += static_cast<float>(v * right);
      const double nx = x * cw - y * sw;
      y = x * sw + y * cw;
      x = nx;
      level *= t < held ? decay_step : decay_step * release_step;
      if (level < 1e-6) break;
    }
  }
}

// A Schroeder-Moorer room: parallel damped combs, then allpasses; the two channels use slightly
// different delays so the room sounds wide.
class Reverb {
 public:
  explicit Reverb(int spread) {
    for (int length : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617})
      combs_.push_back({std::vector<float>(static_cast<size_t>(length + spread)), 0, 0});
    for (int length : {556, 441, 341, 225})
      allpasses_.push_back({std::vector<float>(static_cast<size_t>(length + spread)), 0});
  }

  float Process(float input) {
    float sum = 0;
    for (Comb& c : combs_) {
      const float delayed = c.buffer[c.index];
      c.filter = delayed * (1 - kDamp) + c.filter * kDamp;
      c.buffer[c.index] = input + c.filter * kFeedback;
      if (++c.index == c.buffer.size()) c.index = 0;
      sum += delayed;
    }
    for (Allpass& a : allpasses_) {
      const float delayed = a.buffer[a.index];
      a.buffer[a.index] = sum + delayed * 0.5f;
      sum = delayed - sum;
      if (++a.index == a.buffer.size()) a.index = 0;
    }
    return sum;
  }

 private:
  static constexpr float kFeedback = 0.82f;
  static constexpr float kDamp = 0.3f;
  struct Comb {
    std::vector<float> buffer;
    size_t index;
    float filter;
  };
  struct Allpass {
    std::vector<float> buffer;
    size_t index;
  };
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
};

void AddReverb(Stereo& sound, float wet) {
  Reverb left(0), right(23);
  for (int64_t n = 0; n < sound.Frames(); ++n) {
    const float in = (sound.samples[2 * n] + sound.samples[2 * n + 1]) * 0.015f;
    sound.samples[2 * n] += wet * left.Process(in);
    sound.samples[2 * n + 1] += wet * right.Process(in);
  }
}

void Normalize(Stereo& sound, float peak) {
  float max = 0;
  for (float s : sound.samples) max = std::max(max, std::abs(s));
  if (max > 0)
    for (float& s : sound.samples) s *= peak / max;
}

// Raised-cosine fades, so that neither end of the sound clicks and a loop restarts smoothly.
void Fade(Stereo& sound, double fade_in, double fade_out) {
  const int64_t frames = sound.Frames();
  const int64_t in = std::min<int64_t>(std::llround(fade_in * kSampleRate), frames);
  const int64_t out = std::min<int64_t>(std::llround(fade_out * kSampleRate), frames);
  for (int64_t n = 0; n < frames; ++n) {
    double g = 1;
    if (n < in) g *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(n) / in);
    const int64_t to_end = frames - 1 - n;
    if (to_end < out) g *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(to_end) / out);
    sound.samples[2 * n] *= static_cast<float>(g);
    sound.samples[2 * n + 1] *= static_cast<float>(g);
  }
}

// The chord's root placed between D3 and C#4, where broken chords sound warm without muddying.
int LowRoot(int root) { return 50 + (root + 10) % 12; }

// Bass on the first eighth, then a rocking figure: fifth, octave, third, octave (or seventh), fifth.
void AddBrokenChord(Stereo& out, const Chord& chord, double quarter) {
  const int root = LowRoot(chord.root);
  const int third = root + 12 + chord.tones[1];
  const int fifth = root + chord.tones[2];
  const int top = chord.tones.size() > 3 ? root + chord.tones[3] : root + 12;
  const int pattern[] = {fifth, root + 12, third, top, fifth};
  const double eighth = quarter / 2;
  const int steps = static_cast<int>(std::lround(chord.length * 2));
  const double start = chord.start * quarter;
  AddNote(out, kBass, root - 12, start, chord.length * quarter, 0.30, 0.0);
  for (int i = 1; i < steps; ++i) {
    const int pitch = pattern[(i - 1) % 5];
    const double pan = std::clamp((pitch - 60) / 18.0, -0.6, 0.6);
    AddNote(out, kHarp, pitch, start + i * eighth, (steps - i) * eighth, 0.075, pan);
  }
}

}  // namespace

Stereo RenderScore(const Score& score) {
  const double quarter = score.SecondsPerQuarter();
  Stereo out;
  out.samples.assign(static_cast<size_t>(std::llround(score.Seconds() * kSampleRate)) * 2, 0.0f);
  for (const Note& note : score.melody)
    AddNote(out, kBell, note.pitch, note.start * quarter, note.length * quarter, note.downbeat ? 0.26 : 0.21, -0.05);
  for (const Chord& chord : score.chords) AddBrokenChord(out, chord, quarter);
  AddReverb(out, 0.9f);
  Normalize(out, 0.6f);
  Fade(out, 0.01, score.tail);
  return out;
}

Stereo RenderShortChord(int64_t frames) {
  Stereo out;
  out.samples.assign(static_cast<size_t>(frames) * 2, 0.0f);
  const double seconds = static_cast<double>(frames) / kSampleRate;
  for (const char* name : {"D4", "F#4", "A4", "D5"}) AddNote(out, kBell, ParsePitch(name), 0, seconds, 0.2, 0);
  Normalize(out, 0.5f);
  Fade(out, 0.01, std::min(0.2, seconds / 3));
  return out;
}

std::vector<int16_t> ToPcm16(const Stereo& sound) {
  std::vector<int16_t> pcm(sound.samples.size());
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(sound.samples[i], -1.0f, 1.0f) * 32767.0f));
  return pcm;
}

}  // namespace melody
