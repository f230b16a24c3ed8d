#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/SingleInstance.h"

using namespace tiravel;
using namespace std::chrono_literals;

namespace {

std::string LockPath() {
  static const std::string path = "/tmp/tiravel-guard-test-" + std::to_string(getpid()) + ".lock";
  return path;
}

// A copy of the program in a child process: 0 when it may run, 1 when refused; then it stays
// alive until told (a byte on `hold`) or killed.
pid_t StartCopy(int reportFd, int holdFd, int goFd = -1) {
  const pid_t pid = fork();
  if (pid == 0) {
    char c;
    if (goFd >= 0 && read(goFd, &c, 1) != 1) _exit(3);
    SingleInstanceGuard guard(LockPath());
    const char result = guard.Acquire() ? '0' : '1';
    if (write(reportFd, &result, 1) != 1) _exit(3);
    if (read(holdFd, &c, 1) < 0) _exit(3);
    _exit(0);
  }
  return pid;
}

struct Copy {
  pid_t pid;
  int release;  // write end: a byte lets the copy end
};

class Guard : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(report_), 0);
    unlink(LockPath().c_str());
  }
  void TearDown() override {
    for (Copy& c : copies_) {
      kill(c.pid, SIGKILL);
      waitpid(c.pid, nullptr, 0);
    }
    unlink(LockPath().c_str());
  }
  // Starts a copy and returns whether it may run.
  bool Start() {
    int hold[2];
    EXPECT_EQ(pipe(hold), 0);
    copies_.push_back({StartCopy(report_[1], hold[0]), hold[1]});
    char result = 0;
    EXPECT_EQ(read(report_[0], &result, 1), 1);
    return result == '0';
  }
  void End(std::size_t index) {
    EXPECT_EQ(write(copies_[index].release, "x", 1), 1);
    waitpid(copies_[index].pid, nullptr, 0);
  }
  void Kill(std::size_t index) {
    kill(copies_[index].pid, SIGKILL);
    waitpid(copies_[index].pid, nullptr, 0);
  }

  int report_[2];
  std::vector<Copy> copies_;
};

}  // namespace

TEST_F(Guard, FirstRunsSecondRefusedThenFreeAfterExit) {
  EXPECT_TRUE(Start());
  EXPECT_FALSE(Start());
  End(1);
  End(0);
  EXPECT_TRUE(Start());
}

TEST_F(Guard, ReleasedWhenTheHolderIsKilled) {
  EXPECT_TRUE(Start());
  Kill(0);
  EXPECT_TRUE(Start());
}

TEST_F(Guard, RefusedCopyStillShowingItsBoxKeepsRefusing) {
  EXPECT_TRUE(Start());
  EXPECT_FALSE(Start());  // its box is still open
  End(0);                 // the first copy ends meanwhile
  EXPECT_FALSE(Start());
  End(1);
  End(2);
  EXPECT_TRUE(Start());
}

TEST_F(Guard, OneWinnerAmongSimultaneousStarts) {
  for (int round = 0; round < 5; ++round) {
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const int count = 6;
    for (int i = 0; i < count; ++i) {
      int hold[2];
      ASSERT_EQ(pipe(hold), 0);
      copies_.push_back({StartCopy(report_[1], hold[0], go[0]), hold[1]});
    }
    ASSERT_EQ(write(go[1], std::string(count, 'g').data(), count), count);
    int winners = 0;
    for (int i = 0; i < count; ++i) {
      char result = 0;
      ASSERT_EQ(read(report_[0], &result, 1), 1);
      winners += result == '0';
    }
    EXPECT_EQ(winners, 1) << "round " << round;
    for (std::size_t i = 0; i < copies_.size(); ++i) Kill(i);
    copies_.clear();
    close(go[0]);
    close(go[1]);
  }
}

TEST(GuardLimits, RecordLocksBelongToTheProcess) {
  const std::string path = "/tmp/tiravel-guard-wait-" + std::to_string(getpid()) + ".lock";
  SingleInstanceGuard first(path);
  ASSERT_TRUE(first.Acquire());
  SingleInstanceGuard second(path);  // record locks are per process: the same process passes
  EXPECT_TRUE(second.Acquire());
  unlink(path.c_str());
}

TEST(GuardLimits, UnopenableLockIsRefused) {
  SingleInstanceGuard guard("/nonexistent-folder/x.lock");
  EXPECT_FALSE(guard.Acquire(1ms));
}

// Without a runtime folder the lock lives in a folder of the user's own, closed to others; a folder
// of that name that is not the user's, or open to others, is never used, and then no copy is kept
// from starting by it.
TEST(GuardLimits, TheLockFolderIsTheUsersOwn) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string keep = saved ? saved : "";
  unsetenv("XDG_RUNTIME_DIR");
  const std::string own = "/tmp/tiravel-" + std::to_string(getuid());
  rmdir(own.c_str());  // left over by an earlier run: made again below
  EXPECT_EQ(SingleInstanceGuard::PrivateFolder(), own);
  struct stat info {};
  ASSERT_EQ(lstat(own.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(SingleInstanceGuard::DefaultLockPath().rfind(own + "/", 0), 0u);
  EXPECT_EQ(SingleInstanceGuard().Folder(), own);

  const std::string open = "/tmp/tiravel-guard-open-" + std::to_string(getpid());
  ASSERT_EQ(mkdir(open.c_str(), 0755), 0);
  const std::string foreign = "/tmp/tiravel-guard-foreign-" + std::to_string(getpid());
  ASSERT_EQ(mkdir(foreign.c_str(), 0700), 0);
  const bool canGiveAway = chown(foreign.c_str(), getuid() + 1, getgid()) == 0;  // root only
  for (const std::string& folder : {open, foreign}) {
    if (folder == foreign && !canGiveAway) continue;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    EXPECT_EQ(SingleInstanceGuard::PrivateFolder(), "") << folder;
    SingleInstanceGuard guard;
    EXPECT_FALSE(guard.Guarding()) << folder;
    EXPECT_TRUE(guard.Acquire(1ms)) << folder << ": a folder not the user's own keeps nobody from starting";
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << folder << ": nothing is written there";
  }
  rmdir(open.c_str());
  rmdir(foreign.c_str());
  if (saved) {
    setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
}
