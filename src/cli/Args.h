// The command line's arguments: the command, its operands and options.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "biorhythm/CalendarDate.h"
#include "cli/CliText.h"

namespace tiravel::cli {

enum class Command { Help, Version, Bio, Name, Compat };

struct BioArgs {
  CalendarDate birth;
  std::optional<CalendarDate> day;  // today when not given
  int span = 12;                    // as the page starts
  std::optional<std::string> pdf, png, svg;
  int scale = 1;  // of the PNG
};

struct NameArgs {
  std::string name;
  bool full = false;
};

struct CompatArgs {
  std::string you, partner;  // "Фамилия Имя Отчество"; empty when not given
  std::optional<CalendarDate> youBorn, partnerBorn;
  bool numerology = true;  // both unless one is asked for
  bool fengShui = true;
};

struct Args {
  Command command = Command::Help;
  bool json = false;
  std::optional<std::string> assets;
  BioArgs bio;
  NameArgs name;
  CompatArgs compat;
};

// What is wrong with the arguments, in one line without the program's name.
struct UsageError {
  std::string message;
};

inline constexpr int kMinSpan = 2;
inline constexpr int kMaxSpan = 16;
inline constexpr int kMaxScale = 4;

std::variant<Args, UsageError> ParseArgs(const std::vector<std::string>& args, Language language);

}  // namespace tiravel::cli
