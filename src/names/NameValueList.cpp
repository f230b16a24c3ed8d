#include "names/NameValueList.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/AppError.h"
#include "platform/Cp1251.h"
#include "platform/FileReader.h"

namespace tiravel {
namespace {

// A name quoted in a message: a key of a crafted file can be megabytes long, and the box must
// stay readable.
std::string Quoted(std::u16string_view name) {
  constexpr std::size_t kShown = 80;
  if (name.size() <= kShown) return ToUtf8(name);
  return ToUtf8(name.substr(0, kShown)) + "…";
}

// Each Windows-1251 byte's case-folded byte: the lower-case letter's byte for A-Z, А-Я and Ё, the
// byte itself for every other (as FoldCase folds the characters). Two names are one name when
// their folded bytes are equal.
constexpr std::array<unsigned char, 256> kFolded = [] {
  std::array<unsigned char, 256> folded{};
  for (unsigned b = 0; b < 256; ++b) folded[b] = static_cast<unsigned char>(b);
  for (unsigned b = 'A'; b <= 'Z'; ++b) folded[b] = static_cast<unsigned char>(b + 32);
  for (unsigned b = 0xC0; b <= 0xDF; ++b) folded[b] = static_cast<unsigned char>(b + 32);  // А-Я
  folded[0xA8] = 0xB8;                                                                     // Ё
  return folded;
}();

unsigned char Folded(char byte) { return kFolded[static_cast<unsigned char>(byte)]; }

// The Windows-1251 byte a character is read from; none for a character no byte gives. U+FFFD is
// what the one unassigned byte reads as, so it gives that byte back.
std::optional<unsigned char> ByteOf(char16_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
  static const std::array<char16_t, 64> kHighHalf = [] {
    std::array<char16_t, 64> chars{};
    for (unsigned i = 0; i < chars.size(); ++i) chars[i] = DecodeCp1251Byte(static_cast<unsigned char>(0x80 + i));
    return chars;
  }();
  const auto at = std::find(kHighHalf.begin(), kHighHalf.end(), c);
  if (at == kHighHalf.end()) return std::nullopt;
  return static_cast<unsigned char>(0x80 + (at - kHighHalf.begin()));
}

// A key as the folded bytes of a name, into `name`; false when no name can be the key: a
// character without a Windows-1251 byte, or one a name never holds ("=", a line break, NUL).
bool FoldedKey(std::u16string_view key, std::string& name) {
  name.resize(key.size());
  for (std::size_t i = 0; i < key.size(); ++i) {
    const std::optional<unsigned char> byte = ByteOf(key[i]);
    if (!byte || *byte == '=' || *byte == '\r' || *byte == '\n' || *byte == '\0') return false;
    name[i] = static_cast<char>(kFolded[*byte]);
  }
  return true;
}

// A hash of the folded bytes (folding is idempotent, so a name and its folded key hash alike),
// taken eight bytes at a time.
uint64_t NameHash(std::string_view name) {
  uint64_t hash = 0x243F6A8885A308D3ull ^ name.size();
  for (std::size_t i = 0; i < name.size(); i += 8) {
    const std::size_t count = std::min<std::size_t>(8, name.size() - i);
    uint64_t word = 0;
    for (std::size_t k = 0; k < count; ++k) word |= uint64_t{Folded(name[i + k])} << (8 * k);
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    hash ^= hash >> 29;
  }
  hash *= 0xD6E8FEB86659FD93ull;
  return hash ^ (hash >> 32);
}

// Whether the line starting at `line` has the name (bytes without "="; case ignored). The line's
// name ends at its first "=", which the line holds; the name has none, so the comparison stops at
// the line's "=" at the latest.
bool HasName(const char* line, std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (Folded(line[i]) != Folded(name[i])) return false;
  }
  return line[name.size()] == '=';
}

// Where the lines of a block end, at "\r\n", "\r" or "\n". Each kind of break is searched for with
// memchr and its next place kept, so every byte is searched at most once for each kind, whatever
// the mix of breaks.
class LineEnds {
 public:
  explicit LineEnds(std::string_view bytes) : bytes_(bytes), lf_(Find('\n', 0)), cr_(Find('\r', 0)) {}

