// The name-value list: ordered name=value lines, read from Windows-1251 files, looked up by name
// without regard to letter case. The list keeps the file's bytes as they are, one block, with the
// lines as places in it and an open-addressed index of the names: loading makes no string per
// line, so it costs little more than reading the file, and the list takes little more memory
// than the file. A look-up is independent of the list's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <future>
#include <optional>
#include <string>
#include <string_view>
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

  // Every line, decoded (for tests and tools: the program itself looks names up).
  std::vector<std::u16string> Lines() const;

  // Files above this size are refused before anything changes. The real lists are tens of
  // kilobytes; a file of many megabytes of line breaks would cost a string per empty line.
  static constexpr std::size_t kMaxFileSize = 4u << 20;

 private:
  struct Line {
    uint32_t start;  // in bytes_
    uint32_t size;
    uint32_t nameSize;  // bytes before the first "=", or the whole line without one
  };
  std::string_view Bytes(const Line& line) const { return std::string_view(bytes_).substr(line.start, line.size); }
  void Append(uint32_t start, uint32_t size);
  // The index's slot of the name (UTF-16, or Windows-1251 bytes): the one holding a line with that
  // name (case ignored), or the empty one where it would go.
  template <class Name>
  std::size_t SlotOf(Name name, std::size_t hash) const;

  std::string bytes_;  // the list's bytes, Windows-1251
  std::vector<Line> lines_;
  std::vector<uint32_t> slots_;                    // line + 1 of the first line with each name; 0: empty
  std::optional<std::size_t> firstWithEmptyName_;  // first line beginning with "="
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
