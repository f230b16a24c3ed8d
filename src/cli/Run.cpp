#include "cli/Run.h"

#include <cstring>
#include <filesystem>
#include <optional>
#include <variant>

#include "biorhythm/WeekdayStrip.h"
#include "cli/Args.h"
#include "cli/AtomicFile.h"
#include "cli/Json.h"
#include "cli/PageInput.h"
#include "compatibility/Compatibility.h"
#include "names/NameValueList.h"
#include "names/RtfReader.h"
#include "platform/AppError.h"
#include "platform/AssetPath.h"
#include "platform/Cp1251.h"
#include "platform/FileReader.h"

#ifndef TIRAVEL_VERSION
#define TIRAVEL_VERSION "0"
#endif

namespace tiravel::cli {
namespace {

constexpr const char* kProgram = "tiravel-cli";
// The name page reads a text about a name up to this size.
constexpr std::size_t kMaxNameTextSize = 256u << 10;

constexpr const char* kCycleKeys[4] = {"physical", "emotional", "intellectual", "intuitive"};

// A failure that ends the command with status 1; the message names what failed.
struct CommandFailure {
  std::vector<std::string> messages;
};

[[noreturn]] void Fail(std::string message) { throw CommandFailure{{std::move(message)}}; }

std::string HelpText(Language language) {
  if (language == Language::Russian) {
    return R"(Использование: tiravel-cli КОМАНДА [ПАРАМЕТРЫ]
Биоритмы, значения имён и прогнозы совместимости Тиравели в командной строке.

Команды:
  bio ДАТА_РОЖДЕНИЯ [--day ДАТА] [--span N]
      четыре цикла по дням вокруг выбранного дня (по умолчанию сегодня, ±12 дней)
      и критические дни: цикл переходит через ноль до следующего дня
      --pdf ФАЙЛ, --png ФАЙЛ [--scale N], --svg ФАЙЛ: ещё и нарисовать график
  name ИМЯ [--full]
      краткое значение имени; с --full — полный текст об имени
  compat --you "Фамилия Имя Отчество" --you-born ДАТА
         --partner "Фамилия Имя Отчество" --partner-born ДАТА [--numerology|--feng-shui]
      прогноз совместимости: числовой, по Фэн-Шуй или оба

Общие параметры:
  --json          вывести данные одним объектом JSON
  --assets ПАПКА  папка с данными программы вместо той, что рядом с ней
  --help          эта справка
  --version       версия программы

Даты: ДД.ММ.ГГГГ (29.11.2007) или ГГГГ-ММ-ДД (2007-11-29), с 01.01.1753 по 31.12.9999.
Код выхода: 0 — готово, 1 — нет или повреждён файл данных, имя не найдено или не введено,
файл не записан, 2 — неверные аргументы.
)";
  }
  return R"(Usage: tiravel-cli COMMAND [OPTIONS]
Tiravel's biorhythms, name meanings and compatibility forecasts on the command line.

Commands:
  bio BIRTH_DATE [--day DATE] [--span N]
      the four cycles for each day around the chosen day (today by default, 12 days
      each side) and the critical days, where a cycle crosses zero before the next day
      --pdf FILE, --png FILE [--scale N], --svg FILE: also draw the chart
  name NAME [--full]
      the short meaning of a first name; with --full the full text about the name
  compat --you "Surname First-name Patronymic" --you-born DATE
         --partner "Surname First-name Patronymic" --partner-born DATE [--numerology|--feng-shui]
      the compatibility forecast: numerological, Feng-Shui, or both

Common options:
  --json          print the data as one JSON object
  --assets DIR    the program's asset folder, instead of the one beside it
  --help          this help
  --version       the program's version

Dates: DD.MM.YYYY (29.11.2007) or YYYY-MM-DD (2007-11-29), from 1753-01-01 to 9999-12-31.
Exit status: 0 done, 1 an asset file missing or damaged, a name not found or left out, or a
file not written, 2 wrong arguments.
)";
}

// The number of characters a UTF-8 text shows (every character of ours is one column wide).
std::size_t Columns(std::string_view utf8) {
  std::size_t columns = 0;
  for (const char c : utf8) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return columns;
}

std::string PadLeft(std::string_view text, std::size_t width) {
  const std::size_t columns = Columns(text);
  return std::string(columns < width ? width - columns : 0, ' ') + std::string(text);
}

std::string PadRight(std::string_view text, std::size_t width) {
  const std::size_t columns = Columns(text);
  return std::string(text) + std::string(columns < width ? width - columns : 0, ' ');
}

