// The melody's score: a tune over a chord per bar (or part of a bar), read from a small text file.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace melody {

// Times are in quarter notes from the start of the piece; pitches are MIDI note numbers.
struct Note {
  double start = 0;
  double length = 0;
  int pitch = 0;
  bool downbeat = false;  // first note of a bar, played a little louder
};

struct Chord {
  double start = 0;
  double length = 0;
  int root = 0;            // pitch class 0..11, C = 0
  std::vector<int> tones;  // semitones above the root, root included
};

struct Score {
  double tempo = 72;  // quarter notes per minute
  int meter = 3;      // quarter notes per bar
  double tail = 3;    // seconds after the last bar, faded to silence
  int bars = 0;
  std::vector<Note> melody;
  std::vector<Chord> chords;  // no entry where a bar part is "-"

  double SecondsPerQuarter() const { return 60.0 / tempo; }
  double Seconds() const { return bars * meter * SecondsPerQuarter() + tail; }
};

// Throws std::runtime_error naming the line and the token that is wrong, and when the bars of a
// line do not add up to the meter or the melody and the chords differ in bar count.
Score ParseScore(std::istream& in);

// "C4" = 60, "F#5" = 78, "Bb3" = 58.
int ParsePitch(const std::string& token);

}  // namespace melody
