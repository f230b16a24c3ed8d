#include "platform/AppError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tiravel {

void ThrowCannotOpenFile(const std::string& path, int err) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), ec);
  std::string shown = (ec ? std::filesystem::path(path) : full).lexically_normal().string();
  std::string system = std::strerror(err);
  while (!system.empty() && (system.back() == '.' || system.back() == ' ')) system.pop_back();
  throw AppError("Cannot open file \"" + shown + "\". " + system);
}

namespace {

// A file open for reading, with what fstat says of it; closed when it goes. A folder is refused
// with the text of EISDIR.
struct OpenFile {
  int fd;
  struct stat info {};

  explicit OpenFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd < 0) ThrowCannotOpenFile(path, errno);
    if (::fstat(fd, &info) != 0) {
      const int err = errno;
      ::close(fd);
      ThrowCannotOpenFile(path, err);
    }
    if (S_ISDIR(info.st_mode)) {
      ::close(fd);
      ThrowCannotOpenFile(path, EISDIR);
    }
  }
  ~OpenFile() { ::close(fd); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
};

// Everything `fd` still holds, read into one buffer of the file's size (`info`); a file that grows
// meanwhile, or one without a size (a pipe), is read on in doubling steps.
std::string ReadAll(int fd, const struct stat& info, const std::string& path) {
  std::string bytes;
  std::size_t used = 0;
  bytes.resize(S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 64 * 1024);
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowCannotOpenFile(path, errno);
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  bytes.resize(used);
  return bytes;
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  const OpenFile file(path);
  return ReadAll(file.fd, file.info, path);
}

// The file is opened once: a pipe opened a second time would see its writer meet a closed end.
FileBytes::FileBytes(const std::string& path) {
  const OpenFile file(path);
  const struct stat& info = file.info;
  if (S_ISREG(info.st_mode) && info.st_size > 0) {
    void* at = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, file.fd, 0);
    if (at != MAP_FAILED) {
      mapping_ = at;
      mapped_size_ = static_cast<std::size_t>(info.st_size);
      bytes_ = std::string_view(static_cast<const char*>(at), mapped_size_);
      return;
    }
  }
  read_ = ReadAll(file.fd, info, path);
  bytes_ = read_;
}

FileBytes::~FileBytes() {
  if (mapping_ != nullptr) ::munmap(mapping_, mapped_size_);
}

}  // namespace tiravel