class Runner {
 public:
  Runner(const Args& args, const Environment& environment, std::ostream& out)
      : args_(args), env_(environment), language_(environment.language), out_(out) {
    folder_ = args.assets ? *args.assets : environment.assetFolder;
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
  }

  int Run() {
    if (args_.assets) {
      std::error_code ec;
      if (!std::filesystem::is_directory(*args_.assets, ec)) {
        Fail(Say(language_, "the asset folder '{}' does not exist", "папки с данными «{}» нет", {*args_.assets}));
      }
    }
    switch (args_.command) {
      case Command::Bio:
        return Bio();
      case Command::Name:
        return Name();
      case Command::Compat:
        return Compat();
      case Command::Help:
      case Command::Version:
        break;
    }
    return kExitSuccess;
  }

 private:
  std::string Say(std::string_view english, std::string_view russian,
                  std::initializer_list<std::string_view> args = {}) const {
    return cli::Say(language_, english, russian, args);
  }
  static std::string Say(Language language, std::string_view english, std::string_view russian,
                         std::initializer_list<std::string_view> args = {}) {
    return cli::Say(language, english, russian, args);
  }

  // --- bio ---

  int Bio() {
    const BioTable table = MakeBioTable(args_.bio.birth, args_.bio.day.value_or(env_.today), args_.bio.span);
    const struct {
      const std::optional<std::string>& path;
      ChartFormat format;
    } charts[] = {
        {args_.bio.pdf, ChartFormat::Pdf}, {args_.bio.png, ChartFormat::Png}, {args_.bio.svg, ChartFormat::Svg}};
    for (const auto& chart : charts) {
      if (!chart.path) continue;
      const std::string bytes =
          env_.renderChart ? env_.renderChart(table, chart.format, args_.bio.scale, language_) : "";
      if (bytes.empty())
        Fail(Say("cannot draw the chart for '{}'", "не удаётся нарисовать график для «{}»", {*chart.path}));
      if (const int error = WriteFileAtomically(*chart.path, bytes)) {
        Fail(Say("cannot write the file '{}': {}", "не удаётся записать файл «{}»: {}",
                 {*chart.path, std::strerror(error)}));
      }
    }
    if (args_.json) {
      BioJson(table);
    } else {
      BioText(table);
    }
    return kExitSuccess;
  }

