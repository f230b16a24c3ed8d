// Checks of the data the program ships: they load, they are complete, and they fit the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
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
  EXPECT_GE(dictionary.Lines().size(), 600u);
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

TEST(ShippedData, EveryTextAboutANameBelongsToADictionaryName) {
  const NameValueList dictionary = Load("имя.txt");
  std::set<std::u16string> names;
  for (const std::u16string& line : dictionary.Lines()) names.insert(NameOf(line));
  int rtf = 0;
  int plain = 0;
  for (const auto& entry : fs::directory_iterator(kBin + "/имя")) {
    const std::u16string file = FromUtf8(entry.path().filename().string());
    ASSERT_TRUE(file.size() > 4 && file.ends_with(u".txt")) << entry.path();
    const std::u16string name = file.substr(0, file.size() - 4);
    EXPECT_TRUE(names.count(name)) << ToUtf8(name);
    const std::string bytes = ReadFileBytes(entry.path().string(), 4u << 20);
    if (LooksLikeRtf(bytes)) {
      ++rtf;
      const RtfDocument doc = ParseRtf(bytes);
      ASSERT_GE(doc.paragraphs.size(), 3u) << ToUtf8(name);
      ASSERT_FALSE(doc.paragraphs[0].runs.empty());
      EXPECT_EQ(doc.paragraphs[0].runs[0].text, name) << "the heading is the name";
      EXPECT_TRUE(doc.paragraphs[0].runs[0].format.bold);
    } else {
      ++plain;
      EXPECT_TRUE(IsLoadableAsPlainText(bytes));
      EXPECT_EQ(DecodeCp1251(bytes).substr(0, name.size()), name);
    }
  }
  EXPECT_GE(rtf + plain, 150);
  EXPECT_GT(rtf, plain);
  EXPECT_GT(plain, 0);
}
