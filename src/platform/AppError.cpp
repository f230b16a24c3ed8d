#include "platform/AppError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tiravel {

std::string CannotOpenFileMessage(const std::string& path, int err) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), ec);
  std::string shown = (ec ? std::filesystem::path(path) : full).lexically_normal().string();
  std::string system = std::strerror(err);
  while (!system.empty() && (system.back() == '.' || system.back() == ' ')) system.pop_back();
  return "Cannot open file \"" + shown + "\". " + system;
}

}  // namespace tiravel
