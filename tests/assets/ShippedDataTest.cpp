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

// The spellings of one name, as the asset sources group them; a name alone has only itself.
std::map<std::u16string, std::set<std::u16string>> SpellingGroups() {
  std::map<std::u16string, std::set<std::u16string>> groups;
  std::ifstream file(std::string(TIRAVEL_ASSET_SOURCES) + "/names/spellings.txt");
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::set<std::u16string> group;
    for (std::string word; words >> word;) group.insert(FromUtf8(word));
    for (const std::u16string& spelling : group) groups[spelling] = group;
  }
  return groups;
}

TEST(ShippedData, EveryTextAboutANameBelongsToADictionaryNameAndOpens) {
  const NameValueList dictionary = Load("имя.txt");
  const auto groups = SpellingGroups();
  std::set<std::u16string> names;
  for (const std::u16string& line : dictionary.Lines()) names.insert(NameOf(line));
  int rtf = 0;
  int plain = 0;
  std::set<std::string> distinct;
  for (const auto& entry : fs::directory_iterator(kBin + "/имя")) {
    const std::u16string file = FromUtf8(entry.path().filename().string());
    ASSERT_TRUE(file.size() > 4 && file.ends_with(u".txt")) << entry.path();
    const std::u16string name = file.substr(0, file.size() - 4);
    EXPECT_TRUE(names.count(name)) << ToUtf8(name);
    const std::string bytes = ReadFileBytes(entry.path().string(), 256u << 10);
    if (!distinct.insert(bytes).second) continue;  // the same text under another spelling
    // The heading is the name, or the spelling the text was written under.
    const auto group = groups.find(name);
    const auto isSpelling = [&](const std::u16string& heading) {
      return heading == name || (group != groups.end() && group->second.count(heading));
    };
    if (LooksLikeRtf(bytes)) {
      ++rtf;
      const RtfDocument doc = ParseRtf(bytes);
      ASSERT_GE(doc.paragraphs.size(), 3u) << ToUtf8(name);
      ASSERT_FALSE(doc.paragraphs[0].runs.empty());
      EXPECT_TRUE(isSpelling(doc.paragraphs[0].runs[0].text)) << ToUtf8(name) << ": the heading is the name";
      EXPECT_TRUE(doc.paragraphs[0].runs[0].format.bold);
    } else {
      ++plain;
      EXPECT_TRUE(IsLoadableAsPlainText(bytes));
      const std::u16string text = DecodeCp1251(bytes);
      EXPECT_TRUE(isSpelling(text.substr(0, text.find(u'\r')))) << ToUtf8(name);
    }
  }
  EXPECT_GE(rtf + plain, 700);
  EXPECT_GT(rtf, plain);
  EXPECT_GT(plain, 0);
}

// A name whose text exists under one spelling opens it under every spelling the dictionary holds:
// the grouped ones, and the spelling with "е" of a name with "ё".
TEST(ShippedData, EverySpellingOfANameOpensItsText) {
  const NameValueList dictionary = Load("имя.txt");
  std::set<std::u16string> names;
  for (const std::u16string& line : dictionary.Lines()) names.insert(NameOf(line));
  const auto text = [](const std::u16string& name) -> std::optional<std::string> {
    const std::string path = kBin + "/имя/" + ToUtf8(name) + ".txt";
    if (!fs::exists(path)) return std::nullopt;
    return ReadFileBytes(path, 256u << 10);
  };
  for (const auto& [spelling, group] : SpellingGroups()) {
    EXPECT_TRUE(names.count(spelling)) << ToUtf8(spelling) << " is grouped but not in the dictionary";
    for (const std::u16string& other : group) {
      EXPECT_TRUE(text(spelling).has_value()) << ToUtf8(spelling);
      EXPECT_EQ(text(spelling), text(other)) << ToUtf8(spelling) << " / " << ToUtf8(other);
    }
  }
  int withYo = 0;
  for (const std::u16string& name : names) {
    std::u16string plainE = name;
    std::replace(plainE.begin(), plainE.end(), u'ё', u'е');
    std::replace(plainE.begin(), plainE.end(), u'Ё', u'Е');
    if (plainE == name || !names.count(plainE)) continue;
    ++withYo;
    EXPECT_EQ(text(name).has_value(), text(plainE).has_value()) << ToUtf8(name) << " / " << ToUtf8(plainE);
  }
  EXPECT_GT(withYo, 10);
}
