// Checks of the data the program ships: they load, they are complete, and they fit the page.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "compatibility/Compatibility.h"
#include "names/NameValueList.h"
#include "names/RtfReader.h"
#include "names/ShortMeaning.h"
#include "platform/AppError.h"
#include "platform/Cp1251.h"
#include "platform/FileReader.h"

using namespace tiravel;
namespace fs = std::filesystem;

namespace {

const std::string kBin = TIRAVEL_BUILD_ASSETS;

NameValueList Load(const std::string& file) {
  NameValueList list;
  list.LoadList(kBin + "/" + file);
  return list;
}

std::u16string NameOf(const std::u16string& line) { return line.substr(0, line.find(u'=')); }

}  // namespace

TEST(ShippedData, DictionaryLoadsAndEveryMeaningFitsTheTwoLabelLines) {
  const NameValueList dictionary = Load("имя.txt");
  EXPECT_GE(dictionary.Lines().size(), 2000u);
  for (const std::u16string& line : dictionary.Lines()) {
    ASSERT_NE(line.find(u'='), std::u16string::npos) << ToUtf8(line);
    const std::u16string meaning = line.substr(line.find(u'=') + 1);
    ASSERT_FALSE(meaning.empty()) << ToUtf8(line);
    const MeaningLines lines = SplitShortMeaning(meaning);
    // Line 1 holds at most 55 characters; line 2 starts at the left of the page and must fit it too.
    EXPECT_LE(lines.line1.size(), 55u) << ToUtf8(line);
    EXPECT_LE(lines.line2.size(), 55u) << ToUtf8(line);
    EXPECT_EQ(dictionary.LookUpValue(NameOf(line)), meaning) << ToUtf8(line);
  }
}

TEST(ShippedData, ForecastFileHasAllSeventyKeys) {
  const NameValueList forecasts = Load("прогноз.txt");
  std::set<std::u16string> keys;
  for (int a = 0; a <= 9; ++a) {
    for (int b = a; b <= 9; ++b) keys.insert(NumerologyKey(a, b));
  }
  for (int g = 1; g <= 5; ++g) {
    for (int h = g; h <= 5; ++h) keys.insert(FengShuiKey(g, h));
  }
  ASSERT_EQ(keys.size(), 70u);
  std::set<std::u16string> texts;
  for (const std::u16string& key : keys) {
    const std::u16string text = forecasts.LookUpValue(key);
    EXPECT_GE(text.size(), 100u) << ToUtf8(key);
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 70u) << "every forecast is its own";
}

namespace {

const std::string kSources = TIRAVEL_ASSET_SOURCES;

// The lines of a name list beside the texts' sources (spellings.txt, forms.txt): blank-separated
// names; "#" starts a comment line.
std::vector<std::vector<std::u16string>> NameListLines(const std::string& file) {
  std::vector<std::vector<std::u16string>> result;
  std::ifstream in(kSources + "/names/" + file);
  EXPECT_TRUE(in.is_open()) << file;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::vector<std::u16string> names;
    for (std::string word; words >> word;) names.push_back(FromUtf8(word));
    if (!names.empty()) result.push_back(names);
  }
  return result;
}

// The spellings of one name, as the asset sources group them; a name alone has only itself.
std::map<std::u16string, std::set<std::u16string>> SpellingGroups() {
  std::map<std::u16string, std::set<std::u16string>> groups;
  for (const auto& line : NameListLines("spellings.txt")) {
    const std::set<std::u16string> group(line.begin(), line.end());
    for (const std::u16string& spelling : group) groups[spelling] = group;
  }
  return groups;
}

// Each form of forms.txt, with the name whose text it opens.
std::map<std::u16string, std::u16string> FormTargets() {
  std::map<std::u16string, std::u16string> targets;
  for (const auto& line : NameListLines("forms.txt")) {
    for (std::size_t i = 1; i < line.size(); ++i) targets[line[i]] = line[0];
  }
  return targets;
}

std::map<std::u16string, std::u16string> Meanings(const NameValueList& dictionary) {
  std::map<std::u16string, std::u16string> meanings;
  for (const std::u16string& line : dictionary.Lines()) meanings[NameOf(line)] = line.substr(line.find(u'=') + 1);
  return meanings;
}

// The text a name opens in the asset folder, if any.
std::optional<std::string> BuiltText(const std::u16string& name) {
  const std::string path = kBin + "/имя/" + ToUtf8(name) + ".txt";
  if (!fs::exists(path)) return std::nullopt;
  return ReadFileBytes(path, 256u << 10);
}

// Whether the name is written about in a text of its own, rather than given one by the build.
bool HasTextSource(const std::u16string& name) {
  return fs::exists(kSources + "/names/rtf/" + ToUtf8(name) + ".txt") ||
         fs::exists(kSources + "/names/plain/" + ToUtf8(name) + ".txt");
}

