// Files the command line writes: complete or not at all.
#pragma once

#include <string>
#include <string_view>

namespace tiravel::cli {

// Writes the bytes to a new temporary file beside `path` and renames it into place, so that the
// file at `path` is either left as it was or holds all the bytes; the temporary file is removed
// when anything fails. The file gets the permissions a new file gets (0666 less the umask).
// Returns the system's error number, 0 on success.
int WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tiravel::cli
