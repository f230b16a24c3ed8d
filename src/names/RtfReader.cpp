#include "names/RtfReader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "names/RtfTokenizer.h"
#include "platform/Cp1251.h"

namespace tiravel {
namespace {

// Deeper groups still count for brace matching but no longer save state.
constexpr std::size_t kMaxDepth = 512;

// What a control word does. Words the table does not hold are passed over.
enum class Action {
  Hide,  // a destination whose text is never shown, even without "\*" in front of it
  FontTable,
  ColourTable,
  AnsiCodePage,
  DefaultFont,
  Font,
  FontCharset,
  Red,
  Green,
  Blue,
  Bold,
  Italic,
  Underline,
  UnderlineNone,
  FontSize,
  Colour,
  Plain,
  AlignLeft,
  AlignCenter,
  AlignRight,
  AlignJustify,
  Paragraph,
  Character,
  Unicode,
  UnicodeSkip,
};

struct ControlWord {
  std::string_view word;
  Action action;
  char16_t character = 0;  // what Action::Character inserts
};

// Sorted by word, so that the words of one first letter stand together.
constexpr std::array kControlWords = std::to_array<ControlWord>({
    {"aftnsep", Action::Hide},
    {"aftnsepc", Action::Hide},
    {"annotation", Action::Hide},
    {"ansicpg", Action::AnsiCodePage},
    {"b", Action::Bold},
    {"blue", Action::Blue},
    {"bullet", Action::Character, 0x2022},
    {"cell", Action::Character, u'\t'},
    {"cf", Action::Colour},
    {"colorschememapping", Action::Hide},
    {"colortbl", Action::ColourTable},
    {"datastore", Action::Hide},
    {"deff", Action::DefaultFont},
    {"emdash", Action::Character, 0x2014},
    {"endash", Action::Character, 0x2013},
    {"f", Action::Font},
    {"fcharset", Action::FontCharset},
    {"filetbl", Action::Hide},
    {"fldinst", Action::Hide},
    {"fonttbl", Action::FontTable},
    {"footer", Action::Hide},
    {"footerf", Action::Hide},
    {"footerl", Action::Hide},
    {"footerr", Action::Hide},
    {"footnote", Action::Hide},
    {"fs", Action::FontSize},
    {"ftnsep", Action::Hide},
    {"ftnsepc", Action::Hide},
    {"generator", Action::Hide},
    {"green", Action::Green},
    {"header", Action::Hide},
    {"headerf", Action::Hide},
    {"headerl", Action::Hide},
    {"headerr", Action::Hide},
    {"i", Action::Italic},
    {"info", Action::Hide},
    {"latentstyles", Action::Hide},
    {"ldblquote", Action::Character, 0x201C},
    {"line", Action::Character, 0x2028},
    {"listoverridetable", Action::Hide},
    {"listtable", Action::Hide},
    {"lquote", Action::Character, 0x2018},
    {"object", Action::Hide},
    {"page", Action::Paragraph},
    {"par", Action::Paragraph},
    {"pard", Action::AlignLeft},
    {"pict", Action::Hide},
    {"plain", Action::Plain},
    {"private", Action::Hide},
    {"qc", Action::AlignCenter},
    {"qj", Action::AlignJustify},
    {"ql", Action::AlignLeft},
    {"qr", Action::AlignRight},
    {"rdblquote", Action::Character, 0x201D},
    {"red", Action::Red},
    {"revtbl", Action::Hide},
    {"row", Action::Paragraph},
    {"rquote", Action::Character, 0x2019},
    {"rsidtbl", Action::Hide},
    {"stylesheet", Action::Hide},
    {"tab", Action::Character, u'\t'},
    {"template", Action::Hide},
    {"themedata", Action::Hide},
    {"u", Action::Unicode},
    {"uc", Action::UnicodeSkip},
    {"ul", Action::Underline},
    {"uld", Action::Underline},
    {"uldash", Action::Underline},
    {"uldb", Action::Underline},
    {"ulnone", Action::UnderlineNone},
    {"ulth", Action::Underline},
    {"ulw", Action::Underline},
    {"ulwave", Action::Underline},
    {"userprops", Action::Hide},
    {"xmlnstbl", Action::Hide},
});

static_assert(std::is_sorted(kControlWords.begin(), kControlWords.end(),
                             [](const ControlWord& a, const ControlWord& b) { return a.word < b.word; }));

// For each first letter a..z, where its words lie in the table: a look-up compares only with
// the few words that share the letter, mostly by length alone.
struct Range {
  uint8_t begin = 0, end = 0;
};
constexpr std::array<Range, 26> kByFirstLetter = [] {
  std::array<Range, 26> ranges{};
  for (std::size_t i = kControlWords.size(); i-- > 0;) {
    Range& range = ranges[static_cast<std::size_t>(kControlWords[i].word[0] - 'a')];
    if (range.end == 0) range.end = static_cast<uint8_t>(i + 1);
    range.begin = static_cast<uint8_t>(i);
  }
  return ranges;
}();

const ControlWord* FindControlWord(std::string_view word) {
  if (word.empty() || word[0] < 'a' || word[0] > 'z') return nullptr;
  const Range range = kByFirstLetter[static_cast<std::size_t>(word[0] - 'a')];
  for (std::size_t i = range.begin; i < range.end; ++i) {
    if (kControlWords[i].word == word) return &kControlWords[i];
  }
  return nullptr;
}

// Bytes 0x80..0x9F of Windows-1252; 0xA0..0xFF are Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                                  0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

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
  explicit Parser(std::string_view in) : tokens_(in) {}