  // The end of the line starting at `start`: its break, or the end of the block.
  std::size_t EndOf(std::size_t start) {
    if (lf_ < start) lf_ = Find('\n', start);
    if (cr_ < start) cr_ = Find('\r', start);
    return std::min(lf_, cr_);
  }

  // The start of the line after the one ending at `end`.
  std::size_t NextStart(std::size_t end) const {
    return end + 1 < bytes_.size() && bytes_[end] == '\r' && bytes_[end + 1] == '\n' ? end + 2 : end + 1;
  }

 private:
  std::size_t Find(char c, std::size_t from) const {
    const void* at = std::memchr(bytes_.data() + from, c, bytes_.size() - from);
    return at != nullptr ? static_cast<std::size_t>(static_cast<const char*>(at) - bytes_.data()) : bytes_.size();
  }

  std::string_view bytes_;
  std::size_t lf_;
  std::size_t cr_;
};

// How many lines the bytes hold at most: one more than their breaks ("\r\n" is one). The blocks
// of 64 bytes have a fixed length so that the compiler compares them as vectors.
std::size_t MostLines(std::string_view bytes) {
  constexpr std::size_t kBlock = 64;
  const char* const data = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t breaks = 0;
  std::size_t i = 0;
  for (; i + kBlock < size; i += kBlock) {  // the byte after a block is there to look at
    const char* const block = data + i;
    unsigned char inBlock = 0;
    for (std::size_t k = 0; k < kBlock; ++k) {
      const bool lf = block[k] == '\n';
      const bool loneCr = (block[k] == '\r') & (block[k + 1] != '\n');
      inBlock = static_cast<unsigned char>(inBlock + (lf | loneCr));
    }
    breaks += inBlock;
  }
  for (; i < size; ++i) breaks += data[i] == '\n' || (data[i] == '\r' && (i + 1 == size || data[i + 1] != '\n'));
  return breaks + 1;
}

}  // namespace

// The list before the first load has one empty line: a lone break.
NameValueList::NameValueList() : bytes_("\n") {}

void NameValueList::LoadList(const std::string& path) {
  // Nothing changes until the file is read. It comes through a small block rather than straight
  // into the string, which would first be filled with zeros: each fresh page of the list is
  // touched once, and a first touch of a page costs far more than the copy. One byte past the
  // size shows a file that grew since it was looked at.
  const ReadableFile file(path, kMaxFileSize);
  const std::size_t wanted = file.Size() + 1;
  decltype(bytes_) bytes;
  bytes.reserve(wanted);
  std::array<char, 64 << 10> block;
  while (bytes.size() < wanted) {
    const std::size_t got = file.ReadInto(bytes.size(), block.data(), std::min(block.size(), wanted - bytes.size()));
    if (got == 0) break;
    bytes.append(block.data(), got);
  }
  if (bytes.size() > kMaxFileSize) throw FileReadError(FileFault::TooLarge, "File is too large");
  bytes.resize(std::min(bytes.size(), bytes.find('\0')));  // a NUL ends the text
  bytes_ = std::move(bytes);
  Index();
}

BackgroundListLoad::BackgroundListLoad(std::string path)
    : path_(std::move(path)), result_(std::async(std::launch::async, [path = path_] {
        Result result;
        try {
          result.list.LoadList(path);
        } catch (...) {
          result.error = std::current_exception();
        }
        return result;
      })) {}

void BackgroundListLoad::TakeInto(NameValueList& list) {
  Result result = result_.get();
  list = std::move(result.list);
  if (result.error) std::rethrow_exception(result.error);
}

void NameValueList::LoadFromBytes(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  // A slot keeps at least one bit for the tag: only a block of gigabytes needs all 32 for its
  // offsets.
  if (bytes.size() > std::size_t{1} << 31) throw FileReadError(FileFault::TooLarge, "File is too large");
  bytes_.assign(bytes);
  Index();
}