bool IsNameLetter(char16_t c) { return (c >= u'А' && c <= u'я') || c == u'ё' || c == u'Ё' || c == u'-'; }

// The full names a form's meaning refers to: «… форма имени X», «вариант имени X» and «… передача
// … имени X» name one; «форма имён X, Y» names several.
struct FullNames {
  std::vector<std::u16string> names;
  bool several = false;
};

FullNames FullNamesOf(std::u16string_view meaning) {
  FullNames result;
  for (const std::u16string_view word : {std::u16string_view(u"имени "), std::u16string_view(u"имён ")}) {
    const std::size_t at = meaning.find(word);
    if (at == std::u16string_view::npos) continue;
    const std::size_t separator = meaning.find_last_of(u",;:", at);
    const std::size_t clauseStart = separator == std::u16string_view::npos ? 0 : separator + 1;
    const std::u16string_view clause = meaning.substr(clauseStart, at - clauseStart);
    if (clause.find(u"форма") == std::u16string_view::npos && clause.find(u"вариант") == std::u16string_view::npos &&
        clause.find(u"передача") == std::u16string_view::npos) {
      continue;
    }
    result.several = word == u"имён ";
    for (std::size_t i = at + word.size();;) {
      std::size_t end = i;
      while (end < meaning.size() && IsNameLetter(meaning[end])) ++end;
      if (end > i) result.names.emplace_back(meaning.substr(i, end - i));
      if (!result.several || meaning.substr(end, 2) != u", ") break;
      i = end + 2;
    }
  }
  return result;
}

}  // namespace

TEST(ShippedData, FullNamesOfAFormAreReadFromItsMeaning) {
  const struct {
    std::u16string meaning;
    std::vector<std::u16string> names;
    bool several;
  } cases[] = {
      {u"форма имени Алексей", {u"Алексей"}, false},
      {u"укр. форма имени Алексей, защитник (греч.)", {u"Алексей"}, false},
      {u"вариант имени Абу-Бакр (араб.)", {u"Абу-Бакр"}, false},
      {u"русская передача литовского имени Альгирдас (лит.)", {u"Альгирдас"}, false},
      {u"форма имён Александр, Александра", {u"Александр", u"Александра"}, true},
      {u"народная форма имён Домна, Домника (лат.)", {u"Домна", u"Домника"}, true},
      {u"от римского родового имени Антоний (лат.)", {}, false},
      {u"жемчужина, от имени Маргарита (греч.)", {}, false},
      {u"от имени Ариадна (греч.) или вариант другого (лат.)", {}, false},
      {u"защитник людей (греч.)", {}, false},
  };
  for (const auto& c : cases) {
    const FullNames full = FullNamesOf(c.meaning);
    std::string found;
    for (const std::u16string& name : full.names) found += "[" + ToUtf8(name) + "]";
    EXPECT_TRUE(full.names == c.names) << ToUtf8(c.meaning) << " gives " << found;
    if (!c.names.empty()) {
      EXPECT_EQ(full.several, c.several) << ToUtf8(c.meaning);
    }
  }
}

TEST(ShippedData, EveryTextAboutANameBelongsToADictionaryNameAndOpens) {
  const NameValueList dictionary = Load("имя.txt");
  const auto groups = SpellingGroups();
  const auto forms = FormTargets();
  std::set<std::u16string> names;
  for (const std::u16string& line : dictionary.Lines()) names.insert(NameOf(line));
  // The heading is the name, a spelling of it or, for a form, the name whose text it opens or one
  // of that name's spellings.
  const auto headingsOf = [&](const std::u16string& name) {
    std::set<std::u16string> headings{name};
    for (const std::u16string& each : {name, forms.count(name) ? forms.at(name) : name}) {
      headings.insert(each);
      if (const auto group = groups.find(each); group != groups.end()) {
        headings.insert(group->second.begin(), group->second.end());
      }
    }
    return headings;
  };
  int rtf = 0;
  int plain = 0;
  std::map<std::string, std::u16string> headingOf;  // by the bytes: one text serves several names
  for (const auto& entry : fs::directory_iterator(kBin + "/имя")) {
    const std::u16string file = FromUtf8(entry.path().filename().string());
    ASSERT_TRUE(file.size() > 4 && file.ends_with(u".txt")) << entry.path();
    const std::u16string name = file.substr(0, file.size() - 4);
    EXPECT_TRUE(names.count(name)) << ToUtf8(name);
    const std::string bytes = ReadFileBytes(entry.path().string(), 256u << 10);
    auto [heading, isNew] = headingOf.try_emplace(bytes);
    if (isNew) {
      if (LooksLikeRtf(bytes)) {
        ++rtf;
        const RtfDocument doc = ParseRtf(bytes);
        EXPECT_GE(doc.paragraphs.size(), 3u) << ToUtf8(name) << ": a heading and at least two paragraphs";
        if (doc.paragraphs.empty() || doc.paragraphs[0].runs.empty()) {
          ADD_FAILURE() << ToUtf8(name) << " has no heading";
          continue;
        }
        heading->second = doc.paragraphs[0].runs[0].text;
        EXPECT_TRUE(doc.paragraphs[0].runs[0].format.bold) << ToUtf8(name);
      } else {
        ++plain;
        EXPECT_TRUE(IsLoadableAsPlainText(bytes));
        const std::u16string text = DecodeCp1251(bytes);
        heading->second = text.substr(0, text.find(u'\r'));
      }
    }
    EXPECT_TRUE(headingsOf(name).count(heading->second))
        << ToUtf8(name) << " opens the text headed " << ToUtf8(heading->second);
  }
  EXPECT_GE(rtf + plain, 700);
  EXPECT_GT(rtf, plain);
  EXPECT_GT(plain, 0);
}

