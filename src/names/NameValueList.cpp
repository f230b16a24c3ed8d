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

std::u16string Folded(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) c = FoldCase(c);
  return folded;
}

}  // namespace

NameValueList::NameValueList() { lines_.emplace_back(); }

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
  lines_.clear();
  firstByName_.clear();
  firstWithEmptyName_.reset();
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      Append(DecodeCp1251(bytes.substr(start, i - start)));
      i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < bytes.size()) Append(DecodeCp1251(bytes.substr(start)));
}

void NameValueList::Append(std::u16string line) {
  const std::size_t equals = line.find(u'=');
  const std::size_t index = lines_.size();
  if (equals == std::u16string::npos || equals == 0) {
    lines_.push_back(std::move(line));
    if (equals == 0 && !firstWithEmptyName_) firstWithEmptyName_ = index;
    return;
  }
  const std::u16string_view name = std::u16string_view(line).substr(0, equals);
  auto [it, inserted] = firstByName_.try_emplace(Folded(name), index);
  if (!inserted) throw AppError("A key with the name of \"" + Quoted(name) + "\" already exists");
  try {
    lines_.push_back(std::move(line));
  } catch (...) {
    firstByName_.erase(it);  // keep the index in step with the lines
    throw;
  }
}

std::u16string NameValueList::LookUpValue(std::u16string_view key) const {
  std::optional<std::size_t> index;
  if (key.empty()) {
    index = firstWithEmptyName_;
  } else if (auto it = firstByName_.find(Folded(key)); it != firstByName_.end()) {
    index = it->second;
  }
  if (!index) return {};
  const std::u16string& line = lines_[*index];
  return line.substr(line.find(u'=') + 1);
}

}  // namespace tiravel