void NameValueList::Index() {
  const std::size_t size = bytes_.size();
  slots_.clear();  // no slot of the old bytes stays, even when the new table cannot be had
  firstWithEmptyName_.reset();
  offsetBits_ = size > 1 ? static_cast<unsigned>(std::bit_width(size - 1)) : 1;
  const std::size_t lines = MostLines(bytes_);
  slots_.assign(lines + lines / 4 + 1, 0);
  // The names wait in small batches with their first slots fetched ahead, so that the misses of
  // the cache in a large table overlap instead of coming one after another.
  struct Named {
    uint64_t hash;
    uint32_t start;
    uint32_t size;
  };
  std::array<Named, 16> batch;
  std::size_t waiting = 0;
  const auto insertWaiting = [&] {
    for (std::size_t i = 0; i < waiting; ++i) Insert(batch[i].start, batch[i].size, batch[i].hash);
    waiting = 0;
  };
  const char* const data = bytes_.data();
  LineEnds ends(bytes_);
  for (std::size_t start = 0; start < size;) {
    const std::size_t end = ends.EndOf(start);
    const void* equals = std::memchr(data + start, '=', end - start);
    if (equals == data + start) {
      if (!firstWithEmptyName_) firstWithEmptyName_ = static_cast<uint32_t>(start);
    } else if (equals != nullptr) {
      const auto nameSize = static_cast<std::size_t>(static_cast<const char*>(equals) - data) - start;
      const uint64_t hash = NameHash(std::string_view(data + start, nameSize));
      __builtin_prefetch(slots_.data() + FirstSlot(hash), 1);
      batch[waiting++] = {hash, static_cast<uint32_t>(start), static_cast<uint32_t>(nameSize)};
      if (waiting == batch.size()) insertWaiting();
    }
    start = ends.NextStart(end);
  }
  insertWaiting();
}

void NameValueList::Insert(std::size_t start, std::size_t nameSize, uint64_t hash) {
  const std::string_view name = std::string_view(bytes_).substr(start, nameSize);
  const std::size_t slot = SlotOf(name, hash);
  if (slots_[slot] == 0) {
    slots_[slot] = Tag(hash) << offsetBits_ | static_cast<uint32_t>(start);
    return;
  }
  const std::string message = "A key with the name of \"" + Quoted(DecodeCp1251(name)) + "\" already exists";
  // The lines before it stay; a line beginning with "=" after it, seen while its batch was read,
  // goes with the rest.
  bytes_.resize(start);
  if (firstWithEmptyName_ && *firstWithEmptyName_ >= start) firstWithEmptyName_.reset();
  throw AppError(message);
}

uint32_t NameValueList::Tag(uint64_t hash) const {
  const uint32_t tag = static_cast<uint32_t>(hash) & ((uint32_t{1} << (32 - offsetBits_)) - 1);
  return tag != 0 ? tag : 1;
}

std::size_t NameValueList::SlotOf(std::string_view name, uint64_t hash) const {
  const std::size_t count = slots_.size();
  const uint32_t tag = Tag(hash);
  const uint32_t offsetMask = (uint32_t{1} << offsetBits_) - 1;
  for (std::size_t slot = FirstSlot(hash);;) {
    const uint32_t entry = slots_[slot];
    if (entry == 0) return slot;
    if (entry >> offsetBits_ == tag && HasName(bytes_.data() + (entry & offsetMask), name)) return slot;
    if (++slot == count) slot = 0;
  }
}

std::vector<std::u16string> NameValueList::Lines() const {
  std::vector<std::u16string> lines;
  LineEnds ends(bytes_);
  for (std::size_t start = 0; start < bytes_.size();) {
    const std::size_t end = ends.EndOf(start);
    lines.push_back(DecodeCp1251(std::string_view(bytes_).substr(start, end - start)));
    start = ends.NextStart(end);
  }
  return lines;
}

std::u16string NameValueList::LookUpValue(std::u16string_view key) const {
  std::size_t value = 0;
  if (key.empty()) {
    if (!firstWithEmptyName_) return {};
    value = *firstWithEmptyName_ + 1;
  } else {
    std::string name;
    if (slots_.empty() || !FoldedKey(key, name)) return {};
    const uint32_t entry = slots_[SlotOf(name, NameHash(name))];
    if (entry == 0) return {};
    value = (entry & ((uint32_t{1} << offsetBits_) - 1)) + name.size() + 1;
  }
  std::size_t end = value;
  while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
  return DecodeCp1251(std::string_view(bytes_).substr(value, end - value));
}

}  // namespace tiravel
