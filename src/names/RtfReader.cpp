#include "names/RtfReader.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/Cp1251.h"

namespace tiravel {
namespace {

// Deeper groups still count for brace matching but no longer save state.
constexpr std::size_t kMaxDepth = 512;
constexpr std::size_t kMaxWordLength = 32;

// Destinations whose text is never shown, even without "\*" in front of them.
constexpr std::array<std::string_view, 33> kHiddenDestinations = {
    "aftnsep", "aftnsepc", "annotation", "colorschememapping", "datastore", "filetbl",
    "fldinst", "footer", "footerf", "footerl", "footerr", "footnote", "ftnsep", "ftnsepc",
    "generator", "header", "headerf", "headerl", "headerr", "info", "latentstyles",
    "listoverridetable", "listtable", "object", "pict", "private", "revtbl", "rsidtbl",
    "stylesheet", "template", "themedata", "userprops", "xmlnstbl"};

// Bytes 0x80..0x9F of Windows-1252; 0xA0..0xFF are Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A Russian document needs 1251 and sometimes 1252; any other page is read as 1251.
char16_t DecodeByte(unsigned char b, int codePage) {
  if (codePage == 1252 && b >= 0x80) return b >= 0xA0 ? char16_t{b} : kCp1252High[b - 0x80];
  const char c = static_cast<char>(b);
  return DecodeCp1251(std::string_view(&c, 1))[0];
}

int CodePageOfCharset(int charset) {
  if (charset == 204) return 1251;
  if (charset == 0) return 1252;
  return 0;  // the document's
}

struct GroupState {
  RtfCharFormat format;
  RtfAlignment alignment = RtfAlignment::Left;
  int font = -1;  // -1: the document's default font
  int unicodeSkip = 1;
  bool hidden = false;  // inside a destination whose text is not shown
  enum class Table { None, Fonts, Colours } table = Table::None;
};

struct Font {
  std::u16string name;
  int codePage = 0;
};

class Parser {
 public:
  explicit Parser(std::string_view in) : in_(in) {}

  RtfDocument Run() {
    stack_.push_back(GroupState{});
    doc_.paragraphs.emplace_back();
    while (pos_ < in_.size() && !finished_) {
      const char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        OpenGroup();
      } else if (c == '}') {
        ++pos_;
        CloseGroup();
      } else if (c == '\\') {
        ++pos_;
        Control();
      } else {
        ++pos_;
        // Line breaks in the source are formatting of the file, not text.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
          Char(DecodeByte(static_cast<unsigned char>(c), CodePage()));
        }
      }
    }
    if (doc_.paragraphs.size() > 1 && doc_.paragraphs.back().runs.empty()) doc_.paragraphs.pop_back();
    for (auto& [number, font] : fonts_) {
      if (!font.name.empty()) doc_.fontNames.emplace(number, std::move(font.name));
    }
    doc_.defaultFont = defaultFont_;
    return std::move(doc_);
  }

 private:
  GroupState& State() { return stack_.back(); }

  void OpenGroup() {
    pendingSkip_ = 0;  // fallback characters never reach past a brace
    if (stack_.size() >= kMaxDepth) {
      ++overflow_;
      return;
    }
    stack_.push_back(stack_.back());
  }

  void CloseGroup() {
    pendingSkip_ = 0;
    if (overflow_ > 0) {
      --overflow_;
      return;
    }
    if (stack_.size() <= 1) return;  // a stray brace before the document
    if (entryFont_ >= 0 && stack_.size() <= entryDepth_) FinishFontEntry();
    stack_.pop_back();
    if (stack_.size() == 1) finished_ = true;  // the document's own group closed
  }

  int CodePage() const {
    const int font = stack_.back().font >= 0 ? stack_.back().font : defaultFont_;
    if (auto it = fonts_.find(font); it != fonts_.end() && it->second.codePage != 0) {
      return it->second.codePage;
    }
    return documentCodePage_;
  }

