#include "names/NameValueList.h"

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

// FNV-1a over the case-folded characters, the same for a name in UTF-16 and in Windows-1251.
constexpr std::size_t kHashStart = 14695981039346656037ull;
std::size_t HashStep(std::size_t hash, char16_t folded) {
  hash = (hash ^ (folded & 0xFF)) * 1099511628211ull;
  return (hash ^ (folded >> 8)) * 1099511628211ull;
}

std::size_t FoldedHash(std::u16string_view name) {
  std::size_t hash = kHashStart;
  for (const char16_t c : name) hash = HashStep(hash, FoldCase(c));
  return hash;
}

std::size_t FoldedHash(std::string_view windows1251) {
  std::size_t hash = kHashStart;
  for (const char b : windows1251) hash = HashStep(hash, FoldCase(DecodeCp1251Byte(static_cast<unsigned char>(b))));
  return hash;
}

bool SameName(std::string_view windows1251, std::u16string_view name) {
  if (windows1251.size() != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (FoldCase(DecodeCp1251Byte(static_cast<unsigned char>(windows1251[i]))) != FoldCase(name[i])) return false;
  }
  return true;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && FoldCase(DecodeCp1251Byte(static_cast<unsigned char>(a[i]))) !=
                            FoldCase(DecodeCp1251Byte(static_cast<unsigned char>(b[i])))) {
      return false;
    }
  }
  return true;
}

}  // namespace

NameValueList::NameValueList() { lines_.push_back({0, 0, 0}); }

void NameValueList::LoadList(const std::string& path) {
  const MappedFile file(path, kMaxFileSize);
  LoadFromBytes(file.Bytes());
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
  const std::size_t nul = bytes.find('\0');
  if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
  bytes_.assign(bytes);
  lines_.clear();
  slots_.clear();
  firstWithEmptyName_.reset();
  std::size_t breaks = 0;
  for (const char c : bytes_) breaks += c == '\r' || c == '\n';
  lines_.reserve(breaks + 1);
  std::size_t slots = 16;
  while (slots < 2 * (breaks + 1)) slots *= 2;
  slots_.assign(slots, 0);
  const std::size_t size = bytes_.size();
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < size) {
    const char c = bytes_[i];
    if (c == '\r' || c == '\n') {
      Append(static_cast<uint32_t>(start), static_cast<uint32_t>(i - start));
      i += (c == '\r' && i + 1 < size && bytes_[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < size) Append(static_cast<uint32_t>(start), static_cast<uint32_t>(size - start));
}

void NameValueList::Append(uint32_t start, uint32_t size) {
  const std::string_view line = std::string_view(bytes_).substr(start, size);
  const std::size_t equals = line.find('=');
  const std::size_t index = lines_.size();
  if (equals == std::string_view::npos || equals == 0) {
    lines_.push_back({start, size, equals == 0 ? 0 : size});
    if (equals == 0 && !firstWithEmptyName_) firstWithEmptyName_ = index;
    return;
  }
  const std::string_view name = line.substr(0, equals);
  const std::size_t slot = SlotOf(name, FoldedHash(name));
  if (slots_[slot] != 0) {
    throw AppError("A key with the name of \"" + Quoted(DecodeCp1251(name)) + "\" already exists");
  }
  lines_.push_back({start, size, static_cast<uint32_t>(equals)});
  slots_[slot] = static_cast<uint32_t>(index + 1);
}

template <class Name>
std::size_t NameValueList::SlotOf(Name name, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint32_t entry = slots_[slot];
    if (entry == 0) return slot;
    const Line& line = lines_[entry - 1];
    if (SameName(Bytes(line).substr(0, line.nameSize), name)) return slot;
  }
}

std::vector<std::u16string> NameValueList::Lines() const {
  std::vector<std::u16string> lines;
  lines.reserve(lines_.size());
  for (const Line& line : lines_) lines.push_back(DecodeCp1251(Bytes(line)));
  return lines;
}

std::u16string NameValueList::LookUpValue(std::u16string_view key) const {
  std::optional<std::size_t> index;
  if (key.empty()) {
    index = firstWithEmptyName_;
  } else if (!slots_.empty()) {
    const uint32_t entry = slots_[SlotOf(key, FoldedHash(key))];
    if (entry != 0) index = entry - 1;
  }
  if (!index) return {};
  const std::string_view line = Bytes(lines_[*index]);
  return DecodeCp1251(line.substr(line.find('=') + 1));
}

}  // namespace tiravel
