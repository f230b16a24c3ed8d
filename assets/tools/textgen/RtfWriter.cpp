#include "RtfWriter.h"

#include <cstdio>
#include <vector>

#include "platform/Cp1251.h"

namespace tiravel {
namespace {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string current;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

// Escapes one run of text: RTF specials, Cyrillic as \'hh, anything else as \uN.
std::string Escape(std::string_view utf8) {
  std::string out;
  for (char16_t c : FromUtf8(utf8)) {
    if (c == u'\\' || c == u'{' || c == u'}') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (auto b = EncodeCp1251(std::u16string_view(&c, 1))) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned char>((*b)[0]));
      out += hex;
    } else {
      out += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
    }
  }
  return out;
}

// A paragraph's text with **bold** spans.
std::string Paragraph(std::string_view line) {
  std::string out;
  bool bold = false;
  std::size_t pos = 0;
  while (pos < line.size()) {
    std::size_t mark = line.find("**", pos);
    std::string_view run = line.substr(pos, mark == std::string_view::npos ? line.npos : mark - pos);
    out += Escape(run);
    if (mark == std::string_view::npos) break;
    bold = !bold;
    out += bold ? "\\b " : "\\b0 ";
    pos = mark + 2;
  }
  if (bold) out += "\\b0 ";
  return out;
}

}  // namespace

std::string WriteNameTextRtf(std::string_view source) {
  std::vector<std::string> lines = SplitLines(source);
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\nouicompat\\deflang1049"
      "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset204 Georgia;}{\\f1\\fswiss\\fprq2\\fcharset204 Arial;}}\r\n"
      "{\\colortbl ;\\red128\\green0\\blue0;\\red0\\green0\\blue0;}\r\n"
      "\\viewkind4\\uc1\r\n";
  std::size_t i = 0;
  while (i < lines.size() && lines[i].empty()) ++i;
  if (i < lines.size()) {
    rtf += "\\pard\\qc\\sa200\\sl276\\slmult1\\cf1\\b\\i0\\f0\\fs36 " + Escape(lines[i]) + "\\cf2\\b0\\fs24\\par\r\n";
    ++i;
  }
  for (; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    rtf += "\\pard\\qj\\fi284\\sa120\\sl276\\slmult1\\f0\\fs24 " + Paragraph(lines[i]) + "\\par\r\n";
  }
  rtf += "}\r\n";
  return rtf;
}

}  // namespace tiravel
