#include "platform/FileReader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tiravel {
namespace {

// The box text of a file that cannot be opened, as a typed error.
[[noreturn]] void Fail(FileFault fault, const std::string& path, int err) {
  throw FileReadError(fault, CannotOpenFileMessage(path, err));
}

[[noreturn]] void FailTooLarge() { throw FileReadError(FileFault::TooLarge, "File is too large"); }

}  // namespace

ReadableFile::ReadableFile(const std::string& path, std::size_t limit)
    : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
  if (fd_ < 0) {
    const int err = errno;
    // open() itself refuses a socket with ENXIO.
    Fail(err == ENXIO ? FileFault::NotRegular : err == EIO ? FileFault::ReadError : FileFault::NotFound, path, err);
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    const int err = errno;
    ::close(fd_);
    Fail(FileFault::ReadError, path, err);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd_);
    // A folder says so; a FIFO, device or socket gets the system's text for a file that is not
    // there to be read (what open() itself answers for a socket).
    Fail(FileFault::NotRegular, path, S_ISDIR(info.st_mode) ? EISDIR : ENXIO);
  }
  if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > limit) {
    ::close(fd_);
    FailTooLarge();
  }
  size_ = static_cast<std::size_t>(info.st_size);
}

ReadableFile::~ReadableFile() { ::close(fd_); }

std::string ReadableFile::ReadAt(std::size_t offset, std::size_t count) const {
  std::string bytes(count, '\0');
  bytes.resize(ReadInto(offset, bytes.data(), count));
  return bytes;
}

std::size_t ReadableFile::ReadInto(std::size_t offset, void* out, std::size_t count) const {
  auto* into = static_cast<char*>(out);
  std::size_t used = 0;
  while (used < count) {
    const ssize_t got = ::pread(fd_, into + used, count - used, static_cast<off_t>(offset + used));
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail(FileFault::ReadError, path_, errno);
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  return used;
}

namespace {

// The whole of an open file. One byte past the size: a file that grew since fstat shows it
// without being read on.
std::string ReadWhole(const ReadableFile& file, std::size_t limit) {
  std::string bytes = file.ReadAt(0, file.Size() < limit ? file.Size() + 1 : limit + 1);
  if (bytes.size() > limit) FailTooLarge();
  return bytes;
}

}  // namespace

std::string ReadFileBytes(const std::string& path, std::size_t limit) {
  return ReadWhole(ReadableFile(path, limit), limit);
}

MappedFile::MappedFile(const std::string& path, std::size_t limit) {
  const ReadableFile file(path, limit);
  if (file.Size() > 0) {
    void* at = ::mmap(nullptr, file.Size(), PROT_READ, MAP_PRIVATE, file.Descriptor(), 0);
    if (at != MAP_FAILED) {
      mapping_ = at;
      mapped_size_ = file.Size();
      bytes_ = std::string_view(static_cast<const char*>(at), mapped_size_);
      return;
    }
  }
  read_ = ReadWhole(file, limit);
  bytes_ = read_;
}

MappedFile::~MappedFile() {
  if (mapping_ != nullptr) ::munmap(mapping_, mapped_size_);
}

}  // namespace tiravel
