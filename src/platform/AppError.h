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

// "Cannot open file "<path>". <system text>" for a file that could not be opened (errno `err`);
// the path is shown in its normalised absolute form.
std::string CannotOpenFileMessage(const std::string& path, int err);

}  // namespace tiravel
