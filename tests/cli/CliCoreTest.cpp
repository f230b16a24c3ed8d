#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <sstream>
#include <unistd.h>

#include "biorhythm/BiorhythmCurves.h"
#include "biorhythm/DayCountText.h"
#include "biorhythm/DaysSinceBirth.h"
#include "cli/AtomicFile.h"
#include "cli/BioTable.h"
#include "cli/CliText.h"
#include "cli/PageInput.h"
#include "cli/Run.h"
#include "platform/Cp1251.h"
#include "support/TempDir.h"

using namespace tiravel;
using namespace tiravel::cli;
namespace fs = std::filesystem;

namespace {

// A throwaway asset folder.
struct TempDir : tiravel::testing::TempDir {
  // Writes a file of the asset folder; texts given in UTF-8 are stored in Windows-1251.
  void Write(const std::string& name, const std::string& bytes) const {
    fs::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << bytes;
  }
  void WriteCp1251(const std::string& name, const std::string& utf8) const {
    Write(name, *EncodeCp1251(FromUtf8(utf8)));
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

struct Result {
  int status;
  std::string out, err;
};

Result RunCli(const std::vector<std::string>& args, Language language = Language::English,
              const std::string& assets = "", ChartRenderer renderer = {}) {
  Environment environment;
  environment.language = language;
  environment.assetFolder = assets;
  environment.today = {2026, 12, 17};
  environment.renderChart = std::move(renderer);
  std::ostringstream out, err;
  const int status = Run(args, environment, out, err);
  return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

// The table's day count, sentence and percentages are the core's: the biorhythm page's sentence,
// and the values its chart description gives for the chosen day.
TEST(BioTable, AgreesWithThePageForTheChosenDay) {
  const struct {
    CalendarDate birth, day;
    int32_t count;
    std::array<int, 4> percent;
  } cases[] = {
      {{2007, 11, 29}, {2026, 12, 17}, 6958, {-14, 0, -81, 61}},
      {{2007, 11, 29}, {2007, 11, 29}, 0, {0, 0, 0, 0}},
      {{2007, 11, 29}, {2007, 11, 30}, 1, {27, 22, 19, 16}},
      {{2007, 11, 29}, {2007, 11, 28}, -1, {-27, -22, -19, -16}},
      {{2008, 2, 29}, {2009, 3, 1}, 366, {-52, 43, 54, -74}},
  };
  for (const auto& c : cases) {
    const BioTable table = MakeBioTable(c.birth, c.day, 12);
    const std::string label = PageDate(c.birth) + " → " + PageDate(c.day);
    EXPECT_EQ(table.dayCount, c.count) << label;
    EXPECT_EQ(table.dayCount, DaysSinceBirth(c.birth, c.day)) << label;
    EXPECT_EQ(table.sentence, DaysSinceBirthText(c.count)) << label;
    ASSERT_EQ(table.days.size(), 25u) << label;
    const BioDay& chosen = table.days[12];
    EXPECT_EQ(chosen.date, c.day) << label;
    EXPECT_EQ(chosen.percent, c.percent) << label;
    // The page's chart description says the same numbers.
    const std::string description = ToUtf8(ChartDescription(c.count, {true, true, true, true}));
    for (std::size_t cycle = 0; cycle < 4; ++cycle) {
      const int p = c.percent[cycle];
      const std::string said = (p < 0 ? "\u2212" : "") + std::to_string(std::abs(p)) + "\u00A0%";
      EXPECT_NE(description.find(said), std::string::npos) << label << ": " << description;
    }
    for (std::size_t i = 0; i < table.days.size(); ++i) {
      EXPECT_EQ(table.days[i].date, AddDays(c.day, static_cast<int64_t>(i) - 12));
      EXPECT_EQ(table.days[i].dayCount, c.count + static_cast<int32_t>(i) - 12);
    }
  }
  EXPECT_EQ(ToUtf8(MakeBioTable({2007, 11, 29}, {2026, 12, 17}, 2).sentence), "Прошло 6958 дней с момента рождения");
}

// An independent count: the sine computed here in long double, a crossing found where the value
// is zero on day x or changes sign before day x + 1.
TEST(BioTable, CriticalDaysAreTheZeroCrossings) {
  constexpr long double kTiny = 1e-9L;
  const int periods[4] = {23, 28, 33, 38};
  for (std::size_t cycle = 0; cycle < 4; ++cycle) {
    const auto value = [&](int32_t x) { return std::sin(2 * std::numbers::pi_v<long double> * x / periods[cycle]); };
    int critical = 0;
    for (int32_t x = -2000; x < 8000; ++x) {
      const long double now = value(x), next = value(x + 1);
      const bool crossing = std::fabs(now) < kTiny || (std::fabs(next) >= kTiny && (now < 0) != (next < 0));
      ASSERT_EQ(IsCriticalDay(x, cycle), crossing) << "cycle " << cycle << " day " << x;
      critical += crossing;
    }
    // Two crossings a period.
    EXPECT_GE(critical, 2 * (10000 / periods[cycle])) << cycle;
    EXPECT_LE(critical, 2 * (10000 / periods[cycle] + 1)) << cycle;
    EXPECT_TRUE(IsCriticalDay(0, cycle)) << "every cycle starts at zero on the birth day";
  }
  // The table marks what IsCriticalDay says, for each cycle.
  const BioTable table = MakeBioTable({2007, 11, 29}, {2026, 12, 17}, 16);
  int marks = 0;
  for (const BioDay& day : table.days) {
    for (std::size_t cycle = 0; cycle < 4; ++cycle) {
      EXPECT_EQ(day.critical[cycle], IsCriticalDay(day.dayCount, cycle));
      marks += day.critical[cycle];
    }
  }
  EXPECT_GE(marks, 4);
  EXPECT_TRUE(table.days[16].critical[1]) << "the emotional cycle is at zero on day 6958 = 497 x 14";
}

TEST(Dates, PageFormatAndIso) {
  const struct {
    const char* text;
    std::optional<CalendarDate> date;
  } cases[] = {
      {"29.11.2007", CalendarDate{2007, 11, 29}},
      {"1.2.2007", CalendarDate{2007, 2, 1}},
      {"2007-11-29", CalendarDate{2007, 11, 29}},
      {"29.02.2008", CalendarDate{2008, 2, 29}},
      {"31.02.2007", std::nullopt},
      {"29.02.2007", std::nullopt},
      {"2007-02-30", std::nullopt},
      {"2007-1-29", std::nullopt},
      {"29.11.07", std::nullopt},
      {"29.11.2007.", std::nullopt},
      {"29-11-2007", std::nullopt},
      {"", std::nullopt},
      {"2007-11-29x", std::nullopt},
      {"00.11.2007", std::nullopt},
      {"29.13.2007", std::nullopt},
      {"-1.11.2007", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDate(c.text), c.date) << c.text;
  EXPECT_EQ(PageDate({2026, 1, 5}), "05.01.2026");
  EXPECT_EQ(IsoDate({2026, 1, 5}), "2026-01-05");
}

TEST(Language, FollowsTheLocaleVariables) {
  static std::map<std::string, std::string> env;
  const auto get = [](const char* name) -> const char* {
    const auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  const struct {
    std::map<std::string, std::string> vars;
    Language language;
  } cases[] = {
      {{}, Language::English},
      {{{"LANG", "ru_RU.UTF-8"}}, Language::Russian},
      {{{"LANG", "C.UTF-8"}}, Language::English},
      {{{"LC_MESSAGES", "ru_UA.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, Language::Russian},
      {{{"LC_ALL", "C"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, Language::English},
      {{{"LC_ALL", ""}, {"LANG", "ru"}}, Language::Russian},
      {{{"LANG", "de_DE.UTF-8"}}, Language::English},
  };
  for (const auto& c : cases) {
    env = c.vars;
    EXPECT_EQ(LanguageFromEnvironment(get), c.language) << (c.vars.empty() ? "" : c.vars.begin()->second);
  }
}

// Wrong arguments: status 2, one line on standard error, nothing on standard output.
TEST(Usage, WrongArgumentsGiveOneLineAndStatusTwo) {
  const struct {
    std::vector<std::string> args;
    Language language;
    const char* message;
  } cases[] = {
      {{}, Language::English, "no command given"},
      {{"horoscope"}, Language::English, "unknown command 'horoscope'"},
      {{"bio"}, Language::English, "no birth date given"},
      {{"bio", "31.02.2007"}, Language::English, "invalid date '31.02.2007'"},
      {{"bio", "31.02.2007"}, Language::Russian, "неверная дата «31.02.2007»"},
      {{"bio", "01.01.1700"}, Language::English, "outside 1753-01-01 to 9999-12-31"},
      {{"bio", "29.11.2007", "--frobnicate"}, Language::English, "unknown option '--frobnicate' for 'bio'"},
      {{"bio", "29.11.2007", "--frobnicate"},
       Language::Russian,
       "неизвестный параметр «--frobnicate» для команды «bio»"},
      {{"--frobnicate"}, Language::English, "unknown option '--frobnicate'"},
      {{"name", "Анна", "--span", "3"}, Language::English, "unknown option '--span' for 'name'"},
      {{"bio", "29.11.2007", "--span", "17"}, Language::English, "from 2 to 16, not '17'"},
      {{"bio", "29.11.2007", "--span", "1"}, Language::English, "from 2 to 16, not '1'"},
      {{"bio", "29.11.2007", "--span=x"}, Language::English, "not 'x'"},
      {{"bio", "29.11.2007", "--span"}, Language::English, "option '--span' needs a value"},
      {{"bio", "29.11.2007", "--day", "2026-02-29"}, Language::English, "invalid date '2026-02-29'"},
      {{"bio", "29.11.2007", "30.11.2007"}, Language::English, "unexpected argument '30.11.2007'"},
      {{"bio", "29.11.2007", "--scale", "2"}, Language::English, "'--scale' is for '--png' only"},
      {{"bio", "29.11.2007", "--png", "a.png", "--scale", "5"}, Language::English, "from 1 to 4"},
      {{"bio", "29.11.2007", "--json=yes"}, Language::English, "option '--json' takes no value"},
      {{"name"}, Language::Russian, "не задано имя"},
      {{"compat", "--feng-shui", "--you-born", "1.1.1986"}, Language::English, "needs '--partner-born'"},
      {{"compat", "--you", "А Б В Г", "--numerology"}, Language::English, "not more words"},
  };
  for (const auto& c : cases) {
    const Result r = RunCli(c.args, c.language);
    const std::string label = c.args.empty() ? "(none)" : c.args.back();
    EXPECT_EQ(r.status, kExitUsage) << label;
    EXPECT_EQ(r.out, "") << label;
    EXPECT_EQ(r.err.rfind("tiravel-cli: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(Bio, TableMarksTheChosenDayAndTheCriticalCycles) {
  const Result ru = RunCli({"bio", "29.11.2007", "--day", "2026-12-17", "--span", "3"}, Language::Russian);
  ASSERT_EQ(ru.status, kExitSuccess) << ru.err;
  const std::vector<std::string> lines = Lines(ru.out);
  ASSERT_EQ(lines.size(), 3u + 7u);
  EXPECT_EQ(lines[0], "Прошло 6958 дней с момента рождения");
  EXPECT_EQ(lines[1], "");
  EXPECT_NE(lines[2].find("Физ."), std::string::npos);
  EXPECT_EQ(lines[6], "> 17.12.2026  чт       -14       0     -81      61  эмоциональный");
  EXPECT_EQ(lines[3].substr(0, 18), "  14.12.2026  пн");
  // Each row names exactly the cycles that cross zero.
  const BioTable table = MakeBioTable({2007, 11, 29}, {2026, 12, 17}, 3);
  const char* names[4] = {"физический", "эмоциональный", "интеллектуальный", "интуитивный"};
  for (std::size_t i = 0; i < table.days.size(); ++i) {
    for (std::size_t cycle = 0; cycle < 4; ++cycle) {
      EXPECT_EQ(lines[3 + i].find(names[cycle]) != std::string::npos, table.days[i].critical[cycle]) << lines[3 + i];
    }
  }

  const Result en = RunCli({"bio", "29.11.2007", "--day", "17.12.2026", "--span", "3"}, Language::English);
  ASSERT_EQ(en.status, kExitSuccess);
  EXPECT_EQ(Lines(en.out)[0], "Прошло 6958 дней с момента рождения") << "the page's own sentence";
  EXPECT_EQ(Lines(en.out)[6], "> 2026-12-17  Thu      -14       0     -81      61  emotional");
  // Without --day, the chosen day is today.
  EXPECT_EQ(Lines(RunCli({"bio", "29.11.2007"}).out)[0], "Прошло 6958 дней с момента рождения");
}

// Dictionary matching as on the name page, and the full text as plain text.
struct NameFixture : ::testing::Test {
  TempDir assets;
  void SetUp() override {
    assets.WriteCp1251("имя.txt", "Алена=без буквы ё\r\nАлёна=с буквой ё\r\nАнна=благодать\r\nБорис=\r\n");
    assets.Write(
        "имя/Анна.txt",
        "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Georgia;}}\\f0 {\\b \\'c0\\'ed\\'ed\\'e0}\\par "
        "\\'cf\\'e5\\'f0\\'e2\\'fb\\'e9 \\'e0\\'e1\\'e7\\'e0\\'f6,\\line \\'f1\\'f2\\'f0\\'ee\\'ea\\'e0\\tab 2.\\par "
        "\\'c2\\'f2\\'ee\\'f0\\'ee\\'e9.}");
    assets.WriteCp1251("имя/Алёна.txt", "Первая строка.\r\nВторая строка.");
    assets.Write("имя/Вера.txt", std::string("\xc2\xe5\xf0\xe0\0\x01", 6));
  }
  Result Name(std::vector<std::string> args, Language language = Language::English) {
    args.insert(args.begin(), "name");
    return RunCli(args, language, assets.path.string() + "/");
  }
};

TEST_F(NameFixture, ShortMeaningFoundAsThePageFindsIt) {
  const struct {
    const char* typed;
    const char* meaning;  // nullptr: not found
  } cases[] = {
      {"Анна", "благодать"}, {"анна", "благодать"},    {"АННА", "благодать"},   {"   Анна", "благодать"},
      {"Анна ", nullptr},    {"Алена", "без буквы ё"}, {"Алёна", "с буквой ё"}, {"АЛЁНА", "с буквой ё"},
      {"Ан", nullptr},       {"Борис", nullptr},
  };
  for (const auto& c : cases) {
    const Result r = Name({c.typed});
    if (c.meaning) {
      EXPECT_EQ(r.status, kExitSuccess) << c.typed << r.err;
      EXPECT_EQ(r.out, std::string(c.meaning) + "\n") << c.typed;
    } else {
      EXPECT_EQ(r.status, kExitFailure) << c.typed;
      EXPECT_EQ(r.out, "") << c.typed;
      EXPECT_NE(r.err.find("is not in the dictionary"), std::string::npos) << r.err;
    }
  }
  const Result empty = Name({"  "}, Language::Russian);
  EXPECT_EQ(empty.status, kExitFailure);
  EXPECT_EQ(empty.err, "tiravel-cli: Вы забыли ввести имя\n");
}

TEST_F(NameFixture, FullTextKeepsParagraphsAndDropsFormatting) {
  const Result rtf = Name({"анна", "--full"});
  ASSERT_EQ(rtf.status, kExitSuccess) << rtf.err;
  EXPECT_EQ(rtf.out, "Анна\nПервый абзац,\nстрока\t2.\nВторой.\n");
  const Result plain = Name({"Алёна", "--full"});
  ASSERT_EQ(plain.status, kExitSuccess) << plain.err;
  EXPECT_EQ(plain.out, "Первая строка.\r\nВторая строка.\n") << "a plain text as it is, decoded";

  const Result missing = Name({"Алена", "--full"}, Language::Russian);
  EXPECT_EQ(missing.status, kExitFailure);
  EXPECT_EQ(missing.err, "tiravel-cli: нет данных о имени \"Алена\"\n");
  const Result outside = Name({"../имя", "--full"});
  EXPECT_EQ(outside.status, kExitFailure);
  EXPECT_EQ(outside.err, "tiravel-cli: no data about the name \"../имя\"\n");
  const Result binary = Name({"Вера", "--full"});
  EXPECT_EQ(binary.status, kExitFailure);
  EXPECT_NE(binary.err.find("/имя/Вера.txt' is damaged"), std::string::npos) << binary.err;
}

TEST_F(NameFixture, MissingOrDamagedDictionaryNamesTheFile) {
  fs::remove(assets.path / "имя.txt");
  Result r = Name({"Анна"}, Language::Russian);
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_EQ(r.err, "tiravel-cli: не удаётся открыть файл «" + (assets.path / "имя.txt").string() + "»\n");

  assets.WriteCp1251("имя.txt", "Анна=1\nБорис=2\nАННА=3\n");
  r = Name({"Борис"});
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_EQ(r.err, "tiravel-cli: the file '" + (assets.path / "имя.txt").string() +
                       "' is damaged: the name 'АННА' is repeated\n");

  fs::remove(assets.path / "имя.txt");
  fs::create_directory(assets.path / "имя.txt");
  r = Name({"Анна"});
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_NE(r.err.find("имя.txt' is not a regular file"), std::string::npos) << r.err;
}

struct CompatFixture : ::testing::Test {
  TempDir assets;
  void SetUp() override {
    assets.WriteCp1251("прогноз.txt", "3_5=Три и пять.\n40_05=Земля и металл.\n10_01=Вода и вода.\n");
  }
  Result Compat(std::vector<std::string> args, Language language = Language::Russian) {
    args.insert(args.begin(), "compat");
    return RunCli(args, language, assets.path.string() + "/");
  }
};

TEST_F(CompatFixture, ForecastsOfThePage) {
  const std::vector<std::string> people = {"--you",     "Иванов Иван Иванович",    "--you-born",     "12.04.1986",
                                           "--partner", "Петрова  Мария Ивановна", "--partner-born", "1989-08-03"};
  auto args = people;
  args.push_back("--numerology");
  Result r = Compat(args);
  EXPECT_EQ(r.status, kExitSuccess) << r.err;
  EXPECT_EQ(r.out, "Три и пять.\n");

  args.back() = "--feng-shui";
  r = Compat(args);
  EXPECT_EQ(r.out, "Земля и металл.\n");

  r = Compat(people);
  EXPECT_EQ(r.out, "Числовая совместимость:\nТри и пять.\n\nСовместимость по Фэн-Шуй:\nЗемля и металл.\n");

  // The roles exchanged give the same keys; a key the file lacks gives an empty forecast.
  r = Compat({"--you", "Петрова Мария Ивановна", "--partner", "Иванов Иван Иванович", "--numerology"});
  EXPECT_EQ(r.out, "Три и пять.\n");
  r = Compat({"--you", "Ёж Ёж Ёж", "--partner", "Иванов Иван Иванович", "--numerology"});
  EXPECT_EQ(r.status, kExitSuccess);
  EXPECT_EQ(r.out, "\n");
  // Names play no part in the Feng-Shui forecast.
  r = Compat({"--you-born", "1.1.2000", "--partner-born", "31.12.2001", "--feng-shui"});
  EXPECT_EQ(r.out, "Вода и вода.\n");
}

TEST_F(CompatFixture, ForgottenNamesInThePagesOrder) {
  const struct {
    std::string you, partner;
    Language language;
    std::vector<std::string> messages;
  } cases[] = {
      {"Иванов Иван",
       "",
       Language::Russian,
       {"Вы забыли ввести свое отчество", "Вы забыли ввести фамилию партнера", "Вы забыли ввести имя партнера",
        "Вы забыли ввести отчество партнера"}},
      {"",
       "Петрова Мария Ивановна",
       Language::Russian,
       {"Вы забыли ввести свою фамилию", "Вы забыли ввести свое имя", "Вы забыли ввести свое отчество"}},
      {"Иванов Иван Иванович", "Петрова Мария", Language::Russian, {"Вы забыли ввести отчество партнера"}},
      {"Иванов Иван Иванович", "Петрова Мария", Language::English, {"You forgot to enter the partner's patronymic"}},
  };
  for (const auto& c : cases) {
    const Result r = Compat({"--you", c.you, "--partner", c.partner, "--numerology"}, c.language);
    EXPECT_EQ(r.status, kExitFailure);
    EXPECT_EQ(r.out, "");
    std::string expected;
    for (const std::string& m : c.messages) expected += "tiravel-cli: " + m + "\n";
    EXPECT_EQ(r.err, expected);
  }
  fs::remove(assets.path / "прогноз.txt");
  const Result missing =
      Compat({"--you-born", "1.1.2000", "--partner-born", "1.1.2001", "--feng-shui"}, Language::English);
  EXPECT_EQ(missing.status, kExitFailure);
  EXPECT_EQ(missing.err, "tiravel-cli: cannot open the file '" + (assets.path / "прогноз.txt").string() + "'\n");
}

TEST(Files, WrittenWholeOrNotAtAll) {
  TempDir dir;
  const std::string target = (dir.path / "chart.pdf").string();
  ASSERT_EQ(WriteFileAtomically(target, "first"), 0);
  ASSERT_EQ(WriteFileAtomically(target, "second"), 0);
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "second");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"chart.pdf"});

  EXPECT_EQ(WriteFileAtomically((dir.path / "no such folder" / "chart.pdf").string(), "x"), ENOENT);
  fs::create_directory(dir.path / "taken");
  EXPECT_NE(WriteFileAtomically((dir.path / "taken").string(), "x"), 0);
  EXPECT_TRUE(fs::is_empty(dir.path / "taken"));
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"chart.pdf", "taken"})) << "no temporary file is left";

  // Through the command: a file that cannot be written is named, with status 1 and no table.
  int drawn = 0;
  const ChartRenderer renderer = [&](const BioTable&, ChartFormat, int, Language) {
    ++drawn;
    return std::string("%PDF");
  };
  Result r = RunCli({"bio", "29.11.2007", "--pdf", (dir.path / "taken").string()}, Language::English, "", renderer);
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("cannot write the file '" + (dir.path / "taken").string() + "'"), std::string::npos) << r.err;
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"chart.pdf", "taken"}));
  r = RunCli({"bio", "29.11.2007", "--svg", (dir.path / "a.svg").string(), "--png", (dir.path / "a.png").string()},
             Language::English, "", renderer);
  EXPECT_EQ(r.status, kExitSuccess) << r.err;
  EXPECT_EQ(drawn, 3);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a.png", "a.svg", "chart.pdf", "taken"}));
}
