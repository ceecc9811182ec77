/*
 * Starts a program with its output going to temporary files and its environment built from the
 * test's, the fresh home's and the caller's entries, in that order. The process is watched by
 * polling: Running collects the exit status without blocking and stores it in status_, and
 * WaitForExit and the destructor both build on that. The output files last as long as the object,
 * so they can be read while the program runs or after it ends.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/file_contents.h"

extern char** environ;

namespace texcube::test {
namespace {

// mkstemp creates the file as well as the name, so the child can later open it without O_CREAT.
std::string TempPath(const char* what) {
  std::string pattern = std::string("/tmp/texcube-test-") + what + "-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  close(fd);
  return pattern;
}

// The test's environment with each entry of extra added, a later entry
// replacing an earlier one of the same name.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> merged;
  for (char** e = environ; *e != nullptr; ++e) merged.emplace_back(*e);
  for (const auto& entry : extra) {
    // The name keeps its '=', so "HOME=" does not also remove "HOMEPATH=...".
    const std::string name = entry.substr(0, entry.find('=') + 1);
    merged.erase(std::remove_if(merged.begin(), merged.end(),
                                [&](const std::string& e) { return e.rfind(name, 0) == 0; }),
                 merged.end());
    merged.push_back(entry);
  }
  return merged;
}

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged until
// the spawn. The null at the end is how posix_spawn finds the end of argv and envp.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Exit code 3 stays 3; death by SIGKILL (9) gives 137.
int DecodeStatus(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& env)
    : stdout_path_(TempPath("stdout")), stderr_path_(TempPath("stderr")) {
  std::vector<std::string> argv_strings{program};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<std::string> with_home = home_.Environment();
  // The caller's entries come last so that they win over the fresh home's.
  with_home.insert(with_home.end(), env.begin(), env.end());
  std::vector<std::string> env_strings = MergedEnvironment(with_home);
  std::vector<char*> argv = Pointers(argv_strings);
  std::vector<char*> envp = Pointers(env_strings);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // Files, unlike pipes, never fill up and block a child whose output nobody is reading.
  posix_spawn_file_actions_addopen(&actions, 1, stdout_path_.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, stderr_path_.c_str(), O_WRONLY | O_TRUNC, 0);
  // posix_spawn takes a path and does not search PATH. It returns the error number instead of
  // setting errno.
  const int error = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
}

ChildProcess::~ChildProcess() {
  // Running also guards the kill: once a child has been reaped, its pid may belong to another
  // process.
  if (Running()) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  unlink(stdout_path_.c_str());
  unlink(stderr_path_.c_str());
}

bool ChildProcess::Running() {
  // A child can be reaped only once, so later calls answer from the stored status.
  if (status_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = DecodeStatus(status);
    return false;
  }
  return true;
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The process is checked before the clock, so even a zero timeout notices one that has already
  // ended.
  while (Running()) {
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status_;
}

long ChildProcess::CpuTicks() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the command name, which is in parentheses and may hold spaces.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  // The text now starts at field 3, the process state; fields 14 and 15 are user and system time.
  for (int index = 3; fields >> field; ++index) {
    if (index == 14) utime = std::stol(field);
    if (index == 15) stime = std::stol(field);
  }
  return utime + stime;
}

std::string ChildProcess::Stderr() const { return testing::ReadText(stderr_path_); }
std::string ChildProcess::Stdout() const { return testing::ReadText(stdout_path_); }

}  // namespace texcube::test
