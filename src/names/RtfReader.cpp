#include "names/RtfReader.h"

#include <array>
#include <cctype>
#include <map>

#include "platform/Cp1251.h"

namespace tiravel {
namespace {

constexpr std::size_t kMaxDepth = 512;

struct GroupState {
  RtfCharFormat format;
  RtfAlignment alignment = RtfAlignment::Left;
  int font = -1;
  int unicodeSkip = 1;
  bool skip = false;  // inside a destination whose text is not shown
  enum class Table { None, Fonts, Colours } table = Table::None;
};

// Characters of the code pages a Russian document uses; other single-byte pages fall back to 1251.
char16_t DecodeByte(unsigned char b, int codePage) {
  if (codePage == 1252 && b >= 0xC0) return static_cast<char16_t>(b);  // Latin-1 letters
  return DecodeCp1251(std::string_view(reinterpret_cast<const char*>(&b), 1))[0];
}

class Parser {
 public:
  explicit Parser(std::string_view in) : in_(in) {}

  RtfDocument Run() {
    stack_.push_back(GroupState{});
    doc_.paragraphs.emplace_back();
    while (pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        if (stack_.size() >= kMaxDepth) {
          ++overflow_;
        } else {
          stack_.push_back(stack_.back());
          stack_.back().table = GroupState::Table::None;
          if (stack_[stack_.size() - 2].table != GroupState::Table::None) {
            stack_.back().table = stack_[stack_.size() - 2].table;
          }
        }
      } else if (c == '}') {
        ++pos_;
        if (overflow_ > 0) {
          --overflow_;
        } else if (stack_.size() > 1) {
          FinishFontEntry();
          stack_.pop_back();
        }
      } else if (c == '\\') {
        ControlWord();
      } else if (c == '\r' || c == '\n') {
        ++pos_;
      } else {
        ++pos_;
        Text(DecodeByte(static_cast<unsigned char>(c), CodePage()));
      }
    }
    if (!doc_.paragraphs.empty() && doc_.paragraphs.back().runs.empty() && doc_.paragraphs.size() > 1) {
      doc_.paragraphs.pop_back();
    }
    return std::move(doc_);
  }

 private:
  GroupState& State() { return stack_.back(); }

  int CodePage() const {
    const GroupState& s = stack_.back();
    if (auto it = fontCodePages_.find(s.font); it != fontCodePages_.end() && it->second != 0) return it->second;
    return documentCodePage_;
  }

