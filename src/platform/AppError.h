// Errors that end the running handler; the event boundary shows their text in the error box.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tiravel {

// what() is UTF-8.
class AppError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Cannot open file "<path>". <system text>" for an open that failed with errno `err`;
// the path is shown in its normalised absolute form.
[[noreturn]] void ThrowCannotOpenFile(const std::string& path, int err);

// Reads a whole file; throws AppError as above when it cannot be opened or read.
std::string ReadWholeFile(const std::string& path);

// A whole file's bytes, mapped into memory when it is a regular file (no copy is made) and
// read otherwise; throws like ReadWholeFile. The bytes live as long as the object.
class FileBytes {
 public:
  explicit FileBytes(const std::string& path);
  ~FileBytes();
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  std::string_view Bytes() const { return bytes_; }

 private:
  void* mapping_ = nullptr;
  std::size_t mapped_size_ = 0;
  std::string read_;
  std::string_view bytes_;
};

}  // namespace tiravel
