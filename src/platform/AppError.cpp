#include "platform/AppError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tiravel {

void ThrowCannotOpenFile(const std::string& path, int err) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), ec);
  std::string shown = (ec ? std::filesystem::path(path) : full).lexically_normal().string();
  std::string system = std::strerror(err);
  while (!system.empty() && (system.back() == '.' || system.back() == ' ')) system.pop_back();
  throw AppError("Cannot open file \"" + shown + "\". " + system);
}

std::string ReadWholeFile(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) ThrowCannotOpenFile(path, EISDIR);
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) ThrowCannotOpenFile(path, errno ? errno : ENOENT);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) ThrowCannotOpenFile(path, errno ? errno : EIO);
  return std::move(bytes).str();
}

}  // namespace tiravel
