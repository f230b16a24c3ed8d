// The one file reader: exact bytes of the files it takes, and a typed refusal, without blocking or
// reading on, of everything else.
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/FileReader.h"

using namespace tiravel;
namespace fs = std::filesystem;

namespace {

class FileReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tiravel-reader-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return (folder_ / name).string();
  }

  fs::path folder_;
};

struct Outcome {
  std::string bytes;
  std::optional<FileFault> fault;
  std::string message;
};

Outcome Read(const std::function<std::string()>& read) {
  try {
    return {read(), std::nullopt, {}};
  } catch (const FileReadError& error) {
    return {{}, error.Fault(), error.what()};
  }
}

}  // namespace

TEST_F(FileReaderTest, RegularFilesAreReadWholeUpToTheLimit) {
  std::string content(70000, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 + i / 256);
  const std::string whole = Write("whole.bin", content), empty = Write("empty.bin", "");

  EXPECT_EQ(ReadFileBytes(whole, content.size()), content);
  EXPECT_EQ(MappedFile(whole, content.size()).Bytes(), content);
  EXPECT_EQ(ReadFileBytes(empty, 0), "");
  EXPECT_EQ(MappedFile(empty, 0).Bytes(), "");

  for (const auto& read : std::vector<std::function<std::string()>>{
           [&] { return ReadFileBytes(whole, content.size() - 1); },
           [&] { return std::string(MappedFile(whole, content.size() - 1).Bytes()); }}) {
    const Outcome outcome = Read(read);
    EXPECT_EQ(outcome.fault, FileFault::TooLarge);
    EXPECT_EQ(outcome.message, "File is too large");
  }
  const ReadableFile file(whole, content.size());
  EXPECT_EQ(file.Size(), content.size());
  EXPECT_EQ(file.ReadAt(69990, 100), content.substr(69990));
}

// Nothing that is not a regular file is read: a FIFO without a writer would block the open, one fed
// by a writer or a device like /dev/zero would be read until memory runs out.
TEST_F(FileReaderTest, EverythingButARegularFileIsRefusedAtOnce) {
  const std::string fifo = (folder_ / "pipe").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string fedFifo = (folder_ / "fed").string();
  ASSERT_EQ(mkfifo(fedFifo.c_str(), 0600), 0);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    const int fd = ::open(fedFifo.c_str(), O_WRONLY);
    const std::string chunk(4096, 'y');
    for (int i = 0; i < 100000 && ::write(fd, chunk.data(), chunk.size()) > 0; ++i) {
    }
    _exit(0);
  }
  fs::create_symlink("/dev/zero", folder_ / "zero");
  const std::string socketPath = (folder_ / "socket").string();
  const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  const std::string nonexistent = (folder_ / "missing.bin").string();
  struct Case {
    std::string path;
    FileFault fault;
    std::string systemText;
  };
  for (const Case& c : {Case{nonexistent, FileFault::NotFound, "No such file or directory"},
                        Case{(folder_ / "no" / "x").string(), FileFault::NotFound, "No such file or directory"},
                        Case{folder_.string(), FileFault::NotRegular, "Is a directory"},
                        Case{fifo, FileFault::NotRegular, "No such device or address"},
                        Case{fedFifo, FileFault::NotRegular, "No such device or address"},
                        Case{(folder_ / "zero").string(), FileFault::NotRegular, "No such device or address"},
                        Case{socketPath, FileFault::NotRegular, "No such device or address"}}) {
    for (const auto& read :
         std::vector<std::function<std::string()>>{[&] { return ReadFileBytes(c.path, 1 << 20); },
                                                   [&] { return std::string(MappedFile(c.path, 1 << 20).Bytes()); }}) {
      const Outcome outcome = Read(read);
      EXPECT_EQ(outcome.fault, c.fault) << c.path;
      EXPECT_EQ(outcome.message, "Cannot open file \"" + c.path + "\". " + c.systemText);
    }
  }
  ::close(server);
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
}
