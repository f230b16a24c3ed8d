#include <gtest/gtest.h>
#include <malloc.h>
#include <string>
#include <vector>

#include "names/RtfReader.h"
#include "platform/Cp1251.h"

using namespace tiravel;

namespace {

// Paragraphs joined with "|", in UTF-8.
std::string Text(const RtfDocument& doc) {
  std::string out;
  for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
    if (i > 0) out += '|';
    for (const RtfRun& run : doc.paragraphs[i].runs) out += ToUtf8(run.text);
  }
  return out;
}

std::string Text(std::string_view rtf) { return Text(ParseRtf(rtf)); }

// One paragraph's runs as "text:flags" items, flags B, I and U.
std::vector<std::string> Runs(const RtfParagraph& paragraph) {
  std::vector<std::string> out;
  for (const RtfRun& run : paragraph.runs) {
    std::string item = ToUtf8(run.text) + ":";
    if (run.format.bold) item += 'B';
    if (run.format.italic) item += 'I';
    if (run.format.underline) item += 'U';
    out.push_back(item);
  }
  return out;
}

const RtfRun& OnlyRunWithText(const RtfDocument& doc, std::u16string_view text) {
  for (const auto& p : doc.paragraphs)
    for (const auto& run : p.runs)
      if (run.text == text) return run;
  static const RtfRun none{u"<no such run>", {}};
  ADD_FAILURE() << "no run " << ToUtf8(text);
  return none;
}

}  // namespace

TEST(RtfReader, DecodesHexEscapesInTheFontOrDocumentCodePage) {
  const std::string fonts =
      R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\froman\fcharset204{\*\panose 02020603050405020304}Times New Roman;})"
      R"({\f1\fswiss\fcharset0 Arial;}{\f2\fnil\fcharset2 Symbol;}})";
  struct Row {
    const char* name;
    std::string rtf;
    const char* text;
  };
  const Row rows[] = {
      {"Cyrillic font", fonts + R"(\f0\'cf\'f0\'e8\'e2\'e5\'f2\par})", "Привет"},
      {"Western font", fonts + R"(\f1\'e9\'80\'a8\par})", "é€¨"},
      {"other charset: the document's page", fonts + R"(\f2\'e9\par})", "й"},
      {"default font before any \\f", fonts + R"(\'e9})", "й"},
      {"document page 1252", R"({\rtf1\ansi\ansicpg1252 \'e9})", "é"},
      {"no \\ansicpg: 1251", R"({\rtf1\ansi \'e9})", "й"},
      {"raw bytes", "{\\rtf1 \xcf\xf0\xe8}", "При"},
      {"upper-case hex, one digit", R"({\rtf1 \'C0\'9})", "А\t"},
  };
  for (const Row& row : rows) EXPECT_EQ(Text(row.rtf), row.text) << row.name;
}

TEST(RtfReader, ResolvesFontNamesIncludingTheDefaultFont) {
  const RtfDocument doc = ParseRtf(
      R"({\rtf1\deff1{\fonttbl{\f0\fnil Georgia;}{\f1\fcharset204{\*\falt Other} PT Serif ;}}a\f0 b\plain c})");
  EXPECT_EQ(ToUtf8(doc.FontName(OnlyRunWithText(doc, u"a").format)), "PT Serif");
  EXPECT_EQ(ToUtf8(doc.FontName(OnlyRunWithText(doc, u"b").format)), "Georgia");
  EXPECT_EQ(ToUtf8(doc.FontName(OnlyRunWithText(doc, u"c").format)), "PT Serif");
  // Entries written without their own groups.
  const RtfDocument flat = ParseRtf(R"({\rtf1{\fonttbl\f0 Arial;\f1 Verdana;}\f1 x})");
  EXPECT_EQ(ToUtf8(flat.FontName(OnlyRunWithText(flat, u"x").format)), "Verdana");
}

