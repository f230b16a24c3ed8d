#include "cli/Args.h"

#include <charconv>
#include <string_view>

#include "cli/BioTable.h"

namespace tiravel::cli {
namespace {

struct Failure {
  std::string message;
};

class Parser {
 public:
  Parser(const std::vector<std::string>& args, Language language) : args_(args), language_(language) {}

  Args Parse() {
    std::vector<std::string> operands;
    std::optional<Command> command;
    bool optionsEnded = false;
    for (next_ = 0; next_ < args_.size();) {
      const std::string arg = args_[next_++];
      if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
        if (!command) {
          command = CommandNamed(arg);
        } else {
          operands.push_back(arg);
        }
        continue;
      }
      if (arg == "--") {
        optionsEnded = true;
        continue;
      }
      const std::size_t equals = arg.find('=');
      option_ = arg.substr(0, equals);
      inlineValue_.reset();
      if (equals != std::string::npos) inlineValue_ = arg.substr(equals + 1);
      if (option_ == "--help" || option_ == "-h" || option_ == "--version") {
        Args args;
        args.command = option_ == "--version" ? Command::Version : Command::Help;
        return args;
      }
      Option(command);
      if (inlineValue_)
        Fail(Say(language_, "option '{}' takes no value", "параметр «{}» не принимает значения", {option_}));
    }
    if (!command) {
      Fail(Say(language_, "no command given: bio, name or compat", "не задана команда: bio, name или compat"));
    }
    args_out_.command = *command;
    if (*command == Command::Help) return args_out_;
    Operands(operands);
    Check();
    return args_out_;
  }

 private:
  [[noreturn]] void Fail(std::string message) { throw Failure{std::move(message)}; }

  Command CommandNamed(const std::string& name) {
    if (name == "bio") return Command::Bio;
    if (name == "name") return Command::Name;
    if (name == "compat") return Command::Compat;
    if (name == "help") return Command::Help;
    Fail(Say(language_, "unknown command '{}': bio, name or compat", "неизвестная команда «{}»: bio, name или compat",
             {name}));
  }

  std::string Value() {
    if (inlineValue_) {
      std::string value = std::move(*inlineValue_);
      inlineValue_.reset();
      return value;
    }
    if (next_ >= args_.size())
      Fail(Say(language_, "option '{}' needs a value", "параметру «{}» нужно значение", {option_}));
    return args_[next_++];
  }

  CalendarDate DateValue(const std::string& text) {
    const std::optional<CalendarDate> date = ParseDate(text);
    if (!date) {
      Fail(Say(language_, "invalid date '{}': give DD.MM.YYYY or YYYY-MM-DD",
               "неверная дата «{}»: нужна дата вида ДД.ММ.ГГГГ или ГГГГ-ММ-ДД", {text}));
    }
    if (!IsWithinPickerRange(*date)) {
      Fail(Say(language_, "date '{}' is outside 1753-01-01 to 9999-12-31",
               "дата «{}» вне промежутка с 01.01.1753 по 31.12.9999", {text}));
    }
    return *date;
  }

  int WholeValue(int min, int max, std::string_view english, std::string_view russian) {
    const std::string text = Value();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
      Fail(Say(language_, english, russian, {option_, std::to_string(min), std::to_string(max), text}));
    }
    return value;
  }