  RtfDocument Run() {
    stack_.push_back(GroupState{});
    doc_.paragraphs.emplace_back();
    while (!finished_) {
      const RtfToken token = tokens_.Next();
      if (token.kind == RtfToken::Kind::End) break;
      Take(token);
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

  void Take(const RtfToken& token) {
    switch (token.kind) {
      case RtfToken::Kind::GroupOpen:
        OpenGroup();
        break;
      case RtfToken::Kind::GroupClose:
        CloseGroup();
        break;
      case RtfToken::Kind::Symbol:
        Symbol(token.symbol);
        break;
      case RtfToken::Kind::HexByte:
        Char(DecodeByte(token.byte, CodePage()));
        break;
      case RtfToken::Kind::Text:
        Text(token.text);
        break;
      case RtfToken::Kind::Word:
        if (pendingSkip_ > 0) {  // a control word stands for one fallback character
          --pendingSkip_;
        } else {
          Word(token);
        }
        break;
      case RtfToken::Kind::Binary:  // raw data is never shown, nor a fallback character
      case RtfToken::Kind::End:
        break;
    }
  }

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

  void Text(std::string_view text) {
    const int codePage = CodePage();  // only a control word changes it
    for (const char c : text) {
      // Line breaks in the source are formatting of the file, not text.
      if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
        Char(DecodeByte(static_cast<unsigned char>(c), codePage));
      }
    }
  }

  void Symbol(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}':
        Char(static_cast<char16_t>(c));
        break;
      case '~':
        Char(0x00A0);
        break;
      case '_':
        Char(u'-');
        break;
      case '-':
        break;  // optional hyphen: the view breaks words itself
      case '*':
        State().hidden = true;
        break;
      case '\r':
      case '\n':
        Paragraph();
        break;
      default:
        break;
    }
  }

  void Word(const RtfToken& token) {
    const ControlWord* entry = FindControlWord(token.word);
    if (entry == nullptr) return;
    GroupState& s = State();
    const bool hasArg = token.hasArg;
    const int arg = static_cast<int>(std::clamp<long long>(token.arg, -2'000'000'000LL, 2'000'000'000LL));
    const bool on = !hasArg || arg != 0;
    switch (entry->action) {
      case Action::Hide:
        s.hidden = true;
        break;
      case Action::FontTable:
        s.table = GroupState::Table::Fonts;
        break;
      case Action::ColourTable:
        s.table = GroupState::Table::Colours;
        colours_.clear();
        red_ = green_ = blue_ = 0;
        break;
      case Action::AnsiCodePage:
        if (hasArg) documentCodePage_ = arg;
        break;
      case Action::DefaultFont:
        if (hasArg) defaultFont_ = arg;
        break;
      case Action::Font:
        if (!hasArg) break;
        s.font = arg;
        if (s.table == GroupState::Table::Fonts) {
          FinishFontEntry();
          entryFont_ = arg;
          entryDepth_ = stack_.size();
          fonts_[arg];
        } else {
          s.format.font = arg;
        }
        break;
      case Action::FontCharset:
        if (hasArg && s.table == GroupState::Table::Fonts && entryFont_ >= 0) {
          fonts_[entryFont_].codePage = CodePageOfCharset(arg);
        }
        break;
      case Action::Red:
        ColourComponent(red_, hasArg, arg);
        break;
      case Action::Green:
        ColourComponent(green_, hasArg, arg);
        break;
      case Action::Blue:
        ColourComponent(blue_, hasArg, arg);
        break;
      case Action::Bold:
        s.format.bold = on;
        break;
      case Action::Italic:
        s.format.italic = on;
        break;
      case Action::Underline:
        s.format.underline = on;
        break;
      case Action::UnderlineNone:
        s.format.underline = false;
        break;
      case Action::FontSize:
        s.format.halfPoints = hasArg && arg > 0 ? std::min(arg, 3276) : 24;
        break;
      case Action::Colour:
        s.format.rgb = hasArg && arg > 0 && static_cast<std::size_t>(arg) < colours_.size()
                           ? colours_[static_cast<std::size_t>(arg)]
                           : std::nullopt;
        break;
      case Action::Plain:
        s.format = RtfCharFormat{};
        s.font = -1;
        break;
      case Action::AlignLeft:
        s.alignment = RtfAlignment::Left;
        break;
      case Action::AlignCenter:
        s.alignment = RtfAlignment::Center;
        break;
      case Action::AlignRight:
        s.alignment = RtfAlignment::Right;
        break;
      case Action::AlignJustify:
        s.alignment = RtfAlignment::Justify;
        break;
      case Action::Paragraph:
        Paragraph();
        break;
      case Action::Character:
        Char(entry->character);
        break;
      case Action::Unicode:
        if (!hasArg) break;
        Char(static_cast<char16_t>(token.arg & 0xFFFF));  // a signed 16-bit number
        pendingSkip_ = State().unicodeSkip;
        break;
      case Action::UnicodeSkip:
        if (hasArg && arg >= 0) s.unicodeSkip = std::min(arg, 16);
        break;
    }
  }

  void ColourComponent(uint32_t& component, bool hasArg, int arg) {
    if (!hasArg || State().table != GroupState::Table::Colours) return;
    component = static_cast<uint32_t>(std::clamp(arg, 0, 255));
    colourGiven_ = true;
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
        colours_.push_back(colourGiven_ ? std::optional<uint32_t>((red_ << 16) | (green_ << 8) | blue_) : std::nullopt);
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

  RtfTokenizer tokens_;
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