  void BioJson(const BioTable& table) {
    JsonWriter json;
    json.BeginObject();
    json.Key("birth").String(IsoDate(table.birth));
    json.Key("day").String(IsoDate(table.chosen));
    json.Key("span").Number(table.span);
    json.Key("dayCount").Number(table.dayCount);
    json.Key("text").String(table.sentence);
    json.Key("percent").BeginObject();
    const BioDay& chosen = table.days[static_cast<std::size_t>(table.span)];
    for (std::size_t cycle = 0; cycle < 4; ++cycle) json.Key(kCycleKeys[cycle]).Number(chosen.percent[cycle]);
    json.EndObject();
    json.Key("days").BeginArray();
    for (const BioDay& day : table.days) {
      json.BeginObject();
      json.Key("date").String(IsoDate(day.date));
      json.Key("weekday").String(WeekdayName(DayOfWeek(day.date)));
      json.Key("dayCount").Number(day.dayCount);
      for (std::size_t cycle = 0; cycle < 4; ++cycle) json.Key(kCycleKeys[cycle]).Number(day.percent[cycle]);
      json.Key("critical").BeginArray();
      for (std::size_t cycle = 0; cycle < 4; ++cycle) {
        if (day.critical[cycle]) json.String(kCycleKeys[cycle]);
      }
      json.EndArray();
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    out_ << json.Text();
  }

  void BioText(const BioTable& table) {
    static constexpr const char* kWeekdaysEnglish[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static constexpr std::string_view kCycleNamesRussian[4] = {"физический", "эмоциональный", "интеллектуальный",
                                                               "интуитивный"};
    const bool russian = language_ == Language::Russian;
    const std::string headings[4] = {Say("Phys", "Физ."), Say("Emot", "Эмоц."), Say("Intel", "Интел."),
                                     Say("Intuit", "Интуит.")};
    out_ << ToUtf8(table.sentence) << "\n\n";
    std::string line = "  " + PadRight(Say("Date", "Дата"), 12) + PadRight(Say("Day", "День"), 4);
    for (const std::string& heading : headings) line += "  " + PadLeft(heading, 6);
    out_ << line << "  " << Say("% of each cycle; critical days", "% по циклам; критические дни") << '\n';
    for (const BioDay& day : table.days) {
      const int weekday = DayOfWeek(day.date);
      line = day.date == table.chosen ? "> " : "  ";
      line += PadRight(russian ? PageDate(day.date) : IsoDate(day.date), 12);
      line += PadRight(russian ? ToUtf8(WeekdayName(weekday)) : kWeekdaysEnglish[weekday], 4);
      for (std::size_t cycle = 0; cycle < 4; ++cycle) line += "  " + PadLeft(std::to_string(day.percent[cycle]), 6);
      std::string critical;
      for (std::size_t cycle = 0; cycle < 4; ++cycle) {
        if (!day.critical[cycle]) continue;
        critical += critical.empty() ? "  " : ", ";
        critical += russian ? kCycleNamesRussian[cycle] : kCycleKeys[cycle];
      }
      out_ << line << critical << '\n';
    }
  }

  // --- assets ---

  // The list file of the asset folder, or the command's end with a message that names it.
  NameValueList LoadAssetList(const std::string& fileName) const {
    const std::string path = folder_ + fileName;
    NameValueList list;
    try {
      list.LoadList(path);
    } catch (const FileReadError& error) {
      Fail(FileFaultMessage(error.Fault(), path));
    } catch (const AppError& error) {
      // A repeated name: the loader's message quotes it.
      const std::string what = error.what();
      const std::size_t open = what.find('"'), close = what.rfind('"');
      const std::string name = open < close ? what.substr(open + 1, close - open - 1) : what;
      Fail(Say("the file '{}' is damaged: the name '{}' is repeated", "файл «{}» повреждён: имя «{}» повторяется",
               {path, name}));
    }
    return list;
  }

  std::string FileFaultMessage(FileFault fault, const std::string& path) const {
    switch (fault) {
      case FileFault::NotFound:
        return Say("cannot open the file '{}'", "не удаётся открыть файл «{}»", {path});
      case FileFault::NotRegular:
        return Say("'{}' is not a regular file", "«{}» — не обычный файл", {path});
      case FileFault::TooLarge:
        return Say("the file '{}' is too large", "файл «{}» слишком велик", {path});
      case FileFault::ReadError:
        break;
    }
    return Say("cannot read the file '{}'", "не удаётся прочитать файл «{}»", {path});
  }

  // --- name ---

  int Name() {
    const std::u16string name = PageFirstName(FromUtf8(args_.name.name));
    if (name.empty()) Fail(Say("You forgot to enter a name", "Вы забыли ввести имя"));
    const NameValueList dictionary = LoadAssetList("имя.txt");
    const std::u16string meaning = dictionary.LookUpValue(name);
    // A line "Имя=" holds no meaning either: the page shows nothing for it.
    const bool found = !meaning.empty();
    std::optional<std::u16string> fullText;
    if (args_.name.full) fullText = FullText(name);

    if (args_.json) {
      JsonWriter json;
      json.BeginObject();
      json.Key("name").String(name);
      json.Key("meaning");
      if (found) {
        json.String(meaning);
      } else {
        json.Null();
      }
      if (fullText) json.Key("fullText").String(*fullText);
      json.EndObject();
      out_ << json.Text();
    } else if (fullText) {
      const std::string text = ToUtf8(*fullText);
      out_ << text;
      if (!text.empty() && text.back() != '\n') out_ << '\n';
    } else if (found) {
      out_ << ToUtf8(meaning) << '\n';
    }
    if (!found && !fullText)
      Fail(Say("the name \"{}\" is not in the dictionary", "имени «{}» нет в словаре", {ToUtf8(name)}));
    return kExitSuccess;
  }

  // The text about the name as the name page shows it, without its formatting.
  std::u16string FullText(const std::u16string& name) const {
    const std::string noData = Say("no data about the name \"{}\"", "нет данных о имени \"{}\"", {ToUtf8(name)});
    const std::optional<std::string> path = PerNameTextPathIn(folder_, name);
    if (!path) Fail(noData);
    std::string bytes;
    try {
      bytes = ReadFileBytes(*path, kMaxNameTextSize);
    } catch (const FileReadError& error) {
      if (error.Fault() == FileFault::NotFound || error.Fault() == FileFault::NotRegular) Fail(noData);
      Fail(FileFaultMessage(error.Fault(), *path));
    }
    if (LooksLikeRtf(bytes)) return PlainText(ParseRtf(bytes));
    if (IsLoadableAsPlainText(bytes)) return DecodeCp1251(bytes);
    Fail(Say("the file '{}' is damaged: it holds no text", "файл «{}» повреждён: в нём нет текста", {*path}));
  }

  // --- compat ---

  Person PersonOf(const std::string& names, std::string_view option) const {
    const std::optional<Person> person = SplitPerson(FromUtf8(names));
    if (!person) {
      throw UsageError{Say("option '{}' takes the surname, first name and patronymic, not more words: '{}'",
                           "параметр «{}» — фамилия, имя и отчество, не больше трёх слов: «{}»", {option, names})};
    }
    return *person;
  }

  int Compat() {
    const CompatArgs& compat = args_.compat;
    const Person you = PersonOf(compat.you, "--you");
    const Person partner = PersonOf(compat.partner, "--partner");
    if (compat.numerology) {
      std::vector<std::string> forgotten = ForgottenNames(you, partner, language_);
      if (!forgotten.empty()) throw CommandFailure{std::move(forgotten)};
    }
    const NameValueList forecasts = LoadAssetList("прогноз.txt");

    struct Forecast {
      const char* jsonKey;
      std::string heading;
      int you, partner;
      std::u16string key, text;
    };
    std::vector<Forecast> shown;
    if (compat.numerology) {
      const int a = PersonNumber(you), b = PersonNumber(partner);
      const std::u16string key = NumerologyKey(a, b);
      shown.push_back({"numerology", Say("Numerological compatibility", "Числовая совместимость"), a, b, key,
                       forecasts.LookUpValue(key)});
    }
    if (compat.fengShui) {
      const int a = YearGroup(compat.youBorn->year), b = YearGroup(compat.partnerBorn->year);
      const std::u16string key = FengShuiKey(a, b);
      shown.push_back({"fengShui", Say("Feng-Shui compatibility", "Совместимость по Фэн-Шуй"), a, b, key,
                       forecasts.LookUpValue(key)});
    }

    if (args_.json) {
      JsonWriter json;
      json.BeginObject();
      for (const auto& [jsonKey, person, born] :
           {std::tuple{"you", &you, &compat.youBorn}, std::tuple{"partner", &partner, &compat.partnerBorn}}) {
        json.Key(jsonKey).BeginObject();
        json.Key("surname").String(person->surname);
        json.Key("firstName").String(person->firstName);
        json.Key("patronymic").String(person->patronymic);
        json.Key("born");
        if (*born) {
          json.String(IsoDate(**born));
        } else {
          json.Null();
        }
        json.EndObject();
      }
      for (const Forecast& forecast : shown) {
        json.Key(forecast.jsonKey).BeginObject();
        json.Key("you").Number(forecast.you);
        json.Key("partner").Number(forecast.partner);
        json.Key("key").String(forecast.key);
        json.Key("text").String(forecast.text);
        json.EndObject();
      }
      json.EndObject();
      out_ << json.Text();
      return kExitSuccess;
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (shown.size() > 1) out_ << (i > 0 ? "\n" : "") << shown[i].heading << ":\n";
      out_ << ToUtf8(shown[i].text) << '\n';
    }
    return kExitSuccess;
  }

  const Args& args_;
  const Environment& env_;
  Language language_;
  std::ostream& out_;
  std::string folder_;
};

}  // namespace

int Run(const std::vector<std::string>& args, const Environment& environment, std::ostream& out, std::ostream& err) {
  const Language language = environment.language;
  const auto usage = [&](const std::string& message) {
    err << kProgram << ": " << message << " (" << kProgram << " --help)\n";
    return kExitUsage;
  };
  const auto parsed = ParseArgs(args, language);
  if (const auto* error = std::get_if<UsageError>(&parsed)) return usage(error->message);
  const Args& a = std::get<Args>(parsed);
  if (a.command == Command::Help) {
    out << HelpText(language);
    return kExitSuccess;
  }
  if (a.command == Command::Version) {
    out << kProgram << ' ' << TIRAVEL_VERSION << '\n';
    return kExitSuccess;
  }
  try {
    return Runner(a, environment, out).Run();
  } catch (const UsageError& error) {
    return usage(error.message);
  } catch (const CommandFailure& failure) {
    out.flush();
    for (const std::string& message : failure.messages) err << kProgram << ": " << message << '\n';
    return kExitFailure;
  } catch (const std::exception& error) {
    err << kProgram << ": " << error.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace tiravel::cli