// A name whose text exists under one spelling opens it under every spelling the dictionary holds:
// the grouped ones, and the spelling with "е" of a name with "ё", which also shares its meaning.
TEST(ShippedData, EverySpellingOfANameOpensItsText) {
  const NameValueList dictionary = Load("имя.txt");
  const auto meanings = Meanings(dictionary);
  for (const auto& [spelling, group] : SpellingGroups()) {
    EXPECT_TRUE(meanings.count(spelling)) << ToUtf8(spelling) << " is grouped but not in the dictionary";
    for (const std::u16string& other : group) {
      EXPECT_TRUE(BuiltText(spelling).has_value()) << ToUtf8(spelling);
      EXPECT_EQ(BuiltText(spelling), BuiltText(other)) << ToUtf8(spelling) << " / " << ToUtf8(other);
    }
  }
  int withYo = 0;
  for (const auto& [name, meaning] : meanings) {
    std::u16string plainE = name;
    std::replace(plainE.begin(), plainE.end(), u'ё', u'е');
    std::replace(plainE.begin(), plainE.end(), u'Ё', u'Е');
    if (plainE == name || !meanings.count(plainE)) continue;
    ++withYo;
    EXPECT_EQ(BuiltText(name).has_value(), BuiltText(plainE).has_value()) << ToUtf8(name) << " / " << ToUtf8(plainE);
    EXPECT_TRUE(meaning == meanings.at(plainE))
        << ToUtf8(name) << "=" << ToUtf8(meaning) << " / " << ToUtf8(plainE) << "=" << ToUtf8(meanings.at(plainE));
  }
  EXPECT_GT(withYo, 10);
}

// Every entry opens a text: its own, a spelling's, the full name's for a form, or a short one of its
// own for a form shared by several names.
TEST(ShippedData, EveryDictionaryEntryOpensAText) {
  const NameValueList dictionary = Load("имя.txt");
  std::vector<std::string> missing;
  for (const std::u16string& line : dictionary.Lines()) {
    if (!fs::exists(kBin + "/имя/" + ToUtf8(NameOf(line)) + ".txt")) missing.push_back(ToUtf8(NameOf(line)));
  }
  std::string list;
  for (const std::string& name : missing) list += " " + name;
  EXPECT_TRUE(missing.empty()) << missing.size() << " entries open no text:" << list;
}

// A form whose meaning names one full name opens exactly that name's text, unless it is written
// about in a text of its own; a form of several names opens a text of its own, none of theirs.
TEST(ShippedData, EveryFormOpensTheTextOfTheNamesItIsAFormOf) {
  const auto meanings = Meanings(Load("имя.txt"));
  const auto formsList = FormTargets();
  int ofOne = 0;
  int ofSeveral = 0;
  for (const auto& [form, meaning] : meanings) {
    FullNames full = FullNamesOf(meaning);
    std::erase_if(full.names, [&](const std::u16string& name) { return name == form || !meanings.count(name); });
    if (full.names.empty()) continue;
    const std::optional<std::string> text = BuiltText(form);
    if (!full.several) {
      if (HasTextSource(form)) continue;
      ++ofOne;
      EXPECT_TRUE(text.has_value() && text == BuiltText(full.names[0]))
          << ToUtf8(form) << " does not open the text of " << ToUtf8(full.names[0]);
      if (const auto listed = formsList.find(form); listed != formsList.end()) {
        EXPECT_TRUE(listed->second == full.names[0])
            << ToUtf8(form) << " is listed as a form of " << ToUtf8(listed->second);
      }
      continue;
    }
    ++ofSeveral;
    EXPECT_FALSE(formsList.count(form)) << ToUtf8(form) << " is a form of several names";
    if (!text) {
      ADD_FAILURE() << ToUtf8(form) << " opens no text";
      continue;
    }
    for (const std::u16string& name : full.names) {
      EXPECT_NE(text, BuiltText(name)) << ToUtf8(form) << " opens the text of " << ToUtf8(name) << " alone";
    }
  }
  EXPECT_GT(ofOne, 300);
  EXPECT_GT(ofSeveral, 40);
}
