// The name-value list: ordered name=value lines, read from Windows-1251 files, looked up by name
// without regard to letter case. The list keeps the file's bytes as they are, one block read from
// the file into the list, and beside them only an open-addressed index of the names: a slot holds
// where its line starts and a few bits of the name's hash. Loading makes no string per line and
// no table of lines, so it costs little more than reading the file, and the list takes little more
// memory than the file. A look-up is independent of the list's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LargeBlock.h"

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

  // Every line, decoded (for tests and tools: the program itself looks names up). Found again in
  // the bytes on every call.
  std::vector<std::u16string> Lines() const;

  // Files above this size are refused before anything changes. The real lists are tens of
  // kilobytes; at this size a line's start still leaves ten of a slot's 32 bits to its name's hash.
  static constexpr std::size_t kMaxFileSize = 4u << 20;

 private:
  // Indexes bytes_, which holds the new list's bytes (up to the first NUL).
  void Index();
  // The index's slot of the name (Windows-1251 bytes, case ignored): the one holding a line with
  // that name, or the empty one where it would go.
  std::size_t SlotOf(std::string_view name, uint64_t hash) const;
  // Adds the name of the line at `start` to the index; throws on a repeated name, leaving the lines
  // before it.
  void Insert(std::size_t start, std::size_t nameSize, uint64_t hash);
  // The slot where the search for a name begins: the hash's high half scaled to the table.
  std::size_t FirstSlot(uint64_t hash) const { return static_cast<std::size_t>(((hash >> 32) * slots_.size()) >> 32); }
  // The bits of the hash a slot keeps beside its line's start; never 0.
  uint32_t Tag(uint64_t hash) const;

  // The list's bytes, Windows-1251; a large list's in large pages.
  std::basic_string<char, std::char_traits<char>, LargeBlockAllocator<char>> bytes_;
  // One slot per name at a load factor of at most 0.8: 0 when empty, else the hash's tag above the
  // start of the first line with the name, which takes the low offsetBits_ bits.
  std::vector<uint32_t> slots_;
  unsigned offsetBits_ = 0;
  std::optional<uint32_t> firstWithEmptyName_;  // start of the first line beginning with "="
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
