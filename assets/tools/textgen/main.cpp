// Build-time converter of the UTF-8 text sources into the asset folder's formats.
//   tiravel-textgen list  SRC DST     name=value file: Windows-1251, CR LF line breaks
//   tiravel-textgen names SRCDIR DSTDIR  rtf/*.txt as RTF, plain/*.txt as Windows-1251 text, each
//                                       copied to the other spellings of spellings.txt
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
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

// spellings.txt: one name's spellings a line, separated by blanks; exactly one of them has a text,
// which every other spelling of the line receives as a file of its own. Lines starting with "#"
// are comments.
void CopyToOtherSpellings(const fs::path& spellings, const fs::path& dstDir) {
  if (!fs::exists(spellings)) return;
  std::istringstream lines(ReadFile(spellings));
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::vector<std::string> group;
    for (std::string word; words >> word;) group.push_back(word);
    if (group.empty()) continue;
    std::vector<std::string> withText;
    for (const std::string& spelling : group) {
      if (fs::exists(dstDir / fs::path(spelling + ".txt"))) withText.push_back(spelling);
    }
    if (withText.size() != 1) {
      throw std::runtime_error(spellings.string() + ":" + std::to_string(number) +
                               ": exactly one spelling must have a text, " + std::to_string(withText.size()) + " have");
    }
    const std::string bytes = ReadFile(dstDir / fs::path(withText[0] + ".txt"));
    for (const std::string& spelling : group) {
      if (spelling != withText[0]) WriteFile(dstDir / fs::path(spelling + ".txt"), bytes);
    }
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
