#include "Score.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace melody {
namespace {

int PitchClass(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      throw std::runtime_error(std::string("not a note letter: ") + letter);
  }
}

// Letter with an optional sharp or flat; `pos` moves past it.
int ParseRoot(const std::string& token, size_t& pos) {
  if (token.empty()) throw std::runtime_error("empty note");
  int pc = PitchClass(token[0]);
  pos = 1;
  if (pos < token.size() && token[pos] == '#')
    ++pc, ++pos;
  else if (pos < token.size() && token[pos] == 'b')
    --pc, ++pos;
  return (pc + 12) % 12;
}

double ParseLength(const std::string& text) {
  size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || !(value > 0)) throw std::runtime_error("bad length: " + text);
  return value;
}

Chord ParseChord(const std::string& token) {
  size_t pos = 0;
  Chord chord;
  chord.root = ParseRoot(token, pos);
  const std::string quality = token.substr(pos);
  if (quality.empty())
    chord.tones = {0, 4, 7};
  else if (quality == "m")
    chord.tones = {0, 3, 7};
  else if (quality == "7")
    chord.tones = {0, 4, 7, 10};
  else if (quality == "m7")
    chord.tones = {0, 3, 7, 10};
  else
    throw std::runtime_error("unknown chord: " + token);
  return chord;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A '#' that begins a word starts a comment; inside a word it is a sharp (F#5).
std::string StripComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return line.substr(0, i);
  return line;
}

bool Blank(const std::string& text) { return Words(text).empty(); }

void AddMelodyBar(Score& score, int bar, const std::vector<std::string>& tokens) {
  double at = static_cast<double>(bar) * score.meter;
  double used = 0;
  bool first = true;
  for (const std::string& token : tokens) {
    const size_t colon = token.find(':');
    const std::string name = token.substr(0, colon);
    const double length = colon == std::string::npos ? 1.0 : ParseLength(token.substr(colon + 1));
    if (name != "r") score.melody.push_back({at + used, length, ParsePitch(name), first});
    first = false;
    used += length;
  }
  if (std::abs(used - score.meter) > 1e-9)
    throw std::runtime_error("melody bar " + std::to_string(bar + 1) + " holds " + std::to_string(used) + " quarters");
}

void AddChordBar(Score& score, int bar, const std::vector<std::string>& tokens) {
  if (tokens.empty()) throw std::runtime_error("chord bar " + std::to_string(bar + 1) + " is empty");
  const double part = static_cast<double>(score.meter) / static_cast<double>(tokens.size());
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i] == "-") continue;
    Chord chord = ParseChord(tokens[i]);
    chord.start = static_cast<double>(bar) * score.meter + static_cast<double>(i) * part;
    chord.length = part;
    score.chords.push_back(chord);
  }
}

}  // namespace

int ParsePitch(const std::string& token) {
  size_t pos = 0;
  const int pc = ParseRoot(token, pos);
  // A flat on C or a sharp on B crosses into the neighbouring octave.
  int octave_shift = 0;
  if (token[0] == 'C' && pos == 2 && token[1] == 'b') octave_shift = -1;
  if (token[0] == 'B' && pos == 2 && token[1] == '#') octave_shift = 1;
  const std::string octave = token.substr(pos);
  if (octave.empty() || octave.find_first_not_of("0123456789") != std::string::npos)
    throw std::runtime_error("bad note: " + token);
  return (std::stoi(octave) + 1 + octave_shift) * 12 + pc;
}

Score ParseScore(std::istream& in) {
  Score score;
  int melody_bars = 0;
  int chord_bars = 0;
  int line_number = 0;
  for (std::string line; std::getline(in, line);) {
    ++line_number;
    line = StripComment(line);
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    try {
      const std::string& keyword = words[0];
      const std::string rest = line.substr(line.find(keyword) + keyword.size());
      if (keyword == "tempo" && words.size() == 2) {
        score.tempo = ParseLength(words[1]);
      } else if (keyword == "meter" && words.size() == 2) {
        score.meter = static_cast<int>(ParseLength(words[1]));
      } else if (keyword == "tail" && words.size() == 2) {
        score.tail = ParseLength(words[1]);
      } else if (keyword == "melody" || keyword == "chords") {
        for (const std::string& bar : Split(rest, '|')) {
          if (Blank(bar)) continue;
          if (keyword == "melody")
            AddMelodyBar(score, melody_bars++, Words(bar));
          else
            AddChordBar(score, chord_bars++, Words(bar));
        }
      } else {
        throw std::runtime_error("unknown line");
      }
    } catch (const std::exception& e) {
      throw std::runtime_error("score line " + std::to_string(line_number) + ": " + e.what());
    }
  }
  if (melody_bars != chord_bars)
    throw std::runtime_error("the melody has " + std::to_string(melody_bars) + " bars, the chords " +
                             std::to_string(chord_bars));
  if (melody_bars == 0) throw std::runtime_error("the score is empty");
  score.bars = melody_bars;
  return score;
}

}  // namespace melody