TEST(RtfReader, UnicodeCharactersSkipTheirFallbacks) {
  const std::pair<const char*, const char*> rows[] = {
      {R"({\rtf1 \u1040?X})", "АX"},
      {R"({\rtf1 \u1040\'c0X})", "АX"},
      {R"({\rtf1 \uc2\u1041??X})", "БX"},
      {R"({\rtf1 \uc2\u1041\'c1\'c1X})", "БX"},
      {R"({\rtf1 \uc0\u1042X})", "ВX"},
      {R"({\rtf1 {\uc3\u1043}XY})", "ГXY"},         // a brace ends the fallback
      {R"({\rtf1 {\uc3\u1043?}X\u1044?})", "ГXД"},  // \uc is restored with the group
      {R"({\rtf1 \u1045\emdash X})", "ЕX"},         // a control word is one fallback
      {R"({\rtf1 \u-3913?})", "\xef\x82\xb7"},      // signed: U+F0B7
      {R"({\rtf1 \u-32768?\u32767?})", "\xe8\x80\x80\xe7\xbf\xbf"},
  };
  for (auto [rtf, text] : rows) EXPECT_EQ(Text(rtf), text) << rtf;
}

TEST(RtfReader, GroupsSaveAndRestoreCharacterFormat) {
  const RtfDocument doc = ParseRtf(R"({\rtf1 a{\b b{\i c}d}e\b0 f\b g\b0{\ul h\ulnone i\ul1 j\ul0 k}\i l\plain m})");
  ASSERT_EQ(doc.paragraphs.size(), 1u);
  EXPECT_EQ(Runs(doc.paragraphs[0]), (std::vector<std::string>{"a:", "b:B", "c:BI", "d:B", "ef:", "g:B", "h:U",
                                                               "i:", "j:U", "k:", "l:I", "m:"}));
}

TEST(RtfReader, FontSizesAndColours) {
  const RtfDocument doc =
      ParseRtf(R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green128\blue255;}{\fs40 big}small{\b\fs0 zero})"
               R"(\cf1 red\cf2 blue{\cf1 in}out\cf0 auto\b\cf9 bad\plain\cf2 x\plain y})");
  EXPECT_EQ(OnlyRunWithText(doc, u"big").format.halfPoints, 40);
  EXPECT_EQ(OnlyRunWithText(doc, u"small").format.halfPoints, 24);
  EXPECT_EQ(OnlyRunWithText(doc, u"zero").format.halfPoints, 24);
  EXPECT_EQ(OnlyRunWithText(doc, u"red").format.rgb, 0xFF0000u);
  EXPECT_EQ(OnlyRunWithText(doc, u"blue").format.rgb, 0x0080FFu);
  EXPECT_EQ(OnlyRunWithText(doc, u"in").format.rgb, 0xFF0000u);
  EXPECT_EQ(OnlyRunWithText(doc, u"out").format.rgb, 0x0080FFu);
  EXPECT_EQ(OnlyRunWithText(doc, u"auto").format.rgb, std::nullopt);
  EXPECT_EQ(OnlyRunWithText(doc, u"bad").format.rgb, std::nullopt);
  EXPECT_EQ(OnlyRunWithText(doc, u"x").format.rgb, 0x0080FFu);
  EXPECT_EQ(OnlyRunWithText(doc, u"y").format.rgb, std::nullopt);
}

TEST(RtfReader, ParagraphsTakeTheirAlignment) {
  const RtfDocument doc = ParseRtf(R"({\rtf1\pard\qc A\par\qr B\par\pard C\par\qj D\par\pard{\qc E\par}F\par\par G})");
  const std::vector<std::pair<std::string, RtfAlignment>> expected = {
      {"A", RtfAlignment::Center}, {"B", RtfAlignment::Right}, {"C", RtfAlignment::Left}, {"D", RtfAlignment::Justify},
      {"E", RtfAlignment::Center}, {"F", RtfAlignment::Left},  {"", RtfAlignment::Left},  {"G", RtfAlignment::Left}};
  ASSERT_EQ(doc.paragraphs.size(), expected.size()) << Text(doc);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Text(RtfDocument{{doc.paragraphs[i]}, {}, 0}), expected[i].first) << i;
    EXPECT_EQ(doc.paragraphs[i].alignment, expected[i].second) << i;
  }
}

TEST(RtfReader, SymbolsBreaksAndEscapes) {
  const std::pair<const char*, const char*> rows[] = {
      {R"({\rtf1 one\par two\par})", "one|two"},
      {"{\\rtf1 one\\\r\ntwo}", "one|two"},
      {R"({\rtf1 a\line b\tab c})",
       "a\xe2\x80\xa8"
       "b\tc"},
      {R"({\rtf1 \\ \{ \}})", "\\ { }"},
      {R"({\rtf1 a\~b\-c\_d})",
       "a\xc2\xa0"
       "bc-d"},
      {R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet})", "—–‘’“”•"},
      {"{\\rtf1 a\r\nb\tc}", "ab\tc"},
      {R"({\rtf1 a\unknownword b\foo1 c{\bar d}})", "abcd"},  // unknown words are not destinations
  };
  for (auto [rtf, text] : rows) EXPECT_EQ(Text(rtf), text) << rtf;
}