  void ControlWord() {
    ++pos_;  // the backslash
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      switch (c) {
        case '\\': case '{': case '}': Text(static_cast<char16_t>(c)); break;
        case '~': Text(0x00A0); break;
        case '_': Text(u'-'); break;
        case '-': break;  // optional hyphen
        case '*': State().skip = true; break;
        case '\'': Hex(); break;
        case '\r': case '\n': Paragraph(); break;
        default: break;
      }
      return;
    }
    std::string word;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])) && word.size() < 32) {
      word.push_back(in_[pos_++]);
    }
    bool hasArg = false;
    bool negative = false;
    long long arg = 0;
    if (pos_ < in_.size() && in_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    int digits = 0;
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
      if (digits++ < 10) arg = arg * 10 + (in_[pos_] - '0');
      hasArg = true;
      ++pos_;
    }
    if (negative) arg = -arg;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    Apply(word, hasArg, static_cast<int>(arg));
  }

  void Hex() {
    int value = 0;
    for (int i = 0; i < 2 && pos_ < in_.size() && std::isxdigit(static_cast<unsigned char>(in_[pos_])); ++i) {
      const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(in_[pos_++])));
      value = value * 16 + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : h - 'a' + 10);
    }
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    Text(DecodeByte(static_cast<unsigned char>(value), CodePage()));
  }

  void Apply(const std::string& w, bool hasArg, int arg) {
    GroupState& s = State();
    const bool on = !hasArg || arg != 0;
    static const std::array<const char*, 22> kDestinations = {
        "info", "stylesheet", "pict", "header", "footer", "headerl", "headerr", "footerl", "footerr",
        "footnote", "field", "object", "xmlnstbl", "listtable", "listoverridetable", "rsidtbl",
        "generator", "themedata", "colorschememapping", "latentstyles", "datastore", "fldinst"};
    for (const char* d : kDestinations) {
      if (w == d) {
        s.skip = true;
        return;
      }
    }
    if (w == "fonttbl") {
      s.table = GroupState::Table::Fonts;
    } else if (w == "colortbl") {
      s.table = GroupState::Table::Colours;
      colours_.clear();
    } else if (w == "ansicpg" && hasArg) {
      documentCodePage_ = arg;
    } else if (w == "f" && hasArg) {
      s.font = arg;
      if (s.table == GroupState::Table::Fonts) {
        entryFont_ = arg;
        entryName_.clear();
      } else if (auto it = fontNames_.find(arg); it != fontNames_.end()) {
        s.format.fontName = it->second;
      }
    } else if (w == "fcharset" && hasArg && s.table == GroupState::Table::Fonts) {
      fontCodePages_[entryFont_] = arg == 204 ? 1251 : arg == 0 ? 1252 : 0;
    } else if (w == "red" && hasArg) {
      red_ = arg & 0xFF;
    } else if (w == "green" && hasArg) {
      green_ = arg & 0xFF;
    } else if (w == "blue" && hasArg) {
      blue_ = arg & 0xFF;
    } else if (w == "b") {
      s.format.bold = on;
    } else if (w == "i") {
      s.format.italic = on;
    } else if (w == "ul") {
      s.format.underline = on;
    } else if (w == "ulnone") {
      s.format.underline = false;
    } else if (w == "fs" && hasArg) {
      s.format.halfPoints = arg > 0 && arg < 4000 ? arg : 24;
    } else if (w == "cf" && hasArg) {
      if (arg > 0 && static_cast<std::size_t>(arg) < colours_.size()) {
        s.format.rgb = colours_[static_cast<std::size_t>(arg)];
      } else {
        s.format.rgb.reset();
      }
    } else if (w == "plain") {
      const std::u16string font = s.format.fontName;
      s.format = RtfCharFormat{};
      s.format.fontName = font;
    } else if (w == "pard") {
      s.alignment = RtfAlignment::Left;
    } else if (w == "ql") {
      s.alignment = RtfAlignment::Left;
    } else if (w == "qc") {
      s.alignment = RtfAlignment::Center;
    } else if (w == "qr") {
      s.alignment = RtfAlignment::Right;
    } else if (w == "qj") {
      s.alignment = RtfAlignment::Justify;
    } else if (w == "par") {
      Paragraph();
    } else if (w == "line") {
      Text(u'\n');
    } else if (w == "tab") {
      Text(u'\t');
    } else if (w == "uc" && hasArg) {
      s.unicodeSkip = arg >= 0 && arg < 16 ? arg : 1;
    } else if (w == "u" && hasArg) {
      Text(static_cast<char16_t>(static_cast<int16_t>(arg)));
      pendingSkip_ = s.unicodeSkip;
      return;
    } else if (w == "emdash") {
      Text(0x2014);
    } else if (w == "endash") {
      Text(0x2013);
    } else if (w == "lquote") {
      Text(0x2018);
    } else if (w == "rquote") {
      Text(0x2019);
    } else if (w == "ldblquote") {
      Text(0x201C);
    } else if (w == "rdblquote") {
      Text(0x201D);
    } else if (w == "bullet") {
      Text(0x2022);
    }
  }

  void Text(char16_t c) {
    GroupState& s = State();
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    if (s.table == GroupState::Table::Fonts) {
      if (c == u';') {
        FinishFontEntry();
      } else {
        entryName_.push_back(c);
      }
      return;
    }
    if (s.table == GroupState::Table::Colours) {
      if (c == u';') {
        colours_.push_back((static_cast<uint32_t>(red_) << 16) | (static_cast<uint32_t>(green_) << 8) | blue_);
        red_ = green_ = blue_ = 0;
      }
      return;
    }
    if (s.skip) return;
    RtfParagraph& p = doc_.paragraphs.back();
    p.alignment = s.alignment;
    if (p.runs.empty() || !(p.runs.back().format == s.format)) p.runs.push_back({{}, s.format});
    p.runs.back().text.push_back(c);
  }

  void FinishFontEntry() {
    if (State().table != GroupState::Table::Fonts || entryFont_ < 0) return;
    while (!entryName_.empty() && entryName_.back() == u' ') entryName_.pop_back();
    if (!entryName_.empty()) fontNames_[entryFont_] = entryName_;
    entryName_.clear();
    entryFont_ = -1;
  }

  void Paragraph() {
    if (State().skip || State().table != GroupState::Table::None) return;
    doc_.paragraphs.back().alignment = State().alignment;
    doc_.paragraphs.emplace_back();
    doc_.paragraphs.back().alignment = State().alignment;
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::vector<GroupState> stack_;
  std::size_t overflow_ = 0;
  int pendingSkip_ = 0;
  int documentCodePage_ = 1251;
  std::map<int, int> fontCodePages_;
  std::map<int, std::u16string> fontNames_;
  int entryFont_ = -1;
  std::u16string entryName_;
  std::vector<uint32_t> colours_;
  int red_ = 0, green_ = 0, blue_ = 0;
  RtfDocument doc_;
};

}  // namespace

bool LooksLikeRtf(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t')) ++i;
  return bytes.substr(i, 5) == "{\\rtf";
}

RtfDocument ParseRtf(std::string_view bytes) { return Parser(bytes).Run(); }

bool IsLoadableAsPlainText(std::string_view bytes) { return bytes.find('\0') == std::string_view::npos; }

}  // namespace tiravel
