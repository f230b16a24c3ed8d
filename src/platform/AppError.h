// Errors that end the running handler; the event boundary shows their text in the error box.
#pragma once

#include <stdexcept>
#include <string>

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

}  // namespace tiravel
