#include "platform/AssetPath.h"

#include <filesystem>
#include <system_error>

#include "platform/Cp1251.h"

namespace tiravel {
namespace {

std::optional<std::string>& Override() {
  static std::optional<std::string> folder;
  return folder;
}

std::string Slashes(std::u16string_view literal) {
  std::u16string text(literal);
  for (char16_t& c : text) {
    if (c == u'\\') c = u'/';
  }
  return ToUtf8(text);
}

}  // namespace

void SetExecutableFolderOverride(std::optional<std::string> folder) {
  if (folder && !folder->empty() && folder->back() != '/') folder->push_back('/');
  Override() = std::move(folder);
}

std::string ExecutableFolder() {
  if (Override()) return *Override();
  // Where the program was started from, worked out once: every asset path starts with it.
  static const std::string folder = [] {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) return std::string("./");
    std::string found = exe.parent_path().string();
    if (found.empty() || found.back() != '/') found.push_back('/');
    return found;
  }();
  return folder;
}

std::string AssetPath(std::u16string_view literal) { return ExecutableFolder() + Slashes(literal); }

std::string AssetFolderForDialog() { return ExecutableFolder() + "bin"; }

std::optional<std::string> PerNameTextPath(std::u16string_view firstName) {
  return PerNameTextPathIn(ExecutableFolder() + Slashes(u"\\bin\\"), firstName);
}

std::optional<std::string> PerNameTextPathIn(const std::string& assetFolder, std::u16string_view firstName) {
  if (firstName.find_first_of(u"/\\") != std::u16string_view::npos) return std::nullopt;
  if (firstName.find(char16_t{0}) != std::u16string_view::npos) return std::nullopt;
  std::u16string fileName = std::u16string(firstName) + u".txt";
  std::string folder = assetFolder + Slashes(u"имя\\");
  std::string exact = folder + ToUtf8(fileName);
  std::error_code ec;
  if (std::filesystem::exists(exact, ec)) return exact;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::u16string candidate = FromUtf8(it->path().filename().string());
    if (EqualsIgnoringCase(candidate, fileName)) return it->path().string();
  }
  return exact;
}

}  // namespace tiravel
