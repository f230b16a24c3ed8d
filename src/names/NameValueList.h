// The name-value list: ordered name=value lines, read from Windows-1251 files, looked up by name
// without regard to letter case. An index kept in step with the lines makes a look-up independent
// of the list's size.
#pragma once

#include <cstddef>
#include <exception>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tiravel {

class NameValueList {
 public:
  NameValueList();  // one empty line before the first load

  // Replaces the lines with the file's lines. A file that cannot be opened changes nothing.
  // A repeated name stops loading with "A key with the name of "<name>" already exists";
  // the lines read before it stay.
  void LoadList(const std::string& path);
  void LoadFromBytes(std::string_view windows1251);

  // The value of the first line whose whole name equals the key (case ignored); empty when none.
  // The empty key finds the first line that begins with "=".
  std::u16string LookUpValue(std::u16string_view key) const;

  const std::vector<std::u16string>& Lines() const { return lines_; }

  // Files above this size are refused before anything changes. The real lists are tens of
  // kilobytes; a file of many megabytes of line breaks would cost a string per empty line.
  static constexpr std::size_t kMaxFileSize = 4u << 20;

 private:
  void Append(std::u16string line);

  std::vector<std::u16string> lines_;
  std::unordered_map<std::u16string, std::size_t> firstByName_;  // case-folded name -> line
  std::optional<std::size_t> firstWithEmptyName_;                // first line beginning with "="
};

// A list file read on a second thread, started ahead of the moment the program loads it.
class BackgroundListLoad {
 public:
  explicit BackgroundListLoad(std::string path);
  const std::string& Path() const { return path_; }
  // Waits for the reading, then leaves `list` as LoadList(Path()) would have left a new list, and
  // throws what LoadList threw. Once only.
  void TakeInto(NameValueList& list);

 private:
  struct Result {
    NameValueList list;
    std::exception_ptr error;
  };
  std::string path_;
  std::future<Result> result_;
};

}  // namespace tiravel
