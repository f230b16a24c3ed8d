// A writer of one JSON value in UTF-8: objects keep their members in the order they are written,
// numbers are written as numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tiravel::cli {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the next member of the open object.
  JsonWriter& Key(std::string_view name);
  JsonWriter& String(std::string_view utf8);
  JsonWriter& String(std::u16string_view text);
  JsonWriter& Number(int64_t value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  // The value written, indented by two blanks a level, with a final line break.
  const std::string& Text() const { return text_; }

 private:
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);

  std::string text_;
  // Per open level: whether a member or element has been written yet.
  std::vector<bool> filled_;
  bool afterKey_ = false;
};

// The text as a JSON string literal, quotes included.
std::string JsonQuoted(std::string_view utf8);

}  // namespace tiravel::cli
