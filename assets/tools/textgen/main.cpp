// Build-time converter of the UTF-8 text sources into the asset folder's formats.
//   tiravel-textgen list  SRC DST     name=value file: Windows-1251, CR LF line breaks
//   tiravel-textgen names SRCDIR DSTDIR  rtf/*.txt as RTF, plain/*.txt as Windows-1251 text, each
//                                       copied to the other spellings of spellings.txt, then to
//                                       the forms of forms.txt
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "RtfWriter.h"
#include "platform/Cp1251.h"

namespace fs = std::filesystem;
using namespace tiravel;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
    throw std::runtime_error("cannot write " + path.string());
}

// UTF-8 text with LF breaks -> Windows-1251 with CR LF breaks.
std::string ToWindowsText(const std::string& utf8, const fs::path& source) {
  std::string crlf;
  for (char c : utf8) {
    if (c == '\r') continue;
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  auto encoded = EncodeCp1251(FromUtf8(crlf));
  if (!encoded) throw std::runtime_error(source.string() + ": a character has no Windows-1251 form");
  return *encoded;
}

// One line of spellings.txt or forms.txt: its blank-separated names, and its number for messages.
// Empty lines and lines starting with "#" are skipped.
struct NameLine {
  int number;
  std::vector<std::string> names;
};

std::vector<NameLine> ReadNameLines(const fs::path& file) {
  std::vector<NameLine> result;
  std::istringstream lines(ReadFile(file));
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    NameLine entry{number, {}};
    std::istringstream words(line);
    for (std::string word; words >> word;) entry.names.push_back(word);
    if (!entry.names.empty()) result.push_back(std::move(entry));
  }
  return result;
}

fs::path TextOf(const fs::path& dstDir, const std::string& name) { return dstDir / fs::path(name + ".txt"); }

void CopyText(const fs::path& dstDir, const std::string& from, const std::vector<std::string>& to) {
  const std::string bytes = ReadFile(TextOf(dstDir, from));
  for (const std::string& name : to) {
    if (name != from) WriteFile(TextOf(dstDir, name), bytes);
  }
}

std::runtime_error LineError(const fs::path& file, const NameLine& line, const std::string& what) {
  return std::runtime_error(file.string() + ":" + std::to_string(line.number) + ": " + what);
}

// spellings.txt: one name's spellings a line; exactly one of them has a text, which every other
// spelling of the line receives as a file of its own.
void CopyToOtherSpellings(const fs::path& spellings, const fs::path& dstDir) {
  if (!fs::exists(spellings)) return;
  for (const NameLine& line : ReadNameLines(spellings)) {
    std::vector<std::string> withText;
    for (const std::string& spelling : line.names) {
      if (fs::exists(TextOf(dstDir, spelling))) withText.push_back(spelling);
    }
    if (withText.size() != 1) {
      throw LineError(spellings, line,
                      "exactly one spelling must have a text, " + std::to_string(withText.size()) + " have");
    }
    CopyText(dstDir, withText[0], line.names);
  }
}

// forms.txt: a name, then its pet and national forms; the forms open the name's text. Runs after
// the spellings, so the name may be any spelling of a name with a text. A form must have no text
// of its own: a form shared by two names is written about in a text of its own instead.
void CopyToForms(const fs::path& forms, const fs::path& dstDir) {
  if (!fs::exists(forms)) return;
  for (const NameLine& line : ReadNameLines(forms)) {
    const std::string& name = line.names[0];
    if (line.names.size() < 2) throw LineError(forms, line, name + " has no forms");
    if (!fs::exists(TextOf(dstDir, name))) throw LineError(forms, line, name + " has no text");
    for (std::size_t i = 1; i < line.names.size(); ++i) {
      if (fs::exists(TextOf(dstDir, line.names[i]))) {
        throw LineError(forms, line,
                        "the form " + line.names[i] + " of " + name +
                            " already has a text (its own, a spelling's or another name's)");
      }
    }
    CopyText(dstDir, name, line.names);
  }
}

void ConvertNames(const fs::path& srcDir, const fs::path& dstDir) {
  for (const char* kind : {"rtf", "plain"}) {
    fs::path dir = srcDir / kind;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() != ".txt") continue;
      std::string source = ReadFile(entry.path());
      std::string bytes = std::string(kind) == "rtf" ? WriteNameTextRtf(source) : ToWindowsText(source, entry.path());
      WriteFile(dstDir / entry.path().filename(), bytes);
    }
  }
  CopyToOtherSpellings(srcDir / "spellings.txt", dstDir);
  CopyToForms(srcDir / "forms.txt", dstDir);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tiravel-textgen list|names SRC DST\n";
    return 2;
  }
  try {
    std::string mode = argv[1];
    if (mode == "list") {
      WriteFile(argv[3], ToWindowsText(ReadFile(argv[2]), argv[2]));
    } else if (mode == "names") {
      ConvertNames(argv[2], argv[3]);
    } else {
      std::cerr << "unknown mode " << mode << "\n";
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << "tiravel-textgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