  void Option(const std::optional<Command>& command) {
    if (option_ == "--json") {
      args_out_.json = true;
    } else if (option_ == "--assets") {
      args_out_.assets = Value();
      if (args_out_.assets->empty())
        Fail(Say(language_, "option '--assets' needs a folder", "параметру «--assets» нужна папка"));
    } else if (command == Command::Bio && option_ == "--day") {
      args_out_.bio.day = DateValue(Value());
    } else if (command == Command::Bio && option_ == "--span") {
      args_out_.bio.span = WholeValue(kMinSpan, kMaxSpan, "option '{}' takes a whole number from {} to {}, not '{}'",
                                      "параметр «{}» — целое число от {} до {}, а не «{}»");
    } else if (command == Command::Bio && (option_ == "--pdf" || option_ == "--png" || option_ == "--svg")) {
      std::optional<std::string>& file = option_ == "--pdf"   ? args_out_.bio.pdf
                                         : option_ == "--png" ? args_out_.bio.png
                                                              : args_out_.bio.svg;
      file = Value();
      if (file->empty())
        Fail(Say(language_, "option '{}' needs a file name", "параметру «{}» нужно имя файла", {option_}));
    } else if (command == Command::Bio && option_ == "--scale") {
      args_out_.bio.scale = WholeValue(1, kMaxScale, "option '{}' takes a whole number from {} to {}, not '{}'",
                                       "параметр «{}» — целое число от {} до {}, а не «{}»");
      scaleGiven_ = true;
    } else if (command == Command::Name && option_ == "--full") {
      args_out_.name.full = true;
    } else if (command == Command::Compat && option_ == "--you") {
      args_out_.compat.you = Value();
    } else if (command == Command::Compat && option_ == "--partner") {
      args_out_.compat.partner = Value();
    } else if (command == Command::Compat && option_ == "--you-born") {
      args_out_.compat.youBorn = DateValue(Value());
    } else if (command == Command::Compat && option_ == "--partner-born") {
      args_out_.compat.partnerBorn = DateValue(Value());
    } else if (command == Command::Compat && (option_ == "--numerology" || option_ == "--feng-shui")) {
      if (!forecastChosen_) args_out_.compat.numerology = args_out_.compat.fengShui = false;
      forecastChosen_ = true;
      (option_ == "--numerology" ? args_out_.compat.numerology : args_out_.compat.fengShui) = true;
    } else if (command && command != Command::Help) {
      Fail(Say(language_, "unknown option '{}' for '{}'", "неизвестный параметр «{}» для команды «{}»",
               {option_, CommandName(*command)}));
    } else {
      Fail(Say(language_, "unknown option '{}'", "неизвестный параметр «{}»", {option_}));
    }
  }

  static std::string_view CommandName(Command command) {
    return command == Command::Bio ? "bio" : command == Command::Name ? "name" : "compat";
  }

  void Operands(const std::vector<std::string>& operands) {
    const std::size_t wanted = args_out_.command == Command::Bio || args_out_.command == Command::Name ? 1 : 0;
    if (operands.size() > wanted)
      Fail(Say(language_, "unexpected argument '{}'", "лишний аргумент «{}»", {operands[wanted]}));
    if (args_out_.command == Command::Bio) {
      if (operands.empty()) Fail(Say(language_, "no birth date given", "не задана дата рождения"));
      args_out_.bio.birth = DateValue(operands[0]);
    } else if (args_out_.command == Command::Name) {
      if (operands.empty()) Fail(Say(language_, "no name given", "не задано имя"));
      args_out_.name.name = operands[0];
    }
  }

  void Check() {
    if (scaleGiven_ && !args_out_.bio.png) {
      Fail(Say(language_, "option '--scale' is for '--png' only", "параметр «--scale» относится только к «--png»"));
    }
    const CompatArgs& compat = args_out_.compat;
    if (args_out_.command == Command::Compat && compat.fengShui) {
      for (const auto& [date, option] :
           {std::pair{compat.youBorn, "--you-born"}, {compat.partnerBorn, "--partner-born"}}) {
        if (!date) {
          Fail(Say(language_, "the Feng-Shui forecast needs '{}'", "для прогноза по Фэн-Шуй нужен параметр «{}»",
                   {option}));
        }
      }
    }
  }

  const std::vector<std::string>& args_;
  Language language_;
  std::size_t next_ = 0;
  std::string option_;
  std::optional<std::string> inlineValue_;
  bool scaleGiven_ = false;
  bool forecastChosen_ = false;
  Args args_out_;
};

}  // namespace

std::variant<Args, UsageError> ParseArgs(const std::vector<std::string>& args, Language language) {
  try {
    return Parser(args, language).Parse();
  } catch (const Failure& failure) {
    return UsageError{failure.message};
  }
}

}  // namespace tiravel::cli
