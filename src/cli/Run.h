// The command line's commands, from the arguments to the output and the exit status.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "biorhythm/CalendarDate.h"
#include "cli/BioTable.h"
#include "cli/CliText.h"

namespace tiravel::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // an asset missing or damaged, a name not found or left out, a file not written
inline constexpr int kExitUsage = 2;    // the arguments are wrong

enum class ChartFormat { Pdf, Png, Svg };

// The chart sheet of a table as the bytes of a file of the format (the PNG `scale` times the
// chart's pixels); empty when it could not be drawn.
using ChartRenderer =
    std::function<std::string(const BioTable& table, ChartFormat format, int scale, Language language)>;

struct Environment {
  Language language = Language::English;
  std::string assetFolder;  // the folder "bin" beside the executable, used without --assets
  CalendarDate today;
  ChartRenderer renderChart;
};

// Runs the command the arguments name (without the program's name). Output and messages are UTF-8.
int Run(const std::vector<std::string>& args, const Environment& environment, std::ostream& out, std::ostream& err);

}  // namespace tiravel::cli