TEST(RtfReader, HiddenDestinationsAreSkipped) {
  const std::pair<const char*, const char*> rows[] = {
      {R"({\rtf1 a{\*\generator Riched20;}b{\*\whatever z{nested\par}}c})", "abc"},
      {R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}}x})", "x"},
      {R"({\rtf1{\header H\par}{\footer F}x{\pict\wmetafile8 0a0b}y})", "xy"},
      {R"({\rtf1 a{\pict\bin5 }}{\{ }b})", "ab"},  // binary data may hold braces
      {R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link"},
      {R"({\rtf1 a}trailing)", "a"},  // text after the document is not read
  };
  for (auto [rtf, text] : rows) EXPECT_EQ(Text(rtf), text) << rtf;
}

TEST(RtfReader, MalformedInputEndsQuietly) {
  const std::pair<std::string, std::string> rows[] = {
      {"", ""},
      {"{", ""},
      {"}}}{\\rtf1 a", "a"},
      {"\\", ""},
      {"{\\rtf1 x\\", "x"},
      {"{\\rtf1 x\\'", "x"},
      {"{\\rtf1 \\u", ""},
      {"{\\rtf1 \\u-", "-"},  // no number: the minus is text
      {"{\\rtf1 \\fs99999999999999999999999 x", "x"},
      {"{\\rtf1 \\" + std::string(1000, 'a') + " x}", "x"},
      {"{\\rtf1 \\bin999999 }}}", ""},
      {std::string(100000, '{') + "deep" + std::string(100000, '}') + "after", "deep"},
      {"{\\rtf1 " + std::string(100000, '}'), ""},
  };
  for (const auto& [rtf, text] : rows) {
    EXPECT_EQ(Text(rtf), text) << rtf.substr(0, 40);
  }
}

TEST(RtfReader, FormatIsRestoredPastTheDepthLimit) {
  const RtfDocument doc =
      ParseRtf("{\\rtf1\\b " + std::string(2000, '{') + "\\b0 in" + std::string(2000, '}') + "out}");
  EXPECT_FALSE(OnlyRunWithText(doc, u"in").format.bold);
  EXPECT_TRUE(OnlyRunWithText(doc, u"out").format.bold);
}

TEST(RtfReader, RecognisesRtfAndBinaryContent) {
  const std::pair<std::string, bool> rtf[] = {
      {"{\\rtf1\\ansi", true},
      {" \r\n\t{\\rtf1", true},
      {"{\\rtf", true},
      {"{\\rt", false},
      {"rtf", false},
      {"", false},
      {"\xEF\xBB\xBF{\\rtf1", false},
      {"x{\\rtf1", false},
  };
  for (const auto& [bytes, expected] : rtf) EXPECT_EQ(LooksLikeRtf(bytes), expected) << bytes;
  EXPECT_TRUE(IsLoadableAsPlainText("Анна\r\n"));
  EXPECT_TRUE(IsLoadableAsPlainText(""));
  EXPECT_FALSE(IsLoadableAsPlainText(std::string("MZ\0\0", 4)));
}

// Runs and saved groups refer to their font: a font name as long as the file is kept once, so the
// document stays proportional to the file however many runs and groups use the font.
TEST(RtfReader, MemoryStaysProportionalToTheFileWithALongFontName) {
  std::string rtf = "{\\rtf1{\\fonttbl{\\f0 " + std::string(30000, 'F') + ";}}\\f0 ";
  for (int i = 0; i < 2000; ++i) rtf += "{\\b x}{\\i y}";
  rtf += "}";
  const std::size_t before = mallinfo2().uordblks;
  const RtfDocument doc = ParseRtf(rtf);
  const std::size_t held = mallinfo2().uordblks - before;
  if (before == 0) GTEST_SKIP() << "the allocator does not report its use (a sanitizer build)";
  EXPECT_EQ(doc.FontName(doc.paragraphs[0].runs[0].format).size(), 30000u);
  EXPECT_EQ(doc.paragraphs[0].runs.size(), 4000u);
  EXPECT_LT(held, 20 * rtf.size()) << "bytes held by the document";
}