  void Control() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      Symbol(c);
      return;
    }
    const std::size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
    const std::string_view word = in_.substr(start, std::min(pos_ - start, kMaxWordLength));
    bool hasArg = false;
    long long arg = 0;
    const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1]);
    if (negative) ++pos_;
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
      arg = std::min(arg * 10 + (in_[pos_] - '0'), 1'000'000'000'000LL);
      hasArg = true;
      ++pos_;
    }
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    if (negative) arg = -arg;
    if (word == "bin") {
      // Raw bytes follow; they may hold braces and backslashes.
      if (hasArg && arg > 0) pos_ += static_cast<std::size_t>(std::min<long long>(arg, in_.size() - pos_));
      return;
    }
    if (pendingSkip_ > 0) {  // a control word stands for one fallback character
      --pendingSkip_;
      return;
    }
    if (word == "u") {
      if (!hasArg) return;
      Char(static_cast<char16_t>(arg & 0xFFFF));  // a signed 16-bit number
      pendingSkip_ = State().unicodeSkip;
      return;
    }
    Word(word, hasArg, static_cast<int>(std::clamp<long long>(arg, -2'000'000'000LL, 2'000'000'000LL)));
  }

  void Symbol(char c) {
    switch (c) {
      case '\\': case '{': case '}': Char(static_cast<char16_t>(c)); break;
      case '~': Char(0x00A0); break;
      case '_': Char(u'-'); break;
      case '-': break;  // optional hyphen: the view breaks words itself
      case '*': State().hidden = true; break;
      case '\'': Hex(); break;
      case '\r': case '\n': Paragraph(); break;
      default: break;
    }
  }

  void Hex() {
    int value = 0;
    int digits = 0;
    for (; digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0; ++digits) {
      value = value * 16 + HexValue(in_[pos_++]);
    }
    if (digits > 0) Char(DecodeByte(static_cast<unsigned char>(value), CodePage()));
  }

  void Word(std::string_view w, bool hasArg, int arg) {
    GroupState& s = State();
    const bool on = !hasArg || arg != 0;
    if (std::find(kHiddenDestinations.begin(), kHiddenDestinations.end(), w) != kHiddenDestinations.end()) {
      s.hidden = true;
    } else if (w == "fonttbl") {
      s.table = GroupState::Table::Fonts;
    } else if (w == "colortbl") {
      s.table = GroupState::Table::Colours;
      colours_.clear();
      red_ = green_ = blue_ = 0;
    } else if (w == "ansicpg") {
      if (hasArg) documentCodePage_ = arg;
    } else if (w == "deff") {
      if (hasArg) defaultFont_ = arg;
    } else if (w == "f") {
      if (!hasArg) return;
      s.font = arg;
      if (s.table == GroupState::Table::Fonts) {
        FinishFontEntry();
        entryFont_ = arg;
        entryDepth_ = stack_.size();
        fonts_[arg];
      } else {
        s.format.font = arg;
      }
    } else if (w == "fcharset") {
      if (hasArg && s.table == GroupState::Table::Fonts && entryFont_ >= 0) {
        fonts_[entryFont_].codePage = CodePageOfCharset(arg);
      }
    } else if (w == "red" || w == "green" || w == "blue") {
      if (hasArg && s.table == GroupState::Table::Colours) {
        (w == "red" ? red_ : w == "green" ? green_ : blue_) = std::clamp(arg, 0, 255);
        colourGiven_ = true;
      }
    } else if (w == "b") {
      s.format.bold = on;
    } else if (w == "i") {
      s.format.italic = on;
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "uldash" || w == "ulth" || w == "ulw" ||
               w == "ulwave") {
      s.format.underline = on;
    } else if (w == "ulnone") {
      s.format.underline = false;
    } else if (w == "fs") {
      s.format.halfPoints = hasArg && arg > 0 ? std::min(arg, 3276) : 24;
    } else if (w == "cf") {
      s.format.rgb = hasArg && arg > 0 && static_cast<std::size_t>(arg) < colours_.size()
                         ? colours_[static_cast<std::size_t>(arg)]
                         : std::nullopt;
    } else if (w == "plain") {
      s.format = RtfCharFormat{};
      s.font = -1;
    } else if (w == "pard" || w == "ql") {
      s.alignment = RtfAlignment::Left;
    } else if (w == "qc") {
      s.alignment = RtfAlignment::Center;
    } else if (w == "qr") {
      s.alignment = RtfAlignment::Right;
    } else if (w == "qj") {
      s.alignment = RtfAlignment::Justify;
    } else if (w == "par" || w == "row" || w == "page") {
      Paragraph();
    } else if (w == "line") {
      Char(0x2028);
    } else if (w == "tab" || w == "cell") {
      Char(u'\t');
    } else if (w == "uc") {
      if (hasArg && arg >= 0) s.unicodeSkip = std::min(arg, 16);
    } else if (w == "emdash") {
      Char(0x2014);
    } else if (w == "endash") {
      Char(0x2013);
    } else if (w == "lquote") {
      Char(0x2018);
    } else if (w == "rquote") {
      Char(0x2019);
    } else if (w == "ldblquote") {
      Char(0x201C);
    } else if (w == "rdblquote") {
      Char(0x201D);
    } else if (w == "bullet") {
      Char(0x2022);
    }
  }

  void Char(char16_t c) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    const GroupState& s = State();
    if (s.hidden || (c < 0x20 && c != u'\t')) return;
    if (s.table == GroupState::Table::Fonts) {
      if (c == u';') {
        FinishFontEntry();
      } else if (entryFont_ >= 0) {
        entryName_.push_back(c);
      }
      return;
    }
    if (s.table == GroupState::Table::Colours) {
      if (c == u';') {
        colours_.push_back(colourGiven_ ? std::optional<uint32_t>((red_ << 16) | (green_ << 8) | blue_)
                                        : std::nullopt);
        red_ = green_ = blue_ = 0;
        colourGiven_ = false;
      }
      return;
    }
    RtfParagraph& p = doc_.paragraphs.back();
    p.alignment = s.alignment;
    if (p.runs.empty() || !(p.runs.back().format == s.format)) p.runs.push_back({{}, s.format});
    p.runs.back().text.push_back(c);
  }

  void FinishFontEntry() {
    if (State().table != GroupState::Table::Fonts || entryFont_ < 0) return;
    const auto first = entryName_.find_first_not_of(u' ');
    const auto last = entryName_.find_last_not_of(u' ');
    if (first != std::u16string::npos) fonts_[entryFont_].name = entryName_.substr(first, last - first + 1);
    entryName_.clear();
    entryFont_ = -1;
  }

  void Paragraph() {
    const GroupState& s = State();
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    if (s.hidden || s.table != GroupState::Table::None) return;
    doc_.paragraphs.back().alignment = s.alignment;
    doc_.paragraphs.emplace_back();
    doc_.paragraphs.back().alignment = s.alignment;
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  bool finished_ = false;
  std::vector<GroupState> stack_;
  std::size_t overflow_ = 0;
  int pendingSkip_ = 0;
  int documentCodePage_ = 1251;
  int defaultFont_ = 0;
  std::map<int, Font> fonts_;
  int entryFont_ = -1;
  std::size_t entryDepth_ = 0;  // the group that began the font entry
  std::u16string entryName_;
  std::vector<std::optional<uint32_t>> colours_;
  uint32_t red_ = 0, green_ = 0, blue_ = 0;
  bool colourGiven_ = false;
  RtfDocument doc_;
};

}  // namespace

bool LooksLikeRtf(std::string_view bytes) {
  const std::size_t start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && bytes.substr(start, 5) == "{\\rtf";
}

RtfDocument ParseRtf(std::string_view bytes) { return Parser(bytes).Run(); }

std::u16string_view RtfDocument::FontName(const RtfCharFormat& format) const {
  const auto it = fontNames.find(format.font >= 0 ? format.font : defaultFont);
  return it != fontNames.end() ? std::u16string_view(it->second) : std::u16string_view();
}

bool IsLoadableAsPlainText(std::string_view bytes) { return bytes.find('\0') == std::string_view::npos; }

}  // namespace tiravel
