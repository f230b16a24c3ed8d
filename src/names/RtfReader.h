// A reader of the RTF that word processors write: groups, font and colour tables, character and
// paragraph formatting, \'hh in the font's or the document's code page, \uN with \ucN, and skipped
// destinations. Malformed input never throws, hangs or runs out of stack; text after the document's
// closing brace is not read.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tiravel {

struct RtfCharFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = 24;
  std::optional<uint32_t> rgb;  // 0xRRGGBB; none: the view's text colour
  int font = -1;                // the font table's number; -1: the document's default font
  bool operator==(const RtfCharFormat&) const = default;
};

struct RtfRun {
  std::u16string text;
  RtfCharFormat format;
};

enum class RtfAlignment { Left, Center, Right, Justify };

struct RtfParagraph {
  RtfAlignment alignment = RtfAlignment::Left;
  std::vector<RtfRun> runs;
};

// Runs refer to fonts by number, so a long font name is kept once, not with every run.
struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
  std::map<int, std::u16string> fontNames;  // the font table
  int defaultFont = 0;

  // The name of the run's font; empty when the table does not name it.
  std::u16string_view FontName(const RtfCharFormat& format) const;
};

// True when the bytes begin (after blanks) with "{\rtf".
bool LooksLikeRtf(std::string_view bytes);

RtfDocument ParseRtf(std::string_view bytes);

// Plain text the view can show: anything but binary content (a NUL byte).
bool IsLoadableAsPlainText(std::string_view bytes);

}  // namespace tiravel
