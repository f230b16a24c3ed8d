#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "names/NameValueList.h"
#include "platform/AppError.h"
#include "platform/Cp1251.h"

using namespace tiravel;

namespace {

// Test texts are written in UTF-8 and stored in the list's file encoding.
std::string Cp1251(std::string_view utf8) { return EncodeCp1251(FromUtf8(utf8)).value(); }

std::vector<std::string> Utf8Lines(const NameValueList& list) {
  std::vector<std::string> out;
  for (const auto& line : list.Lines()) out.push_back(ToUtf8(line));
  return out;
}

std::string LookUp(const NameValueList& list, std::string_view utf8Key) {
  return ToUtf8(list.LookUpValue(FromUtf8(utf8Key)));
}

std::string LoadError(NameValueList& list, std::string_view bytes) {
  try {
    list.LoadFromBytes(bytes);
  } catch (const AppError& e) {
    return e.what();
  }
  return {};
}

class TempDir {
 public:
  TempDir() : path_(std::filesystem::temp_directory_path() / ("tiravel_names_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string Write(const std::string& name, std::string_view bytes) const {
    const auto file = path_ / name;
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
  }
  std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace

TEST(NameValueList, HoldsOneEmptyLineBeforeTheFirstLoad) {
  NameValueList list;
  EXPECT_EQ(Utf8Lines(list), std::vector<std::string>{""});
  EXPECT_EQ(LookUp(list, ""), "");
  EXPECT_EQ(LookUp(list, "Анна"), "");
}

TEST(NameValueList, SplitsLinesAtEveryKindOfBreak) {
  using Lines = std::vector<std::string>;
  struct Row {
    const char* name;
    std::string bytes;
    Lines lines;
  };
  const Row rows[] = {
      {"CR LF", "a=1\r\nb=2\r\n", {"a=1", "b=2"}},
      {"lone CR", "a=1\rb=2", {"a=1", "b=2"}},
      {"lone LF", "a=1\nb=2\n", {"a=1", "b=2"}},
      {"LF CR is two breaks", "a=1\n\rb=2", {"a=1", "", "b=2"}},
      {"blank line between CR LFs", "a=1\r\n\r\nb=2", {"a=1", "", "b=2"}},
      {"CR CR at the end", "a=1\r\r", {"a=1", ""}},
      {"no break at the end", "a=1", {"a=1"}},
      {"only a break", "\n", {""}},
      {"empty file", "", {}},
      {"NUL ends the text", std::string("a=1\nb=x\0y\nc=3\n", 14), {"a=1", "b=x"}},
      {"NUL first", std::string("\0a=1", 4), {}},
      {"kept verbatim",
       Cp1251("x=1=2\nтекст без знака\n=начало\n  a = b  \n\t"),
       {"x=1=2", "текст без знака", "=начало", "  a = b  ", "\t"}},
  };
  for (const Row& row : rows) {
    NameValueList list;
    list.LoadFromBytes(row.bytes);
    EXPECT_EQ(Utf8Lines(list), row.lines) << row.name;
  }
}

TEST(NameValueList, ARepeatedNameStopsLoadingAndKeepsTheLinesBefore) {
  struct Row {
    const char* text;
    const char* repeated;
    std::vector<std::string> kept;
  };
  const Row rows[] = {
      {"Анна=1\nБорис=2\nАННА=3\nВера=4", "АННА", {"Анна=1", "Борис=2"}},
      {"Alex=1\r\naLeX=2", "aLeX", {"Alex=1"}},
      {"Ёлка=1\nёЛКА=2", "ёЛКА", {"Ёлка=1"}},
      {"ёж=1\n\nЁЖ=2", "ЁЖ", {"ёж=1", ""}},
      {" а =1\n А =2", " А ", {" а =1"}},
  };
  for (const Row& row : rows) {
    NameValueList list;
    EXPECT_EQ(LoadError(list, Cp1251(row.text)),
              std::string("A key with the name of \"") + row.repeated + "\" already exists")
        << row.text;
    EXPECT_EQ(Utf8Lines(list), row.kept) << row.text;
  }
  // A crafted key of megabytes is quoted in part only.
  const std::string longKey(1'500'000, 'k');
  NameValueList crafted;
  EXPECT_EQ(LoadError(crafted, longKey + "=1\n" + longKey + "=2"),
            "A key with the name of \"" + longKey.substr(0, 80) + "…\" already exists");
  NameValueList list;
  LoadError(list, Cp1251("Анна=благодать\nАННА=x\nВера=вера"));
  EXPECT_EQ(LookUp(list, "анна"), "благодать");  // the lines before the error stay usable
  EXPECT_EQ(LookUp(list, "Вера"), "");
}

TEST(NameValueList, OnlyEqualNonEmptyNamesClash) {
  const std::pair<const char*, const char*> rows[] = {
      {"abc\nabc\n\n\n=x\n=x", ""},  // no name: no uniqueness test
      {"Анна =1\nАнна=2", ""},       // the blank belongs to the name
      {"Е=1\nЁ=2", ""},              // Е and Ё are different letters
      {"a=1\na1=2\nA==", "A key with the name of \"A\" already exists"},
  };
  for (auto [text, error] : rows) {
    NameValueList list;
    EXPECT_EQ(LoadError(list, Cp1251(text)), error) << text;
  }
}

TEST(NameValueList, LookUpComparesWholeNamesIgnoringCase) {
  NameValueList list;
  list.LoadFromBytes(
      Cp1251("Анна=благодать\nAlex=защитник\nЯна=a=b\nбез знака\n=пустое имя\n=второе\nПробел =с пробелом\n"
             "Ёлка=ель\nПусто="));
  const std::pair<const char*, const char*> rows[] = {
      {"Анна", "благодать"},
      {"анна", "благодать"},
      {"АННА", "благодать"},
      {"Анна ", ""},
      {" Анна", ""},
      {"Ан", ""},
      {"alex", "защитник"},
      {"ALEX", "защитник"},
      {"Яна", "a=b"},
      {"Яна=a", ""},
      {"", "пустое имя"},
      {"без знака", ""},
      {"Пробел ", "с пробелом"},
      {"Пробел", ""},
      {"ёлка", "ель"},
      {"ЁЛКА", "ель"},
      {"Елка", ""},
      {"Пусто", ""},
      {"Нет такого", ""},
  };
  for (auto [key, value] : rows) EXPECT_EQ(LookUp(list, key), value) << "key \"" << key << '"';
}

TEST(NameValueList, EmptyKeyFindsNothingWithoutALineBeginningWithEquals) {
  NameValueList list;
  list.LoadFromBytes("\n\nno equals\na=1\n");
  EXPECT_EQ(LookUp(list, ""), "");
}

TEST(NameValueList, ReloadingForgetsThePreviousLines) {
  NameValueList list;
  list.LoadFromBytes(Cp1251("Анна=1\n=пусто\n"));
  list.LoadFromBytes(Cp1251("1_1=прогноз\n"));
  EXPECT_EQ(LookUp(list, "Анна"), "");
  EXPECT_EQ(LookUp(list, ""), "");
  EXPECT_EQ(LookUp(list, "1_1"), "прогноз");
  list.LoadFromBytes(Cp1251("анна=2\n"));  // no stale name left to clash with
  EXPECT_EQ(LookUp(list, "АННА"), "2");
}

TEST(NameValueList, EveryOfTenThousandNamesIsFound) {
  std::string bytes;
  for (int i = 0; i < 10000; ++i) bytes += "Name" + std::to_string(i) + "=v" + std::to_string(i) + "\r\n";
  NameValueList list;
  list.LoadFromBytes(bytes);
  ASSERT_EQ(list.Lines().size(), 10000u);
  for (int i = 0; i < 10000; i += 7) EXPECT_EQ(LookUp(list, "NAME" + std::to_string(i)), "v" + std::to_string(i));
}

TEST(NameValueList, LoadListReadsTheFile) {
  TempDir dir;
  NameValueList list;
  list.LoadList(dir.Write("имя.txt", Cp1251("Анна=благодать\r\nБорис=борец\r\n")));
  EXPECT_EQ(Utf8Lines(list), (std::vector<std::string>{"Анна=благодать", "Борис=борец"}));
}

TEST(NameValueList, FileThatCannotBeLoadedKeepsThePreviousLines) {
  TempDir dir;
  const std::string huge = dir.PathOf("huge.txt");
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, NameValueList::kMaxFileSize + 1);  // sparse: costs no disk
  const std::pair<std::string, std::string> rows[] = {
      {dir.PathOf("missing.txt"), "Cannot open file \""},
      {dir.PathOf(""), "Cannot open file \""},  // a folder
      {huge, "File is too large"},
  };
  for (const auto& [path, message] : rows) {
    NameValueList list;
    list.LoadFromBytes(Cp1251("Анна=благодать\n"));
    try {
      list.LoadList(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const AppError& e) {
      EXPECT_TRUE(std::string_view(e.what()).starts_with(message)) << e.what();
    }
    EXPECT_EQ(LookUp(list, "анна"), "благодать") << path;
    EXPECT_EQ(list.Lines().size(), 1u) << path;
  }
}

// A list read on a second thread ends as LoadList leaves a new list, its error included.
TEST(NameValueList, BackgroundLoadEndsAsLoadListDoes) {
  TempDir dir;
  const std::string paths[] = {
      dir.Write("good.txt", Cp1251("Анна=благодать\r\nБорис=борец\r\n")),
      dir.Write("repeated.txt", Cp1251("Анна=благодать\nБорис=борец\nанна=ещё раз\nВера=вера\n")),
      dir.PathOf("missing.txt"),
  };
  const auto errorOf = [](const auto& load) {
    try {
      load();
    } catch (const AppError& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  for (const std::string& path : paths) {
    NameValueList direct;
    const std::string directError = errorOf([&] { direct.LoadList(path); });
    BackgroundListLoad load(path);
    EXPECT_EQ(load.Path(), path);
    NameValueList taken;
    const std::string takenError = errorOf([&] { load.TakeInto(taken); });
    EXPECT_EQ(Utf8Lines(taken), Utf8Lines(direct)) << path;
    EXPECT_EQ(takenError, directError) << path;
    EXPECT_EQ(LookUp(taken, "борис"), LookUp(direct, "борис")) << path;
  }
}

// Names are compared by their case-folded bytes; a key is folded as FoldCase folds its characters.
// Every character as a key, against a list that holds one name of each class of bytes that fold
// alike, in upper case and in lower case.
TEST(NameValueList, KeysFoldAsTheirCharactersDo) {
  std::vector<int> classOf(256, -1);  // the class of each byte a name can hold: its first byte
  for (int b = 1; b < 256; ++b) {
    if (b == '\r' || b == '\n' || b == '=') continue;
    const char16_t folded = FoldCase(DecodeCp1251Byte(static_cast<unsigned char>(b)));
    for (int first = 1; first <= b && classOf[b] < 0; ++first) {
      if (classOf[first] == first && FoldCase(DecodeCp1251Byte(static_cast<unsigned char>(first))) == folded) {
        classOf[b] = first;
      }
    }
    if (classOf[b] < 0) classOf[b] = b;
  }
  std::vector<int> classByFolded(0x10000, -1);
  for (int b = 1; b < 256; ++b) {
    if (classOf[b] >= 0) classByFolded[FoldCase(DecodeCp1251Byte(static_cast<unsigned char>(b)))] = classOf[b];
  }
  for (const bool lastOfClass : {false, true}) {  // A-Z, А-Я and Ё come before their lower case
    std::string bytes;
    for (int b = 1; b < 256; ++b) {
      const bool last = std::count(classOf.begin() + b + 1, classOf.end(), classOf[b]) == 0;
      if (classOf[b] >= 0 && (lastOfClass ? last : classOf[b] == b)) {
        bytes += "x" + std::string(1, static_cast<char>(b)) + "=" + std::to_string(classOf[b]) + "\n";
      }
    }
    NameValueList list;
    ASSERT_EQ(LoadError(list, bytes), "");
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
      const int classOfKey = classByFolded[FoldCase(static_cast<char16_t>(c))];
      const std::string expected = classOfKey >= 0 ? std::to_string(classOfKey) : "";
      ASSERT_EQ(ToUtf8(list.LookUpValue(std::u16string{u'x', static_cast<char16_t>(c)})), expected)
          << "U+" << std::hex << static_cast<unsigned>(c) << (lastOfClass ? " against lower case" : "");
    }
  }
  // The cases behind the sweep, by name.
  NameValueList list;
  list.LoadFromBytes(Cp1251("Alex=латиница\nАнна=кириллица\nЁж=ёж\nІван=і\nвечер=в\n") + "\x98=unassigned\n");
  const std::pair<std::u16string, const char*> rows[] = {
      {u"alex", "латиница"},
      {u"\u0410lex", ""},  // a Cyrillic А among Latin letters
      {u"Anna", ""},       // the Latin look-alike of «Анна»
      {u"аННА", "кириллица"},
      {u"ёЖ", "ёж"},
      {u"ЕЖ", ""},
      {u"іван", ""},  // FoldCase leaves І and і apart
      {u"Іван", "і"},
      {u"\u0141lex", ""},  // Ł: its low byte is "A"
      {u"\u0432\u0435\u0447\u0435\u0440", "в"},
      {u"\u01E2\u0435\u0447\u0435\u0440", ""},  // Ǣ: its low byte is в's
      {u"\uFFFD", "unassigned"},                // what the unassigned byte reads as
      {u"\u00E4", ""},                          // ä: no Windows-1251 byte
  };
  for (const auto& [key, value] : rows) EXPECT_EQ(ToUtf8(list.LookUpValue(key)), value) << ToUtf8(key);
}

// A repeated name stops loading where it stands, also among names read ahead of being indexed and
// with a line beginning with "=" after it.
TEST(NameValueList, ARepeatedNameAfterManyStopsWhereItStands) {
  struct Row {
    int namesBefore;
    const char* after;
    std::size_t keptLines;
  };
  const Row rows[] = {{1, "=после\n", 1}, {15, "=после\n", 15}, {16, "", 16}, {40, "=после\nx=1\n", 40}};
  for (const Row& row : rows) {
    std::string bytes;
    for (int i = 0; i < row.namesBefore; ++i) bytes += "name" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    bytes += "NAME" + std::to_string(row.namesBefore / 2) + "=again\n" + Cp1251(row.after);
    NameValueList list;
    EXPECT_EQ(LoadError(list, bytes),
              "A key with the name of \"NAME" + std::to_string(row.namesBefore / 2) + "\" already exists")
        << row.namesBefore;
    EXPECT_EQ(list.Lines().size(), row.keptLines) << row.namesBefore;
    EXPECT_EQ(LookUp(list, ""), "") << row.namesBefore;
    EXPECT_EQ(LookUp(list, "x"), "") << row.namesBefore;
    EXPECT_EQ(LookUp(list, "name0"), "0") << row.namesBefore;
  }
}

// A file near the largest size: a slot keeps only ten bits of a name's hash beside its line's
// start, so among a hundred thousand names many meet another name's equal bits in their slots, and
// lines start at offsets of all 22 bits.
TEST(NameValueList, EveryNameOfAListNearTheLargestSizeIsFound) {
  std::string bytes;
  int count = 0;
  const std::string value(20, 'v');
  while (bytes.size() + 64 < NameValueList::kMaxFileSize) {
    bytes += "\xC8\xEC\xFF" + std::to_string(count) + "=" + value + std::to_string(count) + (count % 2 ? "\r\n" : "\n");
    ++count;
  }
  TempDir dir;
  NameValueList list;
  list.LoadList(dir.Write("large.txt", bytes));
  ASSERT_EQ(list.Lines().size(), static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::string number = std::to_string(i);
    ASSERT_EQ(LookUp(list, "иМЯ" + number), value + number) << i;
    ASSERT_EQ(LookUp(list, "имя" + number + "ъ"), "") << i;
  }
  EXPECT_EQ(LookUp(list, "имя" + std::to_string(count)), "");
  EXPECT_EQ(LoadError(list, bytes + Cp1251("ИМЯ") + std::to_string(count - 1) + "=again"),
            "A key with the name of \"ИМЯ" + std::to_string(count - 1) + "\" already exists");
}
