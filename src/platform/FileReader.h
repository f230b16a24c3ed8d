// The one way the program reads a file: a regular file, opened without ever blocking, read up to a
// limit. Anything else (a folder, a FIFO, a device, a socket, a file past its limit) is refused
// with a typed error whose text is the one the error box shows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/AppError.h"

namespace tiravel {

enum class FileFault {
  NotFound,    // missing, a missing folder on the way, no access
  NotRegular,  // a folder, FIFO, device or socket
  TooLarge,    // more bytes than the reader's limit
  ReadError,   // the system failed while reading
};

class FileReadError : public AppError {
 public:
  FileReadError(FileFault fault, const std::string& message) : AppError(message), fault_(fault) {}
  FileFault Fault() const { return fault_; }

 private:
  FileFault fault_;
};

// A regular file open for reading. The open is non-blocking, so a FIFO without a writer cannot
// hold it, and the kind and size come from fstat on the descriptor that is then read: the file
// cannot be swapped between the look and the read. Throws FileReadError.
class ReadableFile {
 public:
  ReadableFile(const std::string& path, std::size_t limit);
  ~ReadableFile();
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  int Descriptor() const { return fd_; }
  std::size_t Size() const { return size_; }
  const std::string& Path() const { return path_; }

  // At most `count` bytes from `offset`; fewer only at the end of the file.
  std::string ReadAt(std::size_t offset, std::size_t count) const;
  // The same into `out`; returns how many bytes it read.
  std::size_t ReadInto(std::size_t offset, void* out, std::size_t count) const;

 private:
  std::string path_;
  int fd_ = -1;
  std::size_t size_ = 0;
};

// A whole file's bytes: reads at most `limit` + 1 bytes and refuses the file when it holds more.
std::string ReadFileBytes(const std::string& path, std::size_t limit);

// A whole file's bytes mapped into memory (no copy), with the same checks. The bytes live as long
// as the object.
class MappedFile {
 public:
  MappedFile(const std::string& path, std::size_t limit);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view Bytes() const { return bytes_; }

 private:
  void* mapping_ = nullptr;
  std::size_t mapped_size_ = 0;
  std::string read_;
  std::string_view bytes_;
};

}  // namespace tiravel
