#include "app/SingleInstance.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tiravel {
namespace {

// A record lock on the file's first byte. Write lock: nobody else holds the "event"; it is turned
// into a read lock at once (atomically), which every live copy holds.
bool SetLock(int fd, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 1;
  return fcntl(fd, F_SETLK, &lock) == 0;
}

std::string SessionKey() {
  for (const char* name : {"XDG_SESSION_ID", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      std::string key;
      for (const char* p = value; *p; ++p) key.push_back((*p == '/' || *p == '.') ? '_' : *p);
      return key;
    }
  }
  return "console";
}

bool IsPrivateFolder(const std::string& folder) {
  struct stat info {};
  return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
         (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace

std::string SingleInstanceGuard::PrivateFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string folder;
  if (runtime && *runtime) {
    folder = runtime;
  } else {
    folder = "/tmp/tiravel-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);  // fails when it is there already: checked below either way
  }
  return IsPrivateFolder(folder) ? folder : std::string();
}

std::string SingleInstanceGuard::DefaultLockPath() {
  const std::string folder = PrivateFolder();
  if (folder.empty()) return {};
  return folder + "/tiravel-MYPROGRAM_CHECKEXIST-" + std::to_string(getuid()) + "-" + SessionKey() + ".lock";
}

SingleInstanceGuard::SingleInstanceGuard() : SingleInstanceGuard(DefaultLockPath()) {}

SingleInstanceGuard::SingleInstanceGuard(std::string lockPath) : path_(std::move(lockPath)) {
  if (path_.empty()) return;
  fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  struct stat info {};
  if (fd_ >= 0 && (fstat(fd_, &info) != 0 || info.st_uid != getuid() || !S_ISREG(info.st_mode))) {
    close(fd_);
    fd_ = -1;
  }
}

SingleInstanceGuard::~SingleInstanceGuard() {
  if (fd_ >= 0) close(fd_);
}

bool SingleInstanceGuard::Acquire(std::chrono::milliseconds limit) {
  if (!Guarding()) return true;
  if (fd_ < 0) {
    std::this_thread::sleep_for(limit);
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (SetLock(fd_, F_WRLCK)) {
      SetLock(fd_, F_RDLCK);
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Refused: hold the lock too, as long as this copy lives.
  for (int attempt = 0; attempt < 50 && !SetLock(fd_, F_RDLCK); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace tiravel
