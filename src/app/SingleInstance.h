// One copy per log-on session. The first copy takes a lock that the kernel drops when the process
// ends (also when it is killed); copies that find the lock taken are refused, and keep holding it
// while they show their box, so a start is refused as long as any copy is alive.
#pragma once

#include <chrono>
#include <string>

namespace tiravel {

class SingleInstanceGuard {
 public:
  // Opens the session's lock file (the name "MYPROGRAM_CHECKEXIST", keyed by user and session).
  SingleInstanceGuard();
  explicit SingleInstanceGuard(std::string lockPath);
  ~SingleInstanceGuard();
  SingleInstanceGuard(const SingleInstanceGuard&) = delete;
  SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

  // True for the one copy that may run; waits at most `limit`. A lock that cannot be had at all
  // (the file cannot be opened, or is not the user's own) counts as refused.
  bool Acquire(std::chrono::milliseconds limit = std::chrono::milliseconds(10));

  // False when the user has no folder that only they can write: no lock is taken then, and every
  // copy runs (a folder that another user made must not keep this user's program from starting).
  bool Guarding() const { return !path_.empty(); }
  // The folder the lock lies in (empty when not guarding).
  std::string Folder() const { return path_.substr(0, path_.rfind('/') == std::string::npos ? 0 : path_.rfind('/')); }

  // The user's runtime folder (XDG_RUNTIME_DIR), else a folder of their own in /tmp made for it
  // ("/tmp/tiravel-<uid>", mode 0700); either is used only when it is a real folder owned by the
  // user and closed to everybody else. Empty when there is none.
  static std::string PrivateFolder();
  // The session's lock file in that folder; empty when there is no private folder.
  static std::string DefaultLockPath();

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace tiravel
